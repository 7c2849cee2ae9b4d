// A command plug-in made only for the host's tests: one condition page that
// draws a circle of the typed radius at the given point.
#include <memory>

#include "Bormel/bormel.h"
#include "Jostrel/profile.h"
#include "Pendrel/pendrel.h"
#include "mfc/extension.h"
#include "mfc/resource.h"

namespace {

// These ids tie the template below to the AddKCadEdit and AddXYSuite calls in OnInitDialog.
// session_test.cpp repeats 101, 103 and 105 by value, so renumbering has to be done in both
// places.
constexpr UINT kPage = 100;
constexpr int kRadius = 101;
constexpr int kXLabel = 102;
constexpr int kX = 103;
constexpr int kYLabel = 104;
constexpr int kY = 105;

AFX_EXTENSION_MODULE g_module;
// Null until DllMain attaches. The page constructor passes it on together with kPage, so a page
// can be built only after the library has been loaded.
HINSTANCE g_instance = nullptr;

const mfc::ResourceScript kResources({
    {kPage, "", 0, 0, 160, 60, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9,
     {
         mfc::LText(IDC_STATIC, "半径", 4, 4, 30, 10),
         mfc::EditText(kRadius, 40, 4, 50, 12, ES_RIGHT | ES_AUTOHSCROLL),
         mfc::RText(kXLabel, "X", 4, 20, 10, 10),
         mfc::EditText(kX, 16, 20, 50, 12, ES_RIGHT),
         mfc::RText(kYLabel, "Y", 70, 20, 10, 10),
         mfc::EditText(kY, 82, 20, 50, 12, ES_RIGHT),
         mfc::DefPushButton(IDOK, "作図", 4, 40, 40, 14),
         mfc::PushButton(IDCANCEL, "ｷｬﾝｾﾙ", 50, 40, 40, 14),
     }},
});

const TKorvaHelpContext kHelp[] = {TKorvaHelpContext(0, "HostProbe.dll", 0, "ﾃｽﾄｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ")};

class CProbePage : public CKCadPage {
 public:
  explicit CProbePage(CKCadSheet* sheet) : CKCadPage(g_instance, kPage, sheet) {
    AddCtxHelp(kRadius, "半径を入力して下さい。");
  }
  ~CProbePage() override { CmdMessage(0, "~page"); }
  int GetModeButtonId() override { return 0; }

  // Both control pointers are set here, the radius first. Preview relies on that order: once
  // m_pPoint is non-null, m_pRadius is too.
  BOOL OnInitDialog() override {
    CKCadForm::OnInitDialog();
    m_pRadius = AddKCadEdit(kRadius);
    m_pRadius->SetFlags(0x104, 1);
    // The starting radius is the one OnDestroy saved under this command's name, or 1.0 when the
    // INI has no entry, which the edit shows as "1.000".
    m_pRadius->SetLength(K_GetProfileDouble(Bormel_GetJknIniFileName(GetCmdData()), GetCmdData()->GetProName(),
                                            "Radius", 1.0),
                         0);
    m_pPoint = AddXYSuite(0, kXLabel, kX, kYLabel, kY);
    m_pPoint->SetInpModeMask(1);
    m_pPoint->SetInpMode(1);
    SetActiveCtrl(kRadius);
    return TRUE;
  }

  // Enter in an X field that is empty and was never typed in ends the command. In an edit
  // otherwise, any text being typed is fixed with the same key and flags, and 1 reports the key as
  // handled. Controls that are not edits go to the base class.
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override {
    CKCadEdit* edit = GetKCadEdit(record.nCtrlID);
    if (record.nCtrlID == kX && record.nKey == VK_RETURN && edit->IsDblEmtpy() && !edit->HasTyped()) {
      // DoExit only asks for the end. The window still exists when it returns, which the message
      // records, and the teardown runs after this handler has finished.
      GetCmdData()->DoExit();
      CmdMessage(0, ::IsWindow(m_hWnd) ? "after DoExit: page alive" : "after DoExit: page gone");
      return 1;
    }
    if (edit != nullptr) {
      if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
      return 1;
    }
    return CKCadPage::OnBormel_NextFocus(record);
  }

  // Moves the focus on from radius to X to Y to OK. After Y or a whole point, OK becomes active
  // only if GetXY yields a complete point; otherwise the focus goes back to X.
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override {
    if (record.ShouldStayThisCtrl()) return;
    PT p;
    switch (record.nChangeKind) {
      case BORMEL_EC_LENGTH: SetActiveCtrl(kX); break;
      case BORMEL_EC_X: SetActiveCtrl(kY); break;
      case BORMEL_EC_Y:
      case BORMEL_EC_XY: SetActiveCtrl(m_pPoint->GetXY(p, 0) ? IDOK : kX); break;
      default: break;
    }
  }

  void OnOK() override {
    Draw();
    CKCadPage::OnOK();
  }

  CString Prompt() const {
    return GetActiveCtrlID() == kRadius ? CString("半径を入力して下さい。")
                                        : (m_pPoint != nullptr && m_pPoint->HasCtrl(GetActiveCtrlID())
                                               ? CString("中心の座標を指示して下さい。")
                                               : CString());
  }

