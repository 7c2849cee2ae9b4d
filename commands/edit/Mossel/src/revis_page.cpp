/*
 * Runs the dialog page on which the user picks pieces and then gives a target line, an extension
 * distance or a whole length. The picked pieces live in the main edit, and m_nMode selects the
 * visible row, the value control and the undo title. A pick in the target edit or a confirmed
 * length builds the matching reviser, and RunReviser runs it over the pick list. On success the
 * list is cleared and the page waits for the next pick; a lone piece that fails stays picked and
 * its error is shown. UpdatePickState must follow changes to the list or the mode.
 */
#include "revis_page.h"

#include <memory>

#include "revisers.h"

namespace {

using namespace mossel;

constexpr char kSection[] = "Mossel";

// The rows of controls: label, icon, edit (0: no control in that column).
struct Row {
  int ids[3];
};
constexpr Row kTopRow = {{kMainLabel, kMainIcon, kMainEdit}};
// Indexed by m_nMode, so the order must stay that of the Mode values: target, delta, whole. The
// columns line up with kTopRow, and the third is the value control.
constexpr Row kModeRows[3] = {
    {{kTargetLabel, kTargetIcon, kTargetEdit}},
    {{kDeltaLabel, 0, kDeltaEdit}},
    {{kWholeLabel, 0, kWholeEdit}},
};

// Also indexed by m_nMode, in the same order as kModeRows.
const char* const kUndoTitles[3] = {"線分指示", "延長距離", "全体長"};

const char* ErrorText(int code) {
  switch (code) {
    case kRevisMemory: return "メモリエラーです。";
    case kRevisNoCross: return "交点が求まりません。";
    case kRevisNoFigure: return "図形を定義できません。";
    // Covers kRevisNoError too, which is what remains when a piece is skipped without a reason of
    // its own.
    default: return "";
  }
}

// The control's window rectangle in the page's client coordinates.
bool ClientRectOf(const CWnd& page, int id, RECT* rect) {
  CWnd* control = page.GetDlgItem(id);
  // Returns before writing, so the caller's rectangle keeps its initial values when the control is
  // missing.
  if (control == nullptr) return false;
  control->GetWindowRect(rect);
  page.ScreenToClient(rect);
  return true;
}

}  // namespace

IMPLEMENT_DYNAMIC(CRevisPage, CBasePage)

BEGIN_MESSAGE_MAP(CRevisPage, CBasePage)
  ON_BN_CLICKED(mossel::kModeButton, OnModeButton)
  ON_BN_CLICKED(mossel::kMultiPick, OnMultiPick)
END_MESSAGE_MAP()

CRevisPage::CRevisPage(CKCadSheet* sheet) : CBasePage(kDialog, sheet) {
  AddCtxHelp(kMainEdit, MakePickPrompt("修正線"));
  AddCtxHelp(kTargetEdit, MakePickPrompt("目標線"));
  AddCtxHelp(kDeltaEdit, MakeInputPrompt("延長距離"));
  AddCtxHelp(kWholeEdit, MakeInputPrompt("全体長"));
  AddCtxHelp(kMultiPick, MakeCheckHint("複数の修正線をピック"));
  AddCtxHelp(kModeButton, "作図モードを切り替えます。");
}

CRevisPage::~CRevisPage() = default;

