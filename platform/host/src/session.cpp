/*
 * Drives a command plug-in without a screen by turning test calls into window messages, board
 * entries and command-function calls. Actions on the form reach it through the cursor, the command
 * function and the main frame, and run between BeginAction and AfterAction. AfterAction may end
 * the command, so a form, control or cursor found before it must not be used after it. ScreenEdit
 * sets cursor_, which marks a running command, and End clears it. The plug-in must stay loaded
 * until End has deleted the command's objects.
 */
#include "host/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

#include "mfc/extension.h"
#include "win/files.h"
#include "win/module.h"
#include "win/profile.h"

namespace host {

namespace {

using ScreenEditFn = int (*)(KCmdData*);
using HelpNumFn = int (*)();
using HelpContextFn = TKorvaHelpContext& (*)(int, TKorvaHelpContext&);

// SUITE_BUILD_DIR, else the build folder of the running program
// (<build>/bin/<program>), so a test or benchmark also runs by hand.
std::string BuildDir() {
  if (const char* dir = std::getenv("SUITE_BUILD_DIR")) return dir;
  char program[4096];
  DWORD n = GetModuleFileNameA(nullptr, program, sizeof program);
  // A result of 0 is a failure and one that fills the buffer means a cut path, so both fall back
  // to the current folder. Otherwise two parent steps turn /b/bin/t into /b.
  if (n == 0 || n >= sizeof program) return ".";
  return std::filesystem::path(program).parent_path().parent_path().string();
}

// The condition INI inside the session's own folder; none without a folder.
std::string IniIn(const std::string& folder) { return folder.empty() ? std::string() : folder + "/Jkn.ini"; }

// Keeps only the pieces of one element.
class OneElement : public UmbrelSelectFunc {
 public:
  explicit OneElement(ULONG no) : no_(no) {}
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData*) override { return obj != nullptr && obj->GetNo() == no_; }

 private:
  ULONG no_;
};

}  // namespace

// Members are initialised in declaration order, so folder_ is ready when ini_ is derived from it.
// They are destroyed in reverse, the view before the document and the frame.
Session::Session()
    : folder_(win::CreateTempFolder("korva-host-")),
      ini_(IniIn(folder_)),
      app_(std::make_unique<CKApp>()),
      frame_(std::make_unique<CKFrameWnd>()),
      document_(std::make_unique<CKDocument>()),
      view_(std::make_unique<CKDocView>()) {
  pendrel::ResetRecords();
  mfc::ResetRecords();
  // Messages left in the queue by earlier use are delivered before this session's windows exist.
  mfc::PumpMessages();
  bormel::ResetReportedErrors();
  pendrel::RefuseSetMode(0);
  bormel::SetJknIniFileName(ini_.c_str());
  nurvel::SetTemplateFolder(BuildDir() + "/templates");
  frame_->CreateFrame("Korva");
  // The view is a child window, so the frame's own window has to be created first.
  view_->CreateEx(0, "KorvaView", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 1000, 700}, frame_.get(), 1);
  document_->AddView(view_.get());
  frame_->SetActiveView(view_.get());
  app_->SetMainFrame(frame_.get());
  app_->SetActiveView(view_.get());
  def_.m_strProName = "TestCmd";
}

// Unloading comes first because it ends a running command while the document, view and frame it
// works on still exist. The application then lets go of the view and the frame before they are
// destroyed as members.
Session::~Session() {
  UnloadPlugin();
  mfc::PumpMessages();
  app_->SetActiveView(nullptr);
  app_->SetMainFrame(nullptr);
  // With an error code, remove_all reports a failed removal here and does not throw it out of the
  // destructor.
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);  // only ever the folder it made
}

void Session::OpenDrawing(std::unique_ptr<UMBREL> drawing) {
  if (drawing) document_->SetUMBREL(std::move(drawing));
}

