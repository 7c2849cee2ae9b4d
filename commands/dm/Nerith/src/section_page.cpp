#include "section_page.h"

#include "command/prompt_text.h"
#include "crosssection/handlers.h"
#include "settings_dlg.h"

using namespace crosssection;

namespace {

// Flags of the name edit (a text) and of the two length edits.
constexpr DWORD kNameFlags = 128;
constexpr DWORD kLengthFlags = 516;

}  // namespace

IMPLEMENT_DYNAMIC(CDmCrossSectionPage, CDmBasePage)

BEGIN_MESSAGE_MAP(CDmCrossSectionPage, CDmBasePage)
  ON_BN_CLICKED(kSettingsButton, OnSettings)
  ON_MESSAGE(kGridFocusMessage, OnGridFocus)
  ON_MESSAGE(KMSG_VIEWRETURNKEY, OnGridEnterKey)
END_MESSAGE_MAP()

CDmCrossSectionPage::CDmCrossSectionPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag)
    : CDmBasePage(kPageDialog, sheet, codeList, codeListFlag, DmPageSetup()) {
  AddCtxHelp(kPlaceX, MakeXInputHelp("配意位置"));
  AddCtxHelp(kPlaceY, MakeYInputHelp("配意位置"));
  AddCtxHelp(kName, "断面名称を入力して下さい。");
  AddCtxHelp(kGroundHeight, "地盤高を入力して下さい。");
  AddCtxHelp(kDl, "ＤＬ位置を入力して下さい。");
  AddCtxHelp(kLeftGrid, "左側の横断距離/地盤高の入力をして下さい。");
  AddCtxHelp(kRightGrid, "右側の横断距離/地盤高の入力をして下さい。");
  AddCtxHelp(kSettingsButton, "作図設定画面が開きます。");
}

CDmCrossSectionPage::~CDmCrossSectionPage() = default;

void CDmCrossSectionPage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  DDX_Control(dx, kLeftGrid, m_Left);
  DDX_Control(dx, kRightGrid, m_Right);
}

BOOL CDmCrossSectionPage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // binds the grids, reads the settings and keys
  m_pPlace = AddXYSuite(0, kPlaceXLabel, kPlaceX, kPlaceYLabel, kPlaceY);
  if (m_pPlace != nullptr) {
    m_pPlace->SetInpModeMask(1);
    m_pPlace->SetInpMode(1);
  }
  if ((m_pName = AddKCadEdit(kName)) != nullptr) {
    m_pName->SetFlags(kNameFlags, 1);
    m_pName->SetStr(m_keys.name);
  }
  if ((m_pGroundHeight = AddKCadEdit(kGroundHeight)) != nullptr) {
    m_pGroundHeight->SetFlags(kLengthFlags, 1);
    m_pGroundHeight->SetLength(m_keys.groundHeight, 1);
  }
  if ((m_pDl = AddKCadEdit(kDl)) != nullptr) {
    m_pDl->SetFlags(kLengthFlags, 1);
    m_pDl->SetLength(m_keys.dl, 1);
  }
  for (CCrossSectionGrid* grid : {&m_Left, &m_Right}) {
    grid->LoadTemplate(kGridTemplate);
    grid->InitRepGrid(kGridRows);
  }
  return TRUE;
}

void CDmCrossSectionPage::ReadSettings() {
  m_settings = CrossSectionSettings(GetCmdData());
  m_settings.Read();
  m_keys = ReadCrossSectionPageKeys(CConditionIni::ProfileSection(GetCmdData()));
}

void CDmCrossSectionPage::WriteSettings() {
  CrossSectionPageKeys keys = m_keys;
  if (m_pName != nullptr) m_pName->GetStr(&keys.name);
  if (m_pGroundHeight != nullptr) m_pGroundHeight->GetLength(&keys.groundHeight, 1);
  if (m_pDl != nullptr) m_pDl->GetLength(&keys.dl, 1);
  WriteCrossSectionPageKeys(CConditionIni::ProfileSection(GetCmdData()), keys);
}

void CDmCrossSectionPage::OnSettings() {
  KCmdData* cmd = GetCmdData();
  CDmCrossSectionSettingsDlg dialog(cmd != nullptr ? cmd->GetUMBREL() : nullptr, &m_settings, GetCodeList(),
                                    GetCodeListFlag(), this);
  dialog.DoModal();
  SetActiveCtrl(kPlaceX);
}

LRESULT CDmCrossSectionPage::OnGridFocus(WPARAM, LPARAM) { return CrossSectionGridFocus(*this); }

LRESULT CDmCrossSectionPage::OnGridEnterKey(WPARAM, LPARAM) { return CrossSectionGridEnterKey(*this); }

void CDmCrossSectionPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // A Y without its X: the X first.
  if (record.nCtrlID == kPlaceY && m_pPlace != nullptr && m_pPlace->GetXEdit()->IsDblEmtpy()) {
    SetActiveCtrl(kPlaceX);
    return;
  }
  CDmBasePage::OnBormel_CtrlSetActive(record);
}

int CDmCrossSectionPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) {
  return CrossSectionEditChanging(GetCmdData(), record);
}

void CDmCrossSectionPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  CrossSectionEditChanged(*this, m_pPlace, record, [this] { CreateCrossSection(); });
}

void CDmCrossSectionPage::OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) {}

int CDmCrossSectionPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CDmCrossSectionPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return CrossSectionArrowKey(*this, record); }

CString CDmCrossSectionPage::GetPromptText(const KGcsrData&, CKDocView*) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  return suite != nullptr && suite == m_pPlace ? MakePickXYPrompt("配置位置") : CString();
}

void CDmCrossSectionPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  DrawCrossSectionPreview(data, view, dc, p1);
}

CrossSectionInput CDmCrossSectionPage::GetInput(const PT& p) const {
  CrossSectionInput in;
  in.p = p;
  if (m_pGroundHeight != nullptr) m_pGroundHeight->GetLength(&in.groundHeight, 1);
  if (m_pDl != nullptr) m_pDl->GetLength(&in.dl, 1);
  in.left = m_Left.Rows();
  in.right = m_Right.Rows();
  in.nameOffset = m_settings.nameOffset;
  in.nameHeight = m_settings.nameHeight;
  in.dlTextHeight = m_settings.dlTextHeight;
  return in;
}
