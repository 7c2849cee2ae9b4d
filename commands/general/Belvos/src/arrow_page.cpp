/*
 * Turns focus and edit notifications into the steps of entering an arrow. Initialisation reads the
 * settings first, then creates the two point pairs and the size edit and fills the controls. From
 * then on OnBormel_CtrlSetActive decides which field may keep the focus and sets the cursor's
 * forward point, while OnBormel_EditChanged moves the focus on and, at the tail, draws and resets.
 * The points live in the pairs themselves, so the forward point, the preview and DrawArrow read
 * the tip there.
 */
#include "arrow_page.h"

#include "Pendrel/document.h"
#include "belvos_ids.h"
#include "command/condition_sheet.h"
#include "command/prompt_text.h"
#include "command/form_moves.h"

using namespace belvos;

namespace {

const char* const kTypeNames[] = {"タイプ1", "タイプ2", "タイプ3", "タイプ4", "タイプ5", "タイプ6"};
const UINT kTypeBitmaps[] = {18101, 18102, 18103, 18104, 18105, 18106};
constexpr int kButtonWidth = 54;  // pixels
constexpr int kButtonHeight = 30;
constexpr DWORD kSizeFlags = 260;

bool InSizeRange(double v) { return v >= kMinSize && v <= kMaxSize; }

}  // namespace

IMPLEMENT_DYNAMIC(CArrowTypeButton, CDAToolButton)

CArrowTypeButton::CArrowTypeButton() : CDAToolButton(kTypeNames, kTypeBitmaps, kTypeCount, 48, 24, 3, 2) {}

CArrowTypeButton::~CArrowTypeButton() = default;

int CArrowTypeButton::SelectIndex(int index) { return _SetSelIndex(index); }

IMPLEMENT_DYNAMIC(CArrowPage, CGeneralPage)

BEGIN_MESSAGE_MAP(CArrowPage, CGeneralPage)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnTypeChange)
END_MESSAGE_MAP()

CArrowPage::CArrowPage(CKCadSheet* sheet, Zentrel* form) : CGeneralPage(kDialog, sheet, form) {
  AddCtxHelp(kTipX, MakeXInputHelp("矢先"));
  AddCtxHelp(kTipY, MakeYInputHelp("矢先"));
  AddCtxHelp(kTailX, MakeXInputHelp("矢尻"));
  AddCtxHelp(kTailY, MakeYInputHelp("矢尻"));
  AddCtxHelp(kSize, "矢先サイズを指定して下さい。\n(0.1～999.9999 mm)");
  AddCtxHelp(kType, "矢先の種類を指定して下さい。");
}

CArrowPage::~CArrowPage() = default;

BOOL CArrowPage::OnInitDialog() {
  CGeneralPage::OnInitDialog();  // reads the settings
  ResizeDlgItem(*this, kType, kButtonWidth, kButtonHeight);
  // Walks the two member pointers so that both pairs get the same input mode, 1, which
  // SetForwardPoint and DoMonitor later test on the tail.
  for (CKCadXYSuite** suite : {&m_pTip, &m_pTail}) {
    *suite = suite == &m_pTip ? AddXYSuite(0, kTipXLabel, kTipX, kTipYLabel, kTipY)
                              : AddXYSuite(0, kTailXLabel, kTailX, kTailYLabel, kTailY);
    if (*suite != nullptr) {
      (*suite)->SetInpModeMask(1);
      (*suite)->SetInpMode(1);
    }
  }
  if ((m_pSize = AddKCadEdit(kSize)) != nullptr) {
    m_pSize->SetFlags(kSizeFlags, 1);
    m_pSize->SetLength(m_settings.size, 0);
  }
  m_TypeButton.SubclassDlgItem(kType, this);
  m_TypeButton.SetType(m_settings.type);
  return TRUE;
}

void CArrowPage::ReadSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  auto type = static_cast<int>(ini.GetInt("Kind", 0));
  // Types run from 0 to 5, so a stored 6 reads as 0.
  m_settings.type = type >= 0 && type < kTypeCount ? type : 0;
  double size = ini.GetDouble("Size", 3.0);
  m_settings.size = InSizeRange(size) ? size : 3.0;
}

void CArrowPage::WriteSettings() {
  CConditionIni ini = CConditionIni::ProfileSection(GetCmdData());
  // The size read at the start is the fallback when the edit gives no length.
  ini.WriteDouble("Size", LengthOr(m_pSize, m_settings.size));
  int type = m_TypeButton.GetType();
  // No selected tool (-1) is stored as type 0, which keeps the unsigned cast from wrapping.
  ini.WriteInt("Kind", static_cast<unsigned>(type >= 0 ? type : 0));
}

// The message map accepts this code from every control id, so the id is ignored.
void CArrowPage::OnTypeChange(UINT) {
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  SetActiveCtrl(kTipX);
}