bool Session::OpenDocument(std::unique_ptr<CKDocument> document) {
  if (document == nullptr || cursor_ != nullptr) return false;
  // The view leaves the old document before the assignment destroys it, then joins the new one.
  document_->RemoveView(view_.get());
  document_ = std::move(document);
  document_->AddView(view_.get());
  // The new document's redraw count becomes the baseline; compared with the old document's count,
  // the next action could see a redraw that never happened.
  updates_ = document_->UpdateAllViewsCount();
  return true;
}

// Shared last step of the Add methods. The current division is looked up at each call, so an
// element goes to whichever division is current at that moment.
ULONG Session::AddToDivision(UMBRELELM& elm) {
  UMBREL* drawing = Drawing();
  UMBRELROOT root(drawing);
  UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  return division.Append(&elm);
}

ULONG Session::AddLine(const PT& a, const PT& b) {
  DELM_LN elm(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  elm.SetLn(0, LN(a, b));
  return AddToDivision(elm);
}

ULONG Session::AddPolyline(const POLY& points, bool closed) {
  DELM_PLN elm(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  elm.SetPoly(0, points);
  elm.ElmMode(closed ? 1 : 0);
  return AddToDivision(elm);
}

ULONG Session::AddArc(const ARC3& arc) {
  DELM_ARC elm(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  elm.SetArc(0, arc);
  return AddToDivision(elm);
}

ULONG Session::AddCircle(const CRCL& circle) {
  DELM_CRL elm(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  elm.SetCrcl(0, circle);
  return AddToDivision(elm);
}

ULONG Session::AddPoint(const PT& p) {
  DELM_PT elm(Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  elm.SetPt(0, p);
  return AddToDivision(elm);
}

// Counts two levels, the divisions of page 0 and their direct children. Each object handed out on
// the way is owned here and deleted once it has been visited.
int Session::ElementCount() {
  std::unique_ptr<UMBRELPAGE> page(Drawing()->CreatePageObjFromOrder(0));
  if (page == nullptr) return 0;
  int count = 0;
  while (std::unique_ptr<UMBRELOBJ> division{page->GetNextChild()}) {
    while (std::unique_ptr<UMBRELOBJ> elm{division->GetNextChild()}) ++count;
  }
  return count;
}

std::string Session::Svg(unsigned short page) {
  std::string out;
  return UmbrelWriteSvg(Drawing(), page, &out) ? out : std::string();
}

bool Session::WriteSvg(const std::string& path, unsigned short page) {
  std::string svg = Svg(page);
  // Leaving before the file is opened keeps an existing file from being truncated when there is
  // nothing to write.
  if (svg.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  file << svg;
  return static_cast<bool>(file);
}

// The path is kept twice and both must change together: IniValue and IniKeys read through ini_,
// while Bormel holds its own setting.
void Session::SetConditionIni(const std::string& path) {
  ini_ = path;
  bormel::SetJknIniFileName(ini_.c_str());
}

std::optional<std::string> Session::IniValue(const char* section, const char* key) const {
  return win::IniRead(ini_, section, key);
}

std::vector<std::string> Session::IniKeys(const char* section) const { return win::IniKeyNames(ini_, section); }

void Session::SetCommand(const char* proName, int subCommand) {
  def_.m_strProName = proName;
  def_.m_nSubCmdNo = subCommand;
}

// Names wait here until ScreenEdit builds the command data record, so one set while a command runs
// reaches only the next command. A null name is stored as empty, since std::string cannot be built
// from NULL.
void Session::SetCommandName(int id, const char* proName) { names_.emplace_back(id, proName != nullptr ? proName : ""); }

std::string Session::PluginPath(const std::string& name) { return BuildDir() + "/lib/lib" + name + ".so"; }

void Session::SetTemplateFolder(const std::string& folder) { nurvel::SetTemplateFolder(folder); }

bool Session::LoadPlugin(const std::string& path) {
  // The old plug-in goes before the new one is tried, so a failed load leaves no plug-in at all.
  UnloadPlugin();
  plugin_ = LoadLibraryA(path.c_str());
  failure_ = plugin_ != nullptr ? std::string() : mfc::LoadFailure();
  if (plugin_ == nullptr) pendrel::Record("host: " + path + " does not load: " + failure_);
  return plugin_ != nullptr;
}

void Session::UnloadPlugin() {
  // The command must end before FreeLibrary: its objects can be of classes defined in the plug-in,
  // whose destructors could not run once the code is unmapped.
  End();
  if (plugin_ != nullptr) FreeLibrary(plugin_);
  plugin_ = nullptr;
}

int Session::HelpNum() {
  auto fn = reinterpret_cast<HelpNumFn>(GetProcAddress(plugin_, "___KORVAHELP_NUM"));
  return fn != nullptr ? fn() : -1;
}

TKorvaHelpContext Session::HelpContext(int index) {
  TKorvaHelpContext out;
  auto fn = reinterpret_cast<HelpContextFn>(GetProcAddress(plugin_, "___KORVAHELP_CONTEXT"));
  if (fn != nullptr) fn(index, out);
  return out;
}

int Session::ScreenEdit() {
  // Without a plug-in, or while a command runs, the result is 0 and failure_ keeps its earlier
  // text.
  if (plugin_ == nullptr || cursor_ != nullptr) return 0;
  auto fn = reinterpret_cast<ScreenEditFn>(GetProcAddress(plugin_, "SCREENEDIT"));
  if (fn == nullptr) {
    failure_ = "SCREENEDIT missing";
    pendrel::Record("host: SCREENEDIT missing");
    return 0;
  }
  failure_.clear();
  // Replaces the previous command's record, which End leaves in place so that CmdData can still be
  // read after the command.
  cmd_ = std::make_unique<KCmdData>(document_.get(), &def_, &help_);
  for (const auto& [id, name] : names_) cmd_->SetCommandName(id, name.c_str());
  // The depth before the plug-in pushes any help context; End pops back to it and leaves older
  // contexts alone.
  helpDepth_ = help_.GetCount();
  BeginAction();
  pendrel::Record("host: SCREENEDIT");
  int result = fn(cmd_.get());
  pendrel::Record("host: SCREENEDIT gave " + std::to_string(result));
  // The window must have a permanent C++ object of the cursor class before the cast. If not,
  // cursor_ stays null, and the caller gets 1 although no command is running.
  if (result == 1) {
    CWnd* w = CWnd::FromHandlePermanent(cmd_->m_hGcsrWnd);
    if (w != nullptr && w->IsKindOf(RUNTIME_CLASS(CKGcsr))) {
      cursor_ = static_cast<CKGcsr*>(w);
    } else {
      pendrel::Record("host: SCREENEDIT left no cursor");
    }
  }
  // Redraws made during SCREENEDIT are taken into the baseline, so AfterAction reacts only to
  // those that come from the messages it pumps.
  updates_ = document_->UpdateAllViewsCount();
  AfterAction();
  return result;
}

int Session::CreateMainFrame() {
  if (cursor_ == nullptr || cursor_->GetGcsrFunc() == nullptr) return 0;
  BeginAction();
  pendrel::Record("host: CreateMainFrame");
  int result = cursor_->GetGcsrFunc()->CreateMainFrame();
  AfterAction();
  return result;
}

int Session::Start() {
  int result = ScreenEdit();
  // A result of 1 is not enough: SCREENEDIT may have left no cursor, or the command may have asked
  // to exit and been ended already by AfterAction.
  if (result == 1 && Running()) CreateMainFrame();
  return result;
}

// The main frame goes first, while the command function that points to it still exists. Its window
// is destroyed before the object, and the function's pointer is cleared before the delete so that
// it does not dangle. Without a running command this does nothing, so it can be called repeatedly.
void Session::End() {
  if (cursor_ == nullptr) return;
  pendrel::Record("host: end command");
  if (auto* func = dynamic_cast<CKCadGcsrFunc*>(cursor_->GetGcsrFunc())) {
    if (CKCadFrame* frame = func->m_pMainFrame) {
      pendrel::Record("host: destroy main frame");
      if (frame->m_hWnd != nullptr) frame->DestroyWindow();
      func->m_pMainFrame = nullptr;
      delete frame;
    }
  }
  pendrel::Record("host: delete cursor");
  // cursor_ is cleared before the delete, so a call back into the session during destruction finds
  // no running command and a nested End returns at once.
  CKGcsr* cursor = cursor_;
  cursor_ = nullptr;
  delete cursor;
  while (help_.GetCount() > helpDepth_) help_.Pop();
  mfc::PumpMessages();
  pendrel::Record("host: command ended");
}

KGcsrFunc* Session::Function() { return cursor_ != nullptr ? cursor_->GetGcsrFunc() : nullptr; }

// A dynamic_cast of NULL gives NULL, so both no command and a command function of another class
// end up as no main frame.
CKCadFrame* Session::MainFrame() {
  auto* func = dynamic_cast<CKCadGcsrFunc*>(Function());
  return func != nullptr ? func->m_pMainFrame : nullptr;
}

CKCadForm* Session::ClientForm() {
  CKCadFrame* frame = MainFrame();
  return frame != nullptr ? frame->GetClientForm() : nullptr;
}

// Needs a running command, because cursor_ is used without a test; callers check Function() or
// ClientForm() first. The view and document are filled in afresh at each call.
KGcsrData& Session::Data() {
  KGcsrData& data = cursor_->GetData();
  data.view = view_.get();
  data.document = document_.get();
  return data;
}

void Session::BeginAction() { document_->BeginUserAction(); }

// Posted messages go first, since handling them may redraw the document or ask for the exit.
// Several redraws give one marking: a count going from 4 to 7 calls MarkingStay once. The exit
// test comes last because End deletes the cursor that the marking needs.
void Session::AfterAction() {
  mfc::PumpMessages();
  if (cursor_ != nullptr && document_->UpdateAllViewsCount() != updates_) {
    // Stored before the marking, so a redraw caused by MarkingStay itself is noticed at the next
    // action and does not loop here.
    updates_ = document_->UpdateAllViewsCount();
    if (KGcsrFunc* func = Function()) {
      CClientDC dc(view_.get());
      func->MarkingStay(Data(), view_.get(), &dc, 0);
    }
  }
  if (cursor_ != nullptr && cmd_ != nullptr && cmd_->IsExitRequested()) End();
}

bool Session::Click(int id) {
  return OnControl(id, [](HWND h) { return mfc::UserClick(h); });
}

bool Session::ClickAt(int id, int x, int y) {
  return OnControl(id, [x, y](HWND h) { return mfc::UserClickAt(h, POINT{x, y}); });
}

bool Session::Paint(int id) {
  return OnControl(id, [](HWND h) {
    mfc::Paint(h);
    return true;
  });
}

bool Session::Type(int id, std::string_view text) {
  return OnControl(id, [&](HWND h) {
    // Handling the click may destroy the control, so the handle is tested again before more
    // messages go to it.
    if (!mfc::UserClick(h) || !::IsWindow(h)) return false;
    ::SendMessageA(h, EM_SETSEL, 0, -1);
    // The whole text is selected by now, so the first character replaces it and a lone backspace
    // deletes it.
    mfc::UserChars(text.empty() ? std::string_view("\b") : text);
    return true;
  });
}

void Session::PressKey(UINT virtualKey, bool shift) {
  BeginAction();
  mfc::UserKey(virtualKey, shift);
  AfterAction();
}

bool Session::TypeText(std::string_view text) {
  BeginAction();
  bool typed = mfc::UserChars(text);
  AfterAction();
  return typed;
}

void Session::PressEnterInView() {
  CKCadForm* form = ClientForm();
  if (form == nullptr) return;
  BeginAction();
  ::SendMessageA(form->m_hWnd, KMSG_VIEWRETURNKEY, 0, 0);
  AfterAction();
}

CLumrelGridCtrl* Session::Grid(int id) {
  CKCadForm* form = ClientForm();
  // Only a control with a permanent C++ object is found here, and the class test that follows is
  // what makes the static_cast valid.
  CWnd* w = form != nullptr ? CWnd::FromHandlePermanent(::GetDlgItem(form->m_hWnd, id)) : nullptr;
  return w != nullptr && w->IsKindOf(RUNTIME_CLASS(CNurvel)) ? static_cast<CNurvel*>(w)->GetGridCtrl() : nullptr;
}

bool Session::ClickCell(int id, int row, int col) {
  CLumrelGridCtrl* grid = Grid(id);
  if (grid == nullptr) return false;
  BeginAction();
  bool clicked = lumrel::UserClickCell(*grid, row, col);
  AfterAction();
  return clicked;
}

std::string Session::CellText(int id, int row, int col) {
  CLumrelGridCtrl* grid = Grid(id);
  return grid != nullptr ? std::string(grid->GetCellText(row, col)) : std::string();
}

LUMREL_CELL Session::CurrentCell(int id) {
  CLumrelGridCtrl* grid = Grid(id);
  return grid != nullptr ? grid->GetCurCell() : LUMREL_CELL();
}

bool Session::GridHasFocus(int id) {
  CLumrelGridCtrl* grid = Grid(id);
  return grid != nullptr && grid->GetAnyFocus();
}

void Session::PressEnter() { PressKey(VK_RETURN); }
void Session::PressTab() { PressKey(VK_TAB); }
void Session::PressShiftTab() { PressKey(VK_TAB, true); }
void Session::PressEscape() { PressKey(VK_ESCAPE); }

// A missing control returns before BeginAction, so it does not count as a user action. The result
// is held in a local because AfterAction may end the command and destroy the control.
bool Session::OnControl(int id, const std::function<bool(HWND)>& act) {
  CKCadForm* form = ClientForm();
  HWND control = form != nullptr ? ::GetDlgItem(form->m_hWnd, id) : nullptr;
  if (control == nullptr) return false;
  BeginAction();
  bool done = act(control);
  AfterAction();
  return done;
}

bool Session::Choose(int id, int index) {
  return OnControl(id, [&](HWND h) { return mfc::UserSelect(h, index); });
}

bool Session::Spin(int id, int delta) {
  return OnControl(id, [&](HWND h) { return mfc::UserSpin(h, delta); });
}

bool Session::Slide(int id, int pos) {
  return OnControl(id, [&](HWND h) { return mfc::UserSlide(h, pos); });
}

void Session::PickPoint(const PT& pt) {
  CKCadForm* form = ClientForm();
  if (form == nullptr) return;
  BeginAction();
  // The point goes into the cursor's data as well as into the record, so both agree while the form
  // handles the pick.
  Data().pt = pt;
  BORMEL_PTPICK record;
  record.nCtrlID = form->GetActiveCtrlID();
  record.pt = pt;
  form->SendPtPicked(record);
  AfterAction();
}

bool Session::PickElement(ULONG elmNo, const PT& pt) {
  CKCadForm* form = ClientForm();
  KGcsrFunc* func = Function();
  if (form == nullptr || func == nullptr) return false;
  BeginAction();
  Data().pt = pt;
  std::unique_ptr<UMBRELELM> elm(CreateElmObj(Drawing(), elmNo));
  UmbrelSelData request(Drawing(), nullptr, view_->GetPageOrder(), view_->GetMtrx(), Data().selectMode,
                        UMBRELSELECT_AREA(pt), nullptr, nullptr, 1);
  // The null test comes first, so IsSelectable is not asked about an element that could not be
  // created.
  bool pickable = elm != nullptr && func->IsSelectable(elm.get(), &request) != 0;
  // Pick calls AfterAction on both its paths and so closes the action begun here; a second call
  // must not be added.
  return Pick(form, pickable ? std::make_unique<KDocBoard_UmbrelElm>(pt, elmNo, 1, 0) : nullptr, elmNo);
}

bool Session::Pick(CKCadForm* form, std::unique_ptr<KDocBoardData> entry, ULONG elmNo) {
  if (entry == nullptr) {
    pendrel::Record("host: element " + std::to_string(elmNo) + " cannot be picked");
    MessageBeep(MB_ICONERROR);
    AfterAction();
    return false;
  }
  // The board is emptied first so that this pick is its only entry, and again afterwards so that
  // it cannot be taken twice. SendMessage returns only when the form has handled the message, so
  // the entry lives long enough.
  document_->ClearBoard();
  document_->AddBoard(std::move(entry));
  ::SendMessageA(form->m_hWnd, KMSG_DOCBOARDUPDATE, reinterpret_cast<WPARAM>(document_.get()), 0);
  document_->ClearBoard();
  AfterAction();
  return true;
}

bool Session::PickPiece(ULONG elmNo, const PT& pt, int index) {
  CKCadForm* form = ClientForm();
  KGcsrFunc* func = Function();
  if (form == nullptr || func == nullptr) return false;
  BeginAction();
  Data().pt = pt;
  std::unique_ptr<UMBRELELM> elm(CreateElmObj(Drawing(), elmNo));
  OneElement filter(elmNo);
  UmbrelSelect result(Drawing());
  // A named piece must be found however far it lies from pt, hence the huge aperture; with index
  // -1 the normal aperture keeps the search near pt.
  double aperture = index >= 0 ? 1e12 : UMBRELSELECT_APERTURE;
  UmbrelSelData request(Drawing(), nullptr, view_->GetPageOrder(), view_->GetMtrx(),
                        UMBRELSELECT_MODE_PIECE | UMBRELSELECT_MODE_SUBELM | UMBRELSELECT_MODE_CROSS,
                        UMBRELSELECT_AREA(pt, aperture), &filter, &result, 9999);
  UMBRELSELECT_PIECE chosen;
  bool found = false;
  if (elm != nullptr && func->IsSelectable(elm.get(), &request) != 0) {
    std::unique_ptr<UMBRELPAGE> page(Drawing()->CreatePageObjFromOrder(view_->GetPageOrder()));
    // The pieces are read only when both Select and Finish have succeeded.
    if (page != nullptr && page->Select(&request) && request.Finish(nullptr)) {
      UMBRELSELECT_PIECE piece;
      // Runs until a match or until GetPiece has no more. The wanted index is compared with the
      // piece's own index, not with its place i in the result; a negative index takes the first
      // piece of the element.
      for (int i = 0; !found && result.GetPiece(i, piece); ++i) {
        if (piece.elmNo == elmNo && (index < 0 || piece.index == index)) {
          chosen = piece;
          // The entry carries the point the user gave in place of the one from the selection.
          chosen.pt = pt;
          found = true;
        }
      }
    }
  }
  return Pick(form, found ? std::make_unique<KDocBoard_UmbrelElmPiece>(chosen, 1, 0) : nullptr, elmNo);
}

int Session::SelectArea(const UMBRELSELECT_AREA& area) {
  KGcsrFunc* func = Function();
  if (func == nullptr) return 0;
  BeginAction();
  int result = func->DoSelectProc(Data(), cmd_.get(), view_.get(), area);
  AfterAction();
  return result;
}

void Session::MoveCursor(const PT& pt) {
  KGcsrFunc* func = Function();
  if (func == nullptr) return;
  KGcsrData& data = Data();
  // The position is stored even when monitoring is off, so later calls that pass Data() carry it.
  data.pt = pt;
  if (!cursor_->IsMonitor()) return;
  BeginAction();
  {
    // The inner block releases the view's device context before AfterAction, which may open
    // another one or end the command.
    CClientDC dc(view_.get());
    // Without a forward point both points given to Monitor are the same.
    PT second = data.hasForward ? data.forward : pt;
    func->Monitor(data, view_.get(), &dc, pt, second, 0);
  }
  AfterAction();
}

// WM_SIZE carries the client size as two 16-bit words, the width in the low one: 800 × 600 is sent
// as 600 * 65536 + 800 = 39322400.
bool Session::SizeMainFrame(UINT type, int cx, int cy) {
  CKCadFrame* frame = MainFrame();
  if (frame == nullptr || frame->m_hWnd == nullptr) return false;
  BeginAction();
  ::SendMessageA(frame->m_hWnd, WM_SIZE, type, MAKELONG(static_cast<WORD>(cx), static_cast<WORD>(cy)));
  AfterAction();
  return true;
}

void Session::RestCursor() {
  KGcsrFunc* func = Function();
  if (func == nullptr) return;
  BeginAction();
  {
    CClientDC dc(view_.get());
    func->MarkingStay(Data(), view_.get(), &dc, 0);
  }
  AfterAction();
}

void Session::Mark(unsigned short mode) {
  KGcsrFunc* func = Function();
  if (func == nullptr) return;
  BeginAction();
  {
    CClientDC dc(view_.get());
    func->Marking(Data(), view_.get(), &dc, mode, 0);
  }
  AfterAction();
}

namespace {

// The frame's right-click menu: custom, undo and query items, a separator
// between sections that added items, then each command updated.
void BuildMenu(KGcsrFunc* func, KGcsrData& data, CMenu& menu) {
  menu.CreatePopupMenu();
  // The separator is added before it is known whether the section has items, and taken off again
  // if it has none. With 3 items before and nothing appended the count is 4, so position 3 is
  // removed. A first section starts at 0 and gets no separator.
  auto section = [&](auto append) {
    UINT before = menu.GetMenuItemCount();
    if (before > 0) menu.AppendMenu(MF_SEPARATOR);
    append();
    if (menu.GetMenuItemCount() == before + 1 && before > 0) menu.RemoveMenu(before, MF_BYPOSITION);
  };
  section([&] { func->AppendCustomMenu(data, &menu); });
  section([&] { func->AppendUndoMenu(data, &menu); });
  section([&] { func->AppendQueryCmdMenu(data, &menu); });
  int n = static_cast<int>(menu.GetMenuItemCount());
  for (int i = 0; i < n; ++i) {
    UINT id = menu.GetMenuItemID(i);
    // A separator has id 0 and an item that opens a submenu reports -1; neither is a command to
    // update.
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    CCmdUI ui;
    ui.m_nID = id;
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_pMenu = &menu;
    func->OnUpdateUI(data, &ui);
  }
}

}  // namespace

// Runs outside a user action: no messages are pumped and a pending exit request is left for the
// next action.
std::vector<mfc::MenuItem> Session::ContextMenu() {
  KGcsrFunc* func = Function();
  if (func == nullptr) return {};
  CMenu menu;
  BuildMenu(func, Data(), menu);
  return mfc::MenuItems(menu);
}

bool Session::Menu(UINT id) {
  KGcsrFunc* func = Function();
  if (func == nullptr) return false;
  BeginAction();
  CMenu menu;
  BuildMenu(func, Data(), menu);
  // The scripted choice has to be in place before the menu is tracked. TPM_RETURNCMD makes
  // TrackPopupMenu return the chosen id, with 0 for no choice, so the command is passed on here.
  mfc::ScriptMenuChoice(id);
  auto choice = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, frame_.get()));
  if (choice != 0) func->OnExtCmd(Data(), cmd_.get(), choice);
  AfterAction();
  return choice != 0;
}

CString Session::Prompt() {
  KGcsrFunc* func = Function();
  return func != nullptr ? func->SetMessage(Data(), view_.get()) : CString();
}

CString Session::ContextHelp(int id) {
  CKCadForm* form = ClientForm();
  return form != nullptr ? form->GetCtxHelp(id) : CString();
}

// Works without a running command too; with one, a redraw caused by the undo makes AfterAction
// renew the marks.
int Session::Undo() {
  BeginAction();
  int result = document_->Undo();
  AfterAction();
  return result;
}

mfc::WindowInfo Session::Control(int id) {
  CKCadForm* form = ClientForm();
  return mfc::DescribeWindow(form != nullptr ? ::GetDlgItem(form->m_hWnd, id) : nullptr);
}

int Session::ActiveCtrl() {
  CKCadForm* form = ClientForm();
  return form != nullptr ? form->GetActiveCtrlID() : 0;
}

}  // namespace host