BOOL CRevisPage::OnInitDialog() {
  CBasePage::OnInitDialog();  // reads the settings
  // Measured from the template layout before SetMendMode moves anything. The target row is the
  // pattern because it alone has all three columns. Each column has its own offset: in the
  // template the labels are 16 units apart (4 to 20) but the edits only 15 (4 to 19).
  for (int c = 0; c < 3; ++c) m_nOffsetY[c] = GetCtrlOffsetY(kTopRow.ids[c], kModeRows[kModeTarget].ids[c]);
  // Each edit pointer may stay null when its control cannot be added, which is why later uses test
  // it.
  if ((m_pMainEdit = AddKCadEdit(kMainEdit)) != nullptr) m_pMainEdit->SetFlags(0x10, 1);
  if ((m_pTargetEdit = AddKCadEdit(kTargetEdit)) != nullptr) {
    m_pTargetEdit->SetFlags(0xC0000010, 1);
    m_pTargetEdit->SetGcsrModeVal(0x8001, 0x2C980, 0);
  }
  if ((m_pDeltaEdit = AddKCadEdit(kDeltaEdit)) != nullptr) {
    m_pDeltaEdit->SetFlags(0xC0000004, 1);
    m_pDeltaEdit->SetLength(m_dDelta, 0);
  }
  if ((m_pWholeEdit = AddKCadEdit(kWholeEdit)) != nullptr) {
    m_pWholeEdit->SetFlags(0xC0000004, 1);
    m_pWholeEdit->SetLength(m_dWhole, 0);
  }
  Bormel_SetPickIcon(GetDlgItem(kMainIcon));
  Bormel_SetPickIcon(GetDlgItem(kTargetIcon));
  // Comes after the edits exist and the offsets are known, since it positions the row and sets the
  // active control. ResetPick then puts the start on the main edit with an empty list.
  SetMendMode(m_nMode);
  CheckDlgButton(kMultiPick, m_bMultiPick != 0 ? BST_CHECKED : BST_UNCHECKED);
  ResetPick();
  return TRUE;
}

void CRevisPage::ReadSettings() {
  CConditionIni ini(GetCmdData(), kSection);
  // A stored mode outside the three is no mode: the first.
  unsigned int saved = ini.GetInt("MendMode", 0);
  // The range is tested while the value is unsigned, so a stored 7 or a negative number read as a
  // huge one both give mode 0. SubCmdStartMode then has the last word on the mode the page opens
  // in.
  m_nMode = SubCmdStartMode(saved <= 2 ? static_cast<int>(saved) : 0);
  m_bMultiPick = ini.GetInt("MultiPick", 0) != 0 ? 1 : 0;
  // KCADEDIT_EMPTY is the default, so a length that was never stored leaves the edit without a
  // value.
  m_dDelta = ini.GetDouble("DeltaLength", KCADEDIT_EMPTY);
  m_dWhole = ini.GetDouble("WholeLength", KCADEDIT_EMPTY);
}

void CRevisPage::WriteSettings() {
  double delta = KCADEDIT_EMPTY;
  double whole = KCADEDIT_EMPTY;
  // A field that cannot be read as a length is stored as KCADEDIT_EMPTY, the same value
  // ReadSettings falls back to, instead of whatever the failed call left in the variable.
  if (m_pDeltaEdit != nullptr && !m_pDeltaEdit->GetLength(&delta, 0)) delta = KCADEDIT_EMPTY;
  if (m_pWholeEdit != nullptr && !m_pWholeEdit->GetLength(&whole, 0)) whole = KCADEDIT_EMPTY;
  CConditionIni ini(GetCmdData(), kSection);
  ini.WriteInt("MendMode", static_cast<unsigned int>(m_nMode));
  ini.WriteInt("MultiPick", m_bMultiPick != 0 ? 1u : 0u);
  ini.WriteDouble("DeltaLength", delta);
  ini.WriteDouble("WholeLength", whole);
}

int CRevisPage::GetCtrlOffsetY(int topId, int rowId) const {
  RECT top{}, row{};
  // An id of 0 stands for a column without a control; it gives offset 0, as a missing control
  // does.
  if (topId == 0 || rowId == 0 || !ClientRectOf(*this, topId, &top) || !ClientRectOf(*this, rowId, &row)) return 0;
  return row.top - top.top;
}

// Relies on m_nMode being 0 to 2, which ReadSettings and SetMendMode see to.
int CRevisPage::GetValueCtrlId() const { return kModeRows[m_nMode].ids[2]; }

