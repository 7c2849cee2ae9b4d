#include "basin_page.h"

#include "command/form_moves.h"
#include "command/prompt_text.h"
#include "ulvane_ids.h"

namespace {

const char* const kReferenceItems[] = {"1：左上", "2：左下", "3：右上", "4：右下", "5：中央"};
constexpr int kTypeButtonSize = 54;  // pixels

DmPageSetup BasinPageSetup() {
  DmPageSetup setup;
  setup.codeListButton = ulvane::kCodeListButton;
  setup.codeListMenu = ulvane::kCodeListMenu;
  setup.kubunMenu = ulvane::kKubunMenu;
  setup.focusAfterCodeList = basin::kPlaceX;
  return setup;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDmBasinPage, CDmBasePage)

BEGIN_MESSAGE_MAP(CDmBasinPage, CDmBasePage)
  ON_CBN_SELCHANGE(basin::kReference, OnReferenceChange)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnTypeChange)
END_MESSAGE_MAP()

CDmBasinPage::CDmBasinPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag)
    : CDmBasePage(basin::kDialog, sheet, codeList, codeListFlag, BasinPageSetup()) {
  AddCtxHelp(basin::kPlaceX, MakeXInputHelp("配意位置"));
  AddCtxHelp(basin::kPlaceY, MakeYInputHelp("配意位置"));
  AddCtxHelp(basin::kWidth, "枡の横サイズを指定して下さい。");
  AddCtxHelp(basin::kHeight, "枡の縦サイズを指定して下さい。");
  AddCtxHelp(basin::kAngle, "配置角度を指定して下さい。");
  AddCtxHelp(basin::kReference, "配置基準を指定して下さい。");
  AddCtxHelp(basin::kType, "枡の種類を指定して下さい。");
  AddCtxHelp(ulvane::kCodeListButton,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
}

CDmBasinPage::~CDmBasinPage() = default;

void CDmBasinPage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  DDX_Control(dx, basin::kReference, m_Reference);
}

BOOL CDmBasinPage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // reads the settings
  ResizeDlgItem(*this, basin::kType, kTypeButtonSize, kTypeButtonSize);
  m_pPlace = AddXYSuite(0, basin::kPlaceXLabel, basin::kPlaceX, basin::kPlaceYLabel, basin::kPlaceY);
  if (m_pPlace != nullptr) {
    m_pPlace->SetInpModeMask(1);
    m_pPlace->SetInpMode(1);
  }
  if ((m_pWidth = AddKCadEdit(basin::kWidth)) != nullptr) {
    m_pWidth->SetFlags(KCADEDIT_LENGTH, 1);
    m_pWidth->SetLength(m_settings.width, 0);
  }
  if ((m_pHeight = AddKCadEdit(basin::kHeight)) != nullptr) {
    m_pHeight->SetFlags(KCADEDIT_LENGTH, 1);
    m_pHeight->SetLength(m_settings.height, 0);
  }
  if ((m_pAngle = AddKCadEdit(basin::kAngle)) != nullptr) {
    m_pAngle->SetFlags(0x40000102, 1);
    m_pAngle->SetAngle(m_settings.angle, 0);
  }
  // The reference items belong to the template; the page puts them in.
  if (m_Reference.m_hWnd != nullptr && m_Reference.GetCount() == 0) {
    for (const char* item : kReferenceItems) m_Reference.AddString(item);
  }
  if (m_Reference.m_hWnd != nullptr) m_Reference.SetCurSel(m_settings.reference);
  m_TypeButton.SubclassDlgItem(basin::kType, this);
  m_TypeButton.SetType(m_settings.type);
  return TRUE;
}

void CDmBasinPage::ReadSettings() { m_settings = ReadBasinSettings(CConditionIni::ProfileSection(GetCmdData())); }

void CDmBasinPage::WriteSettings() { WriteBasinSettings(CConditionIni::ProfileSection(GetCmdData()), GetShape()); }

BasinShape CDmBasinPage::GetShape() const {
  BasinShape shape;
  shape.type = m_TypeButton.GetType();
  shape.reference = m_Reference.m_hWnd != nullptr ? m_Reference.GetCurSel() : -1;
  shape.width = LengthOr(m_pWidth, 3.0);
  shape.height = LengthOr(m_pHeight, 3.0);
  shape.angle = AngleOr(m_pAngle, 0.0);
  return shape;
}

void CDmBasinPage::MakeBasinLines(std::vector<LN>& lines, const PT& r) const {
  ::MakeBasinLines(lines, GetShape(), r);
}

void CDmBasinPage::OnReferenceChange() { BasinTypeChange(*this); }

void CDmBasinPage::OnTypeChange(UINT) { BasinTypeChange(*this); }

void CDmBasinPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // A Y without its X: the X first.
  if (record.nCtrlID == basin::kPlaceY && m_pPlace != nullptr && m_pPlace->GetXEdit()->IsDblEmtpy()) {
    SetActiveCtrl(basin::kPlaceX);
    return;
  }
  CDmBasePage::OnBormel_CtrlSetActive(record);
}

int CDmBasinPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return BasinEditChanging(record); }

void CDmBasinPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  switch (record.nCtrlID) {
    case basin::kWidth:
      if (m_pWidth != nullptr && m_pHeight != nullptr) m_pHeight->SetLength(LengthOr(m_pWidth, 3.0), 0);
      GoOnAfterChange(*this, record, basin::kHeight, basin::kWidth);
      return;
    case basin::kHeight: GoOnAfterChange(*this, record, basin::kAngle, basin::kWidth); return;
    case basin::kAngle: GoOnAfterChange(*this, record, basin::kReference, basin::kHeight); return;
    default: break;
  }
  CKCadXYSuite* suite = FindXYSuite(record.nCtrlID);
  if (suite == nullptr) return;
  bool placement = suite == m_pPlace;
  if (record.pszText != nullptr && record.pszText[0] == '\0') {
    if (placement) GetCmdData()->DoExit();
    return;
  }
  switch (record.nChangeKind) {
    case BORMEL_EC_X:
      if (!record.ShouldStayThisCtrl()) SetActiveCtrl(suite->GetYCtrlID());
      break;
    case BORMEL_EC_Y:
      if (record.ShouldStayThisCtrl() || !placement) break;
      if (record.ShouldFixData()) PlaceBasin();
      EndPlacementStep();
      break;
    case BORMEL_EC_XY:
      if (!placement) break;
      if (record.ShouldFixData()) PlaceBasin();
      EndPlacementStep();
      break;
    default: break;
  }
}

void CDmBasinPage::EndPlacementStep() {
  MonitorOFF(0);
  if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  if (m_pPlace != nullptr) m_pPlace->Reset();
  SetActiveCtrl(basin::kPlaceX);
}

int CDmBasinPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CDmBasinPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return BasinArrowKey(*this, record); }

CString CDmBasinPage::GetPromptText(const KGcsrData&, CKDocView*) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  return suite != nullptr && suite == m_pPlace ? MakePickXYPrompt("配置位置") : CString();
}

void CDmBasinPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  std::vector<LN> lines;
  MakeBasinLines(lines, p1);
  DrawBasinRubber(dc, data, view, lines);
}
