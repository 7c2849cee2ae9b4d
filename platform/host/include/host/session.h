// The headless host: it plays the host CAD frame and the user of a command
// plug-in, and shows what happened. It is the one place that knows there is
// no screen.
//
// A test builds a plug-in with the CMake helper of cmake/Suite.cmake
//
//   suite_plugin(MyCmd SOURCES src/plugin.cpp src/page.cpp src/resources.cpp)
//   suite_exports(MyCmd ${CMAKE_CURRENT_SOURCE_DIR}/exports.txt)
//
// which makes lib<Name>.so in the build's lib folder, linked against the
// frame's libraries, with hidden visibility; suite_exports keeps exactly the
// listed names (SCREENEDIT, ___KORVAHELP_NUM, ___KORVAHELP_CONTEXT, which the
// plug-in defines extern "C" with SUITE_EXPORT) and tests them. The plug-in
// names its entry point with SUITE_LIBRARY_ENTRY(DllMain) (mfc/extension.h)
// and registers its dialog templates and texts with one static
// mfc::ResourceScript (mfc/resource.h); the module handle its DllMain gets is
// the instance its forms pass to CKCadForm and CKCadPage. Its help contexts
// are read through its exports (HelpNum, HelpContext); SCREENEDIT pushes one
// onto the session's help manager; context-help texts come from the forms
// (ContextHelp).
//
// A test then drives it:
//
//   host::Session s;
//   ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("MyCmd")));
//   s.SetCommand("MyCmd");               // profile name and sub-command
//   ASSERT_EQ(s.Start(), 1);             // SCREENEDIT, then CreateMainFrame
//   s.Type(101, "2.5");                  // into edit 101 of the client form
//   s.PressEnter();
//   s.PickPoint(PT(10, 20));
//   s.PressEnter();
//   EXPECT_EQ(s.UndoSteps().size(), 1u);
//   s.End();                             // as the frame ends a command
//
// Every user action is what Windows and the frame would make of it (see
// mfc/testing.h and Bormel/form.h): keys reach the focus window through the
// message queue, a click activates the control it hits, a pick goes through
// the document's pick board to the active edit. After each action the posted
// messages are pumped, views whose document was redrawn get their marks
// again (MarkingStay), and a command that asked to end (DoExit, the cancel
// button) is ended. Ending destroys the main frame's window (its pages write
// their settings) and the frame object (the pages with it), then deletes the
// cursor, which deletes the command function, and takes back the help
// contexts the command pushed.
//
// Grids (sheet controls, Nurvel/nurvel.h) are driven as the user drives
// them: a click on a cell gives the grid the focus and moves to the cell,
// then keys and characters reach it through the focus (PressEnter, PressKey,
// TypeText); their templates come from the host's template folder, the
// build's "templates" folder (where the build puts them) unless a test sets
// another. Enter pressed in the view reaches the client form as the frame
// message KMSG_VIEWRETURNKEY.
//
// One session at a time: the frame's application, main window, document and
// view are process-wide while it lives. Records (events, draw requests,
// device-context calls, message boxes, beeps) start empty with the session.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bormel/bormel.h"
#include "Bormel/testing.h"
#include "Nurvel/nurvel.h"
#include "Nurvel/testing.h"
#include "Pendrel/pendrel.h"
#include "Pendrel/testing.h"
#include "Umbrel/umbrel.h"
#include "Wrenmel/help.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/testing.h"
#include "win/messagebox.h"
#include "win/testing.h"

namespace host {

class PLATFORM_API Session {
 public:
  // A frame with one document (a new, empty drawing) and one view of its
  // first page (identity page-to-view matrix); the condition INI in a fresh
  // temporary folder of the session's own, removed with the session. When no
  // folder can be made there is no condition INI (an empty name: reads give
  // the defaults, writes fail) and nothing is removed.
  Session();
  ~Session();  // ends a running command and unloads the plug-in
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The frame.
  UMBREL* Drawing() { return document_->GetUMBREL(); }
  CKDocument& Document() { return *document_; }
  CKDocView& View() { return *view_; }
  CKFrameWnd& MainWindow() { return *frame_; }
  // Opens a drawing in place of the current one (the document takes it).
  void OpenDrawing(std::unique_ptr<UMBREL> drawing);
  // Makes `document` the frame's document in place of the current one (a
  // survey program's document, with its own class, sub-data and drawing):
  // the view shows it and commands run on it. False, and nothing changed,
  // while a command runs or for NULL.
  bool OpenDocument(std::unique_ptr<CKDocument> document);
  void SetViewMatrix(const MTRX& pageToView) { view_->SetMtrx(pageToView); }
  // Elements added to the current division (page coordinates = division
  // coordinates for a division without a matrix); their numbers, -1 when
  // the drawing refused.
  ULONG AddLine(const PT& a, const PT& b);
  ULONG AddPolyline(const POLY& points, bool closed = false);
  ULONG AddArc(const ARC3& arc);
  ULONG AddCircle(const CRCL& circle);
  ULONG AddPoint(const PT& p);
  // The number of live elements in the drawing's first page.
  int ElementCount();
  // The drawing's page as SVG (UmbrelWriteSvg); empty when it fails.
  std::string Svg(unsigned short page = 0);
  bool WriteSvg(const std::string& path, unsigned short page = 0);