  // A preview of the circle at the cursor while a point edit is active.
  void Preview(CKDocView* view, const PT& at) {
    // Nothing is previewed unless a point edit is active and the radius can be read. The test
    // order keeps m_pRadius from being used before OnInitDialog has set it.
    double r = 0;
    if (m_pPoint == nullptr || !m_pPoint->HasCtrl(GetActiveCtrlID()) || !m_pRadius->GetLength(&r, 0)) return;
    UMBREL* drawing = GetCmdData()->GetUMBREL();
    // This circle is never appended to a division, so the preview leaves the drawing's elements
    // unchanged; it goes to the given view alone.
    DELM_CRL circle(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    circle.SetCrcl(0, CRCL(at, r));
    KCmdDraw_SingleElm request(nullptr, &circle, 1, 1, 1);
    GetCmdData()->DrawViewData(request, view, 0);
  }

  // The radius is read and saved before the base class handles the message. With 2.5 entered,
  // "Radius" becomes 2.5 and the next run starts from it.
  afx_msg void OnDestroy() {
    double r = 0;
    if (m_pRadius->GetLength(&r, 0)) {
      K_WriteProfileDouble(Bormel_GetJknIniFileName(GetCmdData()), GetCmdData()->GetProName(), "Radius", r);
    }
    CmdMessage(0, "page destroyed");
    CQualmorDialog::OnDestroy();
  }

 private:
  void Draw() {
    double r = 0;
    PT centre;
    // Checked before UndoBlock(0), so incomplete input leaves neither an open undo block nor an
    // empty step.
    if (!m_pRadius->GetLength(&r, 0) || !m_pPoint->GetXY(centre, 0)) {
      ReportError("入力が足りません。");
      return;
    }
    KCmdData* cmd = GetCmdData();
    CKDocument* doc = GetDocument();
    UMBREL* drawing = cmd->GetUMBREL();
    // UndoBlock(0) and UndoBlock(1) bracket the change so that it undoes as one step. The closing
    // calls run even when Append fails, while drawing, title and update happen only on success.
    doc->UndoBlock(0);
    UMBRELROOT root(drawing);
    UMBRELDIVISION division(drawing, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    DELM_CRL circle(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    circle.SetCrcl(0, CRCL(centre, r));
    if (division.Append(&circle) != UMBREL_NONE) {
      KCmdDraw_SingleElm request(&division, &circle, 0, 0, 0);
      cmd->DrawData(request, Bormel_GetNowPageNo(), 0x100, 1, 1);
      doc->SetUndoTitle(cmd->GetProName());
      cmd->DocUpdate();
    }
    doc->UndoBlock(1);
    doc->AfterUndoBlock();
    // Clears the point but keeps the radius, so further circles of the same size need only a new
    // centre.
    m_pPoint->Reset();
    SetActiveCtrl(kX);
  }

  CKCadEdit* m_pRadius = nullptr;
  CKCadXYSuite* m_pPoint = nullptr;

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbePage, CKCadPage)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class CProbeSheet : public CKCadSheet {
 public:
  CProbeSheet(CKCadGcsr* cursor, CWnd* parent) : CKCadSheet(cursor, parent) { AddPage(new CProbePage(this)); }
  ~CProbeSheet() override { CmdMessage(0, "~sheet"); }
  // The base class runs first, so "page destroyed" is reported ahead of "sheet destroyed";
  // session_test.cpp checks that order.
  afx_msg void OnDestroy() {
    CKCadSheet::OnDestroy();
    CmdMessage(0, "sheet destroyed");
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeSheet, CKCadSheet)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class CProbeFunc : public CKCadGcsrFunc {
 public:
  explicit CProbeFunc(KCmdData* cmd) : CKCadGcsrFunc(cmd) {}
  ~CProbeFunc() override {
    if (KCmdData* cmd = GetCmdData()) cmd->m_pDocument->m_bPickFree = 1;
    CmdMessage(0, "~function");
  }
  int CreateMainFrame() override {
    auto* sheet = new CProbeSheet(m_pGcsr, KorGetMainWnd(nullptr));
    m_pMainFrame = sheet;
    return sheet->Create();
  }
  CString SetMessage(const KGcsrData&, CKDocView*) override {
    // The cast gives null when there is no client form or it is another type, and the prompt is
    // then empty.
    auto* page = dynamic_cast<CProbePage*>(GetClientForm());
    return page != nullptr ? page->Prompt() : CString();
  }
  void Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override {
    KGcsrFunc::Monitor(data, view, dc, p1, p2, flag);
    if (auto* page = dynamic_cast<CProbePage*>(GetClientForm())) page->Preview(view, p1);
  }
};

CKCadGcsr* CreateCmdGcsr(KCmdData* cmd) {
  auto* func = new CProbeFunc(cmd);
  auto* cursor = new CKCadGcsr(cmd->m_pDocument, func, cmd, nullptr);
  // Deleting the cursor also deletes func, as the "~function" message in the refusal test shows,
  // so func must not be deleted here as well.
  if (!cursor->SetMode(0, 1000)) {
    delete cursor;
    return nullptr;
  }
  return cursor;
}

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_module, instance)) return 0;
    g_instance = instance;
    new CDynLinkLibrary(g_module);
  } else if (reason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_module);
  }
  return 1;
}

}  // namespace

SUITE_LIBRARY_ENTRY(DllMain)

extern "C" SUITE_EXPORT int SCREENEDIT(KCmdData* cmd) {
  CKCadGcsr* cursor = CreateCmdGcsr(cmd);
  // Failure returns before the help context is pushed or m_hGcsrWnd is set, so a refused start
  // leaves both as they were.
  if (cursor == nullptr) return 0;
  TKorvaHelpContext context(kHelp[0]);
  cmd->m_pHelpManager->Push(context);
  cmd->m_hGcsrWnd = cursor->m_hWnd;
  return 1;
}

extern "C" SUITE_EXPORT int ___KORVAHELP_NUM() { return 1; }

// The caller supplies the storage and gets the same object back. Valid indexes run from 0 to one
// below ___KORVAHELP_NUM, so here only 0.
extern "C" SUITE_EXPORT TKorvaHelpContext& ___KORVAHELP_CONTEXT(int index, TKorvaHelpContext& out) {
  out = kHelp[index];
  return out;
}
