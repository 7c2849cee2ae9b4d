/*
 * Joins the dialog's messages and the framework's hooks to the page part that holds the controls.
 * On opening, the base class fills m_settings through ReadSettings and Init then loads the
 * controls from it; on writing, the shape comes from the controls and m_settings is not used.
 * EditChanged receives CreateBasin as a callback, so the part decides when a box is placed.
 */
#include "basin_page.h"

#include "basin/handlers.h"
#include "basin/ids.h"
#include "basin/settings.h"

IMPLEMENT_DYNAMIC(CBasinPage, CGeneralPage)

BEGIN_MESSAGE_MAP(CBasinPage, CGeneralPage)
  ON_CBN_SELCHANGE(basin::kReference, OnReferenceChange)
  ON_CONTROL_RANGE(DABN_SELCHANGE, 0, 0xFFFF, OnTypeChange)
END_MESSAGE_MAP()

CBasinPage::CBasinPage(CKCadSheet* sheet, Zentrel* form) : CGeneralPage(basin::kDialog, sheet, form) {
  BasinPagePart::AddCtxHelps(*this);
}

CBasinPage::~CBasinPage() = default;

void CBasinPage::DoDataExchange(CDataExchange* dx) {
  CGeneralPage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CBasinPage::OnInitDialog() {
  CGeneralPage::OnInitDialog();  // reads the settings
  m_part.Init(*this, m_settings);
  return TRUE;
}

void CBasinPage::ReadSettings() { m_settings = ReadBasinSettings(CConditionIni::ProfileSection(GetCmdData())); }

void CBasinPage::WriteSettings() { WriteBasinSettings(CConditionIni::ProfileSection(GetCmdData()), m_part.Shape()); }

// The leading :: is needed: inside the class the member of the same name hides the free function.
void CBasinPage::MakeBasinLines(std::vector<LN>& lines, const PT& r) const {
  ::MakeBasinLines(lines, m_part.Shape(), r);
}

void CBasinPage::OnReferenceChange() { BasinTypeChange(*this); }

void CBasinPage::OnTypeChange(UINT) { BasinTypeChange(*this); }

void CBasinPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) {
  // True means the part has redirected the activation, and the base class must then not handle it
  // as well.
  if (m_part.RedirectSetActive(*this, record)) return;
  CGeneralPage::OnBormel_CtrlSetActive(record);
}

int CBasinPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return BasinEditChanging(record); }

void CBasinPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) {
  m_part.EditChanged(*this, record, [this] { CreateBasin(); });
}

int CBasinPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return FixEditOnNextFocus(*this, record); }

int CBasinPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return BasinArrowKey(*this, record); }

CString CBasinPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(*this); }

void CBasinPage::DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT&, int) {
  m_part.Monitor(*this, data, view, dc, p1);
}