int CRevisPage::PieceCount() const { return m_pMainEdit != nullptr ? m_pMainEdit->GetSelectPieceCnt() : 0; }

void CRevisPage::SetMendMode(int mode) {
  // An unknown mode becomes the target mode, which keeps the table lookups below in range.
  m_nMode = mode >= kModeTarget && mode <= kModeWhole ? mode : kModeTarget;
  KCmdData* cmd = GetCmdData();
  // The command ids run from 1 to 3 for modes 0 to 2. The change comes first because the icon and
  // the title further down are asked from the same command object.
  if (cmd != nullptr) cmd->HotChangeCommandId(m_nMode + 1);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      CWnd* control = kModeRows[r].ids[c] != 0 ? GetDlgItem(kModeRows[r].ids[c]) : nullptr;
      if (control == nullptr) continue;
      if (r != m_nMode) {
        control->ShowWindow(SW_HIDE);
        continue;
      }
      RECT own{}, top{};
      ClientRectOf(*this, kModeRows[r].ids[c], &own);
      ClientRectOf(*this, kTopRow.ids[c], &top);
      // The left edge stays the control's own, and only the height comes from the top row. With
      // the top edit at y = 10 and an offset of 24, the value edit of any mode lands at y = 34, so
      // the rows share one place. SWP_NOSIZE makes the two zeros irrelevant.
      control->SetWindowPos(nullptr, own.left, top.top + m_nOffsetY[c], 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      control->ShowWindow(SW_SHOW);
    }
  }
  if (cmd != nullptr) {
    Bormel_SetModeIcon(GetDlgItem(kModeButton), cmd->GetStockBIcon());
    if (CKCadSheet* sheet = GetSheet()) {
      // The title is set only when the sheet already has a window.
      if (sheet->m_hWnd != nullptr) sheet->SetWindowText(cmd->GetProName());
      sheet->RecalcLayout();
    }
  }
  // Needed after each mode change, because the value control is now a different one and its
  // enabled state has to match the pick list.
  UpdatePickState();
  SetActiveCtrl(PieceCount() > 0 ? GetValueCtrlId() : kMainEdit);
}

// Cycles 0, 1, 2 and back to 0.
void CRevisPage::OnModeButton() { SetMendMode((m_nMode + 1) % 3); }

void CRevisPage::UpdatePickState() {
  const bool held = PieceCount() > 0;
  // Only the running mode's value control is switched; the hidden rows get their state when
  // SetMendMode shows them. The document's m_bPickFree is the opposite: 1 while no piece is held.
  if (CWnd* value = GetDlgItem(GetValueCtrlId())) value->EnableWindow(held ? TRUE : FALSE);
  if (CKDocument* document = GetDocument()) document->m_bPickFree = held ? 0 : 1;
}

void CRevisPage::ResetPick() {
  // Clearing comes before UpdatePickState, which counts the pieces to decide whether the value
  // control is enabled.
  if (m_pMainEdit != nullptr) m_pMainEdit->SelectClear();
  UpdatePickState();
  SetActiveCtrl(kMainEdit);
}

void CRevisPage::OnMultiPick() {
  m_bMultiPick = IsDlgButtonChecked(kMultiPick) == BST_CHECKED ? 1 : 0;
  // Going back to single pick drops the list only when it holds more than one piece; a single
  // piece still fits and stays. A count above 0 also implies that m_pMainEdit is not null.
  if (m_bMultiPick == 0 && PieceCount() > 1) {
    m_pMainEdit->SelectClear();
    UpdatePickState();
  }
  // Posted, not sent, so the focus moves after the click on the check box has been handled. TRUE
  // says that the first parameter is a window handle.
  if (m_pMainEdit != nullptr) PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_pMainEdit->m_hWnd), TRUE);
}

void CRevisPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  if (record.nCtrlID == kMainEdit && m_pMainEdit != nullptr) {
    // The third value is chosen on activation, so a changed check box counts from the next time
    // the main edit becomes active.
    m_pMainEdit->SetGcsrModeVal(0x8001, 0x8004C180, m_bMultiPick != 0 ? 0xFFFF : 0);
  }
  CBasePage::OnBormel_CtrlSetActive(record);
}

void CRevisPage::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) {
  const int active = GetActiveCtrlID();
  if (active == kMainEdit && m_pMainEdit != nullptr) {
    // In single pick the new piece replaces the old one and the page moves on to the value
    // control. In multi pick the pieces add up and the main edit stays active until the user
    // leaves it.
    if (m_bMultiPick == 0) m_pMainEdit->SelectClear();
    m_pMainEdit->SelectPiece(record.piece);
    UpdatePickState();
    if (m_bMultiPick == 0) SetActiveCtrl(GetValueCtrlId());
  } else if (active == kTargetEdit) {
    // Picking the target is itself the confirmation: the revision runs at once.
    ReviseToTarget(record.piece);
  }
}

void CRevisPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  // Only text that is present and empty ends the command; a null pointer goes on to the checks
  // below.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    return;
  }
  // A change that is not a length just moves on to the next control; a length starts the revision
  // of the running mode.
  if (record.nChangeKind != BORMEL_EC_LENGTH) {
    SetActiveCtrlToNextTab();
    return;
  }
  if (m_nMode == kModeDelta) {
    ReviseByDelta();
  } else if (m_nMode == kModeWhole) {
    ReviseToWhole();
  }
}

int CRevisPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) {
  // Leaving the main edit goes forward when pieces are held and ends the command when there are
  // none.
  if (record.nCtrlID == kMainEdit) {
    if (PieceCount() > 0) {
      SetActiveCtrl(GetValueCtrlId());
    } else if (KCmdData* cmd = GetCmdData()) {
      cmd->DoExit();
    }
    return 1;
  }
  if (record.nCtrlID == kTargetEdit) {
    // Leaving the target edit without a pick drops the pieces and starts over at the main edit.
    ResetPick();
    return 1;
  }
  CKCadEdit* edit = GetKCadEdit(record.nCtrlID);
  if (edit != nullptr && ::IsWindow(edit->m_hWnd)) {
    // FixInPlace is called only when BeginInPlace succeeds, but the key counts as handled either
    // way.
    if (edit->BeginInPlace()) edit->FixInPlace(record.nKey, record.nFlags);
    return 1;
  }
  return CBasePage::OnBormel_NextFocus(record);
}

int CRevisPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  const int id = record.nCtrlID;
  // Up is used up here, while Down still goes to the base class after the active control has
  // changed.
  if (record.nKey == VK_UP && (id == kDeltaEdit || id == kTargetEdit || id == kWholeEdit)) {
    SetActiveCtrl(kMainEdit);
    return 1;
  }
  if (record.nKey == VK_DOWN && id == kMainEdit) SetActiveCtrl(GetValueCtrlId());
  return CBasePage::OnBormel_ArrowKey(record);
}

int CRevisPage::OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) {
  if (menu != nullptr) menu->AppendMenu(MF_STRING, kBackMenu, "戻る");
  return 1;
}

int CRevisPage::OnFuncUpdateUI(const KGcsrData&, CCmdUI* ui) {
  if (ui == nullptr || ui->m_nID != kBackMenu) return 0;
  // Greyed while nothing is picked, so the command below finds a last piece to drop.
  ui->Enable(PieceCount() > 0 ? TRUE : FALSE);
  return 1;
}

int CRevisPage::OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) {
  if (id != kBackMenu) return 0;
  // Pieces are indexed from 0, so with three held this drops index 2. UpdatePickState follows
  // because the list may now be empty.
  if (m_pMainEdit != nullptr) m_pMainEdit->UnSelectPiece(PieceCount() - 1);
  UpdatePickState();
  SetActiveCtrl(kMainEdit);
  return 1;
}