bool CArrowPage::IsTailSuite(int ctrlId) const {
  CKCadXYSuite* suite = FindXYSuite(ctrlId);
  // The null test matters: for a control outside both pairs, a null result would otherwise match
  // an m_pTail that was not created.
  return suite != nullptr && suite == m_pTail;
}

bool CArrowPage::GetTip(PT* tip) const {
  PT p;
  // Read into a local first, so the caller's point is unchanged on failure.
  if (m_pTip == nullptr || m_pTip->GetXY(p, 0) == 0) return false;
  *tip = p;
  return true;
}

void CArrowPage::SetForwardPoint(int activeCtrl) {
  CKGcsr* cursor = GetGcsr();
  if (cursor == nullptr) return;
  PT tip;
  // A tip that cannot be read gives no forward point (and no preview).
  if (IsTailSuite(activeCtrl) && m_pTail->GetInpMode() == 1 && GetTip(&tip)) {
    cursor->SetDmyForwardPt(&tip, nullptr, 1);
  } else {
    cursor->SetDmyForwardPt(nullptr, nullptr, 1);
  }
}

void CArrowPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  int id = record.nCtrlID;
  // Both redirects return early, so the forward point and the base handler are reached only for a
  // control that keeps the focus. Only the X fields are tested: a tip with X but no Y still lets
  // the tail X take the focus, and SetForwardPoint then finds no tip to use.
  if (id == kTailY && m_pTail != nullptr && m_pTail->GetXEdit()->IsDblEmtpy()) {
    SetActiveCtrl(kTailX);
    return;
  }
  if ((id == kTailX || id == kTailY || id == kTipY) && m_pTip != nullptr && m_pTip->GetXEdit()->IsDblEmtpy()) {
    SetActiveCtrl(kTipX);
    return;
  }
  SetForwardPoint(id);
  CGeneralPage::OnBormel_CtrlSetActive(record);
}

int CArrowPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  // A refusal by the base class stands; the range test can only refuse more.
  if (CGeneralPage::OnBormel_EditChanging(record) == 0) return 0;
  if (record.nChangeKind == BORMEL_EC_LENGTH && record.nCtrlID == kSize) return InSizeRange(record.dValue) ? 1 : 0;
  return 1;
}

void CArrowPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  if (record.nCtrlID == kSize) {
    if (record.ShouldGotoNextCtrl()) SetActiveCtrl(kTipX);
    return;
  }
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  if (suite == nullptr || (suite != m_pTip && suite != m_pTail)) return;
  // Tested before the kind of change, so an empty X or Y of either point ends the command.
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (KCmdData* cmd = GetCmdData()) cmd->DoExit();
    return;
  }
  bool tail = suite == m_pTail;
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (!record.ShouldStayThisCtrl()) SetActiveCtrl(suite->GetYCtrlID());
      break;
    case BORMEL_EC_Y:
      if (record.ShouldStayThisCtrl()) break;
      if (!tail) {
        SetActiveCtrl(record.ShouldGotoPrevCtrl() ? kTipX : kTailX);
        break;
      }
      // The reset follows whether or not an arrow was drawn, so a refused shape also starts again
      // from an empty tip.
      if (record.ShouldFixData()) DrawArrow();
      ResetInput();
      break;
    // Both coordinates arrive together, as from a cursor pick, so the Y step is skipped: a tip
    // leads to the tail X, a tail finishes the arrow.
    case BORMEL_EC_XY:
      if (!tail) {
        SetActiveCtrl(kTailX);
        break;
      }
      if (record.ShouldFixData()) DrawArrow();
      ResetInput();
      break;
    default: break;
  }
}

void CArrowPage::ResetInput() {
  MonitorOFF(0);
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  if (m_pTip != nullptr) m_pTip->Reset();
  if (m_pTail != nullptr) m_pTail->Reset();
  SetActiveCtrl(kTipX);
}

int CArrowPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CArrowPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) {
  // Each row is key, control left, control entered. A target of 0 keeps the focus, as for Up in
  // the size edit.
  static constexpr KeyMove kMoves[] = {
      {VK_LEFT, kTipY, kTipX},   {VK_LEFT, kTailY, kTailX},   {VK_RIGHT, kTipX, kTipY}, {VK_RIGHT, kTailX, kTailY},
      {VK_UP, kTailX, kTipX},    {VK_UP, kTailY, kTipX},      {VK_UP, kTipY, kSize},    {VK_UP, kTipX, kSize},
      {VK_UP, kSize, 0},         {VK_DOWN, kTipY, kTailX},    {VK_DOWN, kTipX, kTailX}, {VK_DOWN, kSize, kTipX},
  };
  return MoveByKey(*this, record, kMoves);
}

CString CArrowPage::GetPromptText(const KGcsrData&, CKDocView*) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  if (suite != nullptr && suite == m_pTip) return MakePickXYPrompt("矢先");
  if (suite != nullptr && suite == m_pTail) return MakePickXYPrompt("矢尻");
  return CString();
}