  // The host's folder of grid templates (nurvel::SetTemplateFolder):
  // <build>/templates at first (<build>: SUITE_BUILD_DIR, else the folder
  // above the running program's).
  void SetTemplateFolder(const std::string& folder);

  // The condition INI (Bormel_GetJknIniFileName).
  const std::string& ConditionIni() const { return ini_; }
  void SetConditionIni(const std::string& path);
  std::optional<std::string> IniValue(const char* section, const char* key) const;
  std::vector<std::string> IniKeys(const char* section) const;

  // The command that Start runs: its profile name and sub-command number;
  // further command ids (HotChangeCommandId) and their profile names.
  void SetCommand(const char* proName, int subCommand = 0);
  void SetCommandName(int id, const char* proName);

  // Plug-ins. PluginPath gives <build>/lib/lib<name>.so.
  static std::string PluginPath(const std::string& name);
  // False when it does not load (LoadLibraryA); Failure says why.
  bool LoadPlugin(const std::string& path);
  void UnloadPlugin();
  HMODULE Plugin() const { return plugin_; }
  // ___KORVAHELP_NUM and ___KORVAHELP_CONTEXT; -1 and an empty context when
  // the plug-in lacks them.
  int HelpNum();
  TKorvaHelpContext HelpContext(int index);
  TKorvaHelpManager& HelpManager() { return help_; }

  // Running a command as the frame does. ScreenEdit calls SCREENEDIT with a
  // new command data record and takes the cursor from the window handle it
  // leaves; CreateMainFrame calls the command function's CreateMainFrame;
  // Start does both (CreateMainFrame only when SCREENEDIT gave 1) and returns
  // SCREENEDIT's result.
  int ScreenEdit();
  // Why the last LoadPlugin failed (the loader's reason) or the last
  // ScreenEdit could not call the plug-in ("SCREENEDIT missing"); empty
  // after one that worked.
  const std::string& Failure() const { return failure_; }
  int CreateMainFrame();
  int Start();
  bool Running() const { return cursor_ != nullptr; }
  // Ends the running command (see the top of this file).
  void End();
  KCmdData* CmdData() { return cmd_.get(); }
  CKGcsr* Cursor() { return cursor_; }
  KGcsrFunc* Function();
  CKCadFrame* MainFrame();
  // The main frame's client form (a sheet's active page); NULL when none.
  CKCadForm* ClientForm();