CString CRevisPage::GetPromptText(const KGcsrData&, CKDocView*) {
  switch (GetActiveCtrlID()) {
    case kMainEdit: return MakePickPrompt("修正線");
    case kTargetEdit: return MakePickPrompt("目標線");
    case kDeltaEdit: return MakeInputPrompt("延長距離");
    case kWholeEdit: return MakeInputPrompt("全体長");
    default: return CString();
  }
}

int CRevisPage::OnFuncIsSelectable(UMBRELOBJ* obj) {
  auto* elm = dynamic_cast<UMBRELELM*>(obj);
  // Objects that are not elements are let through; the codes below narrow down elements only.
  if (elm == nullptr) return 1;
  const int code = elm->Code();
  switch (GetActiveCtrlID()) {
    case kMainEdit:
      // Besides sub-blocks, these are the codes CLineReviser::RevisePiece has a driver for; keep
      // the two lists together. A circle is refused here, having no end, yet is accepted as a
      // target below.
      switch (code) {
        case DELMCODE_SUB:
        case DELMCODE_LN:
        case DELMCODE_PLN:
        case DELMCODE_ARC:
        case DELMCODE_ARROWLN:
        case DELMCODE_ARROWARC:
        case DELMCODE_ARROWPLN: return 1;
        case DELMCODE_SPCLN: {
          // The circle forms have no end to move.
          UMBRELSPCLN_PARAM param;
          auto* spcln = dynamic_cast<DELM_SPCLN*>(elm);
          // When the parameters cannot be read the element stays selectable, and the driver, which
          // reads them again, turns it away.
          if (spcln == nullptr || !spcln->GetParam(&param)) return 1;
          return param.form == 5 || param.form == 6 ? 0 : 1;
        }
        default: return 0;
      }
    case kTargetEdit:
      switch (code) {
        case DELMCODE_SUB:
        case DELMCODE_SPCLN:
        case DELMCODE_LN:
        case DELMCODE_PLN:
        case DELMCODE_CRL:
        case DELMCODE_ARC:
        case DELMCODE_ARROWLN:
        case DELMCODE_ARROWARC:
        case DELMCODE_ARROWPLN: return 1;
        default: return 0;
      }
    default: return 1;
  }
}

void CRevisPage::RunReviser(CLineReviser& reviser) {
  // Counted before the run, because Run takes pieces of a shared polyline out of the list.
  const int n = PieceCount();
  const int revised = reviser.Run();
  // A lone piece that failed leaves no undo step and stays picked, so the user can try another
  // target or length at once.
  if (n == 1 && revised == 0) {
    ReportError(ErrorText(reviser.ErrorCode()));
    return;
  }
  MarkUndoStep(kUndoTitles[m_nMode]);
  ResetPick();
}

void CRevisPage::ReviseToTarget(const UMBRELSELECT_PIECE& target) {
  try {
    CTargetLineReviser reviser(m_pMainEdit, target);
    RunReviser(reviser);
  } catch (...) {
    ReportError(ErrorText(kRevisMemory));
  }
}

void CRevisPage::ReviseByDelta() {
  double distance = KCADEDIT_EMPTY;
  // With no readable length nothing runs, and the picked pieces stay as they are.
  if (m_pDeltaEdit == nullptr || !m_pDeltaEdit->GetLength(&distance, 0)) return;
  CDeltaLengthReviser reviser(m_pMainEdit, distance);
  RunReviser(reviser);
}

void CRevisPage::ReviseToWhole() {
  double length = KCADEDIT_EMPTY;
  if (m_pWholeEdit == nullptr || !m_pWholeEdit->GetLength(&length, 0)) return;
  CWholeLengthReviser reviser(m_pMainEdit, length);
  RunReviser(reviser);
}
