/*
 * Holds what the two pages of the combine command share, and the sheet that owns them. One
 * tolerance value lives in the sheet and both pages point at it: a page loads it into its edit
 * when it becomes active and stores the edit's value back when it is left, so the other page sees
 * the change. The sheet reads the value from the condition INI before it adds the pages and writes
 * it back at the end. The remaining helpers reach the document, the cursor and the controls, and
 * do nothing when these are not there.
 */
#include "area_ln_page.h"

#include "area_page.h"
#include "dastrel_ids.h"
#include "pick_page.h"

using namespace dastrel;

namespace {

// Both limits belong to the range. A value that is not a number fails the comparisons and counts
// as outside.
bool InToleranceRange(double v) { return v >= kMinTolerance && v <= kMaxTolerance; }

}  // namespace

IMPLEMENT_DYNAMIC(CAreaLnPage, CNotifyPage)

CAreaLnPage::CAreaLnPage(UINT dialogId, CKCadSheet* sheet, int, double* tolerance)
    : CNotifyPage(dialogId, sheet), m_pDiffArea(tolerance) {
  AddCtxHelp(kTolerance, MakeInputPrompt("結合する際の較差"));
  AddCtxHelp(kCombine, "要素を結合する際に選択してください。");
  AddCtxHelp(kCancel, "選択状態を解除して終了します。");
}

CAreaLnPage::~CAreaLnPage() = default;

BOOL CAreaLnPage::OnInitDialog() {
  CNotifyPage::OnInitDialog();
  m_pDiffAreaEdit = AddKCadEdit(kTolerance);
  if (m_pDiffAreaEdit != nullptr) m_pDiffAreaEdit->SetFlags(0x104, 1);
  return TRUE;
}

BOOL CAreaLnPage::OnSetActive() {
  BOOL result = CNotifyPage::OnSetActive();
  if (m_pDiffAreaEdit != nullptr && m_pDiffArea != nullptr) m_pDiffAreaEdit->SetLength(*m_pDiffArea, 0);
  return result;
}

BOOL CAreaLnPage::OnKillActive() {
  BOOL result = CNotifyPage::OnKillActive();
  double v = 0.0;
  if (m_pDiffAreaEdit != nullptr && m_pDiffArea != nullptr && m_pDiffAreaEdit->GetLength(&v, 0)) *m_pDiffArea = v;
  return result;
}

int CAreaLnPage::GetModeButtonId() { return kModeButton; }

// Returning 0 refuses the change, 1 accepts it. Only a length typed while the tolerance edit is
// the active control is judged; other changes pass.
int CAreaLnPage::OnPageEditChanging(BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind == BORMEL_EC_LENGTH && GetActiveCtrlID() == kTolerance) {
    return InToleranceRange(record.dValue) ? 1 : 0;
  }
  return 1;
}

UMBREL* CAreaLnPage::Model() const {
  KCmdData* cmd = GetCmdData();
  return cmd != nullptr ? cmd->GetUMBREL() : nullptr;
}

CKDocument* CAreaLnPage::CmdDocument() const {
  KCmdData* cmd = GetCmdData();
  return cmd != nullptr ? cmd->m_pDocument : nullptr;
}

// The fallback is the sheet's value, or the default when the page was given no pointer.
double CAreaLnPage::EditTolerance() const {
  return LengthOr(m_pDiffAreaEdit, m_pDiffArea != nullptr ? *m_pDiffArea : kDefaultTolerance);
}

void CAreaLnPage::EnableControl(int id, bool enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CAreaLnPage::SetPickFree(bool free) {
  if (CKDocument* doc = CmdDocument()) doc->m_bPickFree = free ? 1 : 0;
}

void CAreaLnPage::Monitor(bool on) {
  CKGcsr* cursor = GetGcsr();
  if (cursor == nullptr) return;
  if (on) {
    cursor->MonitorON();
  } else {
    cursor->MonitorOFF();
  }
}

// On the two buttons only Enter is taken; with Tab the result is false, so the calling page can go
// on with its own handling. The tolerance edit takes whichever key ended the input, and passes it
// on to the fixing.
bool CAreaLnPage::OnSharedNextFocus(const BORMEL_NEXTFOCUS& record) {
  switch (record.nCtrlID) {
    case kCancel:
      if (record.nKey != VK_RETURN) return false;
      OnCancel();
      return true;
    case kCombine:
      if (record.nKey != VK_RETURN) return false;
      OnCombine();
      return true;
    case kTolerance:
      if (m_pDiffAreaEdit == nullptr || !::IsWindow(m_pDiffAreaEdit->m_hWnd)) return false;
      // Typing is fixed only when in-place editing could begin; the key counts as handled either
      // way.
      if (m_pDiffAreaEdit->BeginInPlace()) m_pDiffAreaEdit->FixInPlace(record.nKey, record.nFlags);
      return true;
    default: return false;
  }
}

void CAreaLnPage::RedrawViews() {
  if (CKDocument* doc = CmdDocument()) doc->UpdateAllViews(nullptr, 0, nullptr);
}

CCombineSheet::CCombineSheet(CKCadGcsr* cursor, CWnd* parent)
    : CConditionSheet(cursor, parent), m_dDiffArea(kDefaultTolerance) {
  double v = CConditionIni(GetCmdData(), kSection).GetDouble(kToleranceKey, kDefaultTolerance);
  m_dDiffArea = InToleranceRange(v) ? v : kDefaultTolerance;
  // Both pages get the address of the same member, so the value must be read and checked before
  // they are added, and must not move while they live.
  AddNewPage<CCombPickPage>(this, &m_dDiffArea);
  AddNewPage<CCombAreaPage>(this, &m_dDiffArea);
}

CCombineSheet::~CCombineSheet() = default;

void CCombineSheet::WriteSettings() { CConditionIni(GetCmdData(), kSection).WriteDouble(kToleranceKey, m_dDiffArea); }

CCombineGcsrFunc::CCombineGcsrFunc(KCmdData* cmd) : CPlugInGcsrFunc(cmd, forwarding::kCombine) {}

int CCombineGcsrFunc::CreateMainFrame() { return CreateMainFrameOf<CCombineSheet>(); }