  // The user. Control ids are the client form's; a false result means the
  // control is not there, or cannot take the action (disabled, hidden).
  bool Click(int id);
  // A click at (x, y) of the control's client area: the mouse cursor there,
  // the button down and up (mfc::UserClickAt); an owner-drawn button is
  // drawn pressed and released.
  bool ClickAt(int id, int x, int y);
  // The control painted now, as the frame paints what was invalidated
  // (mfc::Paint); false when it is not there.
  bool Paint(int id);
  // Clicks the edit, selects its text and types `text` over it (an empty
  // text deletes it).
  bool Type(int id, std::string_view text);
  void PressEnter();
  void PressTab();
  void PressShiftTab();
  void PressEscape();
  void PressKey(UINT virtualKey, bool shift = false);
  // Characters typed into the focus window (no click first).
  bool TypeText(std::string_view text);
  // Enter pressed in the view: the frame sends KMSG_VIEWRETURNKEY to the
  // client form.
  void PressEnterInView();
  bool Choose(int id, int index);  // an item of a combo box or list box
  bool Spin(int id, int delta);    // one step of an up-down control
  bool Slide(int id, int pos);     // a track bar dragged to `pos`
  // The grid of the client form's sheet control `id` (NULL when there is
  // none), a click on its cell (row, col) (Lumrel/gridctrl.h: row 0 and
  // column 0 are the headings), a cell's text, the current cell, and whether
  // the grid (or its in-place edit) has the focus.
  CLumrelGridCtrl* Grid(int id);
  bool ClickCell(int id, int row, int col);
  std::string CellText(int id, int row, int col);
  LUMREL_CELL CurrentCell(int id);
  bool GridHasFocus(int id);
  // A point given with the cursor (point input).
  void PickPoint(const PT& pt);
  // An element picked at `pt`: refused (a beep) when it does not exist or the
  // command function's IsSelectable refuses it; else put on the document's
  // board (kind 80) and the client form told (KMSG_DOCBOARDUPDATE).
  bool PickElement(ULONG elmNo, const PT& pt);
  // A piece of an element picked at `pt` (the element's piece nearest to
  // it, or piece `index`): on the board as kind 81.
  bool PickPiece(ULONG elmNo, const PT& pt, int index = -1);
  // An area selection (the command function's DoSelectProc).
  int SelectArea(const UMBRELSELECT_AREA& area);
  // The cursor moves to `pt` (Monitor, while monitoring is on) or rests
  // (MarkingStay); drawing goes to the view's device context.
  void MoveCursor(const PT& pt);
  void RestCursor();
  void Mark(unsigned short mode);
  // The host's window changes its size: WM_SIZE of `type` (with the client
  // size cx × cy) sent to the main frame, as the frame tells its condition
  // sheet SIZE_MINIMIZED when the host is minimised and SIZE_MAXSHOW when
  // it is shown again. False when no command has a main frame window.
  bool SizeMainFrame(UINT type, int cx = 0, int cy = 0);
  // The right-click menu as the frame builds it: the custom items, the undo
  // items, the query items (separated), each then updated by OnUpdateUI.
  std::vector<mfc::MenuItem> ContextMenu();
  // Chooses an enabled item of the right-click menu (OnExtCmd); false when
  // it is not on the menu or greyed.
  bool Menu(UINT id);
  // The prompt line (SetMessage) and a control's context help.
  CString Prompt();
  CString ContextHelp(int id);

  // Scripts and failure on demand.
  void ScriptAnswer(int answer) { win::ScriptMessageBoxAnswer(answer); }
  void ScriptDialog(mfc::ModalScript script) { mfc::ScriptModal(std::move(script)); }
  void ScriptDialogAnswer(int buttonId) { mfc::ScriptModalAnswer(buttonId); }
  void RefuseCursorMode(int count = 1) { pendrel::RefuseSetMode(count); }

  // What happened.
  std::vector<std::string> Events() const { return pendrel::Events(); }
  std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
    return pendrel::EventsStartingWith(prefix);
  }
  std::vector<pendrel::DrawRecord> Draws() const { return pendrel::DrawRecords(); }
  std::vector<mfc::DcCall> DcCalls() const { return mfc::DcCalls(); }
  std::vector<win::MessageBoxRecord> MessageBoxes() const { return win::MessageBoxRecords(); }
  std::vector<UINT> Beeps() const { return win::BeepRecords(); }
  std::vector<std::string> CmdMessages() const { return pendrel::CmdMessages(); }
  std::vector<std::string> Errors() const { return bormel::ReportedErrors(); }
  std::vector<KUndoStep> UndoSteps() const { return document_->UndoSteps(); }
  // The frame's undo: 1 when a step was undone.
  int Undo();
  mfc::WindowInfo Control(int id);
  int ActiveCtrl();

 private:
  void BeginAction();
  void AfterAction();
  KGcsrData& Data();
  ULONG AddToDivision(UMBRELELM& elm);
  // Runs a user action on a control of the client form.
  bool OnControl(int id, const std::function<bool(HWND)>& act);
  // Puts the pick on the board and tells the form; NULL: the pick is refused.
  bool Pick(CKCadForm* form, std::unique_ptr<KDocBoardData> entry, ULONG elmNo);

  std::string folder_;  // made by the session; empty when none could be made
  std::string ini_;
  std::string failure_;
  std::unique_ptr<CKApp> app_;
  std::unique_ptr<CKFrameWnd> frame_;
  std::unique_ptr<CKDocument> document_;
  std::unique_ptr<CKDocView> view_;
  TKorvaHelpManager help_;
  KCmdDef def_;
  std::vector<std::pair<int, std::string>> names_;
  std::unique_ptr<KCmdData> cmd_;
  CKGcsr* cursor_ = nullptr;
  int helpDepth_ = 0;
  HMODULE plugin_ = nullptr;
  int updates_ = 0;
};

}  // namespace host
