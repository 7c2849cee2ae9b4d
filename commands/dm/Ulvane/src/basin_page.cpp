/*
 * Connects the catch-basin dialog to the shared basin helpers: most handlers hand the page and the
 * event record to m_part or a free Basin function. Settings go from the INI section into
 * m_settings, then into the controls; from there GetShape supplies the preview, the placed lines
 * and the values written back. An edit that completes the placement point reaches PlaceBasin
 * through a callback.
 */
#include "basin_page.h"

#include "ulvane_ids.h"

namespace {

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
  BasinPagePart::AddCtxHelps(*this);
  AddCtxHelp(ulvane::kCodeListButton,
             "分類コードを設定します。\n図形属性（レイヤー／色／線幅）及び絵柄については、分類コードの設定内容で作図されます。");
}

CDmBasinPage::~CDmBasinPage() = default;

void CDmBasinPage::DoDataExchange(CDataExchange* dx) {
  CDmBasePage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CDmBasinPage::OnInitDialog() {
  CDmBasePage::OnInitDialog();  // reads the settings
  // Must follow the base call, which fills m_settings through ReadSettings; otherwise the controls
  // would start from unread values.
  m_part.Init(*this, m_settings);
  return TRUE;
}

void CDmBasinPage::ReadSettings() { m_settings = ReadBasinSettings(CConditionIni::ProfileSection(GetCmdData())); }

// Saves the shape held by the controls, not m_settings, which still has the values as read.
void CDmBasinPage::WriteSettings() { WriteBasinSettings(CConditionIni::ProfileSection(GetCmdData()), GetShape()); }

void CDmBasinPage::MakeBasinLines(std::vector<LN>& lines, const PT& r) const {
  ::MakeBasinLines(lines, GetShape(), r);
}

void CDmBasinPage::OnReferenceChange() { BasinTypeChange(*this); }

// The message map routes every control id here, so the id is ignored.
void CDmBasinPage::OnTypeChange(UINT) { BasinTypeChange(*this); }

void CDmBasinPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // A redirected activation ends here, so the base does not process it too; for example, entering
  // Y before X moves to X.
  if (m_part.RedirectSetActive(*this, record)) return;
  CDmBasePage::OnBormel_CtrlSetActive(record);
}

int CDmBasinPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return BasinEditChanging(record); }

void CDmBasinPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  m_part.EditChanged(*this, record, [this] { PlaceBasin(); });
}

int CDmBasinPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CDmBasinPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return BasinArrowKey(*this, record); }

CString CDmBasinPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(*this); }

void CDmBasinPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  m_part.Monitor(*this, data, view, dc, p1);
}
