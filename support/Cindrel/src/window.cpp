/*
 * Runs the part window, where the user picks the kind of points and registers the part for
 * calculation. WINDOWEDIT opens the database and creates the window; OnLoadPart then carries work
 * number and kind between the part's fixed record and the window, and reads the work's points.
 * OnKind stores a new choice in that record at once, which is where Cal later finds it. The points
 * read here only decide whether OnCalcReg may go ahead.
 */
#include <memory>
#include <new>

#include "Cindrel/cindrel.h"
#include "command/library_entry.h"
#include "help.h"
#include "mfc/msgbox.h"
#include "sysdata.h"

namespace {

constexpr UINT kTemplate = 19000;
constexpr int kParcelRadio = 19001;
constexpr int kControlRadio = 19002;
constexpr int kSheet = 19003;
constexpr UINT kHelpButton = 9;
constexpr DWORD kPartStyle = 769;
constexpr UINT kCmdRemoved1 = 33796;
constexpr UINT kCmdRemoved2 = 33801;

}  // namespace

BEGIN_MESSAGE_MAP(CCindrelPartDlg, CGpsPartDlg)
  ON_COMMAND(PARTDLG_CMD_CALCREG, OnCalcReg)
  ON_BN_CLICKED(kParcelRadio, OnKind)
  ON_BN_CLICKED(kControlRadio, OnKind)
END_MESSAGE_MAP()

CCindrelPartDlg::CCindrelPartDlg(KCmdData* cmd, CEltrinDB* db, HINSTANCE instance, CWnd* parent, void* handle)
    : CGpsPartDlg(cmd, db, instance, kTemplate, parent, kHelpButton, kPartStyle),
      m_pEltrinDB(db),
      m_hDatabase(handle) {}

CCindrelPartDlg::~CCindrelPartDlg() = default;

// Returns NULL when the part's data is not EltrinData. fix is filled in every case, and set back
// to work -1 and kind 0 after a failed GetF so that nothing half read remains.
EltrinData* CCindrelPartDlg::PartFix(SVY02383_FIX& fix) const {
  auto* data = dynamic_cast<EltrinData*>(GetPartData());
  fix = SVY02383_FIX{-1, 0, {}};
  if (data != nullptr && !data->GetF(fix)) fix = SVY02383_FIX{-1, 0, {}};
  return data;
}

void CCindrelPartDlg::DoDataExchange(CDataExchange* dx) {
  CGpsPartDlg::DoDataExchange(dx);
  DDX_Nurvel(dx, kSheet, m_sheet);
}

BOOL CCindrelPartDlg::OnInitDialog() {
  CSvyPartDlg::OnInitDialog();
  m_sheet.LoadTemplate("Eltrin.kst");
  m_sheet.BindPartData(GetDB(), GetPartData(), 0);
  m_sheet.AdjustWindowSize(3);
  // Kind 0 checks the first button, any other value the second.
  CheckRadioButton(kParcelRadio, kControlRadio, m_nKind != 0 ? kControlRadio : kParcelRadio);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CCindrelPartDlg::InitToolBar() {
  // The base call comes first, as the buttons must exist before they can be removed.
  CGpsPartDlg::InitToolBar();
  RemoveToolButton(kCmdRemoved1);
  RemoveToolButton(kCmdRemoved2);
}

BOOL CCindrelPartDlg::OnLoadPart(BOOL load) {
  if (!CGpsPartDlg::OnLoadPart(load)) return FALSE;
  SVY02383_FIX fix;
  EltrinData* data = PartFix(fix);
  if (data == nullptr) return FALSE;
  // Loading goes from record to window, storing from window to record. Without a work number
  // nothing is stored, yet the call succeeds.
  if (load) {
    m_nKind = fix.kind;
    SetWorkNo(fix.workNo);
  } else {
    if (GetWorkNo() == -1) return TRUE;
    fix.workNo = GetWorkNo();
    fix.kind = m_nKind;
    data->PutF(fix);
    data->SetChanged(FALSE);
  }
  // Done in both directions, because OnCalcReg goes by the count of this list.
  if (GetWorkNo() != -1) m_points.ReadWorkPoints(m_hDatabase, GetWorkNo());
  return TRUE;
}

void CCindrelPartDlg::OnCalcReg() {
  PartData* data = GetPartData();
  if (data == nullptr) return;
  if (m_points.GetCount() > 0) {
    // A part with record number 0 is marked changed before the registration starts; others keep
    // their mark.
    if (data->GetRecNo() == 0) data->SetChanged(TRUE);
    OnVPartCalcReg();
  } else {
    AfxMessageBox("点検計算簿(座標較差)で出力された平均座標がありません！", MB_OK | MB_ICONERROR);
  }
}

void CCindrelPartDlg::OnKind() {
  SVY02383_FIX fix;
  EltrinData* data = PartFix(fix);
  if (data == nullptr) return;
  m_nKind = IsDlgButtonChecked(kControlRadio) ? 1 : 0;
  // A work number already in the record stays; only -1 is replaced by the window's.
  if (fix.workNo == -1) fix.workNo = GetWorkNo();
  fix.kind = m_nKind;
  data->PutF(fix);
}

extern "C" {

SUITE_EXPORT int WINDOWEDIT(KCmdData* cmd) {
  void* handle = CurrentSystemDatabase();
  if (cmd == nullptr || handle == nullptr) return 0;
  std::unique_ptr<CEltrinDB> db(new (std::nothrow) CEltrinDB(handle));
  if (db == nullptr || !db->IsOpen()) return 0;
  CCindrelPartDlg* window = nullptr;
  try {
    window = new CCindrelPartDlg(cmd, db.get(), command::LibraryInstance(), AfxGetMainWnd(), handle);
  } catch (...) {
    return 0;
  }
  // Only after the constructor has succeeded: until then db frees the database on each return, and
  // from here the window's own pointer does. Two owners would delete it twice.
  db.release();  // the window's now
  window->SetHelpIndex(1);
  int created = window->Create();
  if (created == 0) {
    delete window;  // and with it the database and the points
    return 0;
  }
  if (cmd->m_pHelpManager != nullptr) cmd->m_pHelpManager->Push(CindrelHelp().Copy(0));
  return created;
}

}  // extern "C"
