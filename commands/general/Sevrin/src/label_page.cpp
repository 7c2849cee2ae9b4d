/*
 * Connects the host's page callbacks to m_part, which holds the label's settings and input state
 * and answers most events itself. The page adds what the part gets from outside: the profile
 * section for the settings, the current division for the preview, and CreateLabel for a picked
 * point. Initialisation runs from the base page through ReadSettings to the part's controls, and
 * later events work on that state.
 */
#include "label_page.h"

#include "command/current_division.h"
#include "contourlabel/ids.h"

using namespace contourlabel;

IMPLEMENT_DYNAMIC(CElevLabelPage, CElevLabelBasePage)

BEGIN_MESSAGE_MAP(CElevLabelPage, CElevLabelBasePage)
  ON_BN_CLICKED(kOnContour, OnPlacementChange)
  ON_BN_CLICKED(kFree, OnPlacementChange)
  ON_BN_CLICKED(kGap, OnGapChange)
  ON_CBN_SELCHANGE(kFont, OnFontChange)
END_MESSAGE_MAP()

CElevLabelPage::CElevLabelPage(CKCadSheet* sheet, Zentrel* form)
    : CElevLabelBasePage(kDialog, sheet, form), m_part(*this, false) {}

CElevLabelPage::~CElevLabelPage() = default;

void CElevLabelPage::DoDataExchange(CDataExchange* dx) {
  CElevLabelBasePage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CElevLabelPage::OnInitDialog() {
  CElevLabelBasePage::OnInitDialog();  // the elevation edit, then the keys
  // The base's OnInitDialog has already called this class's ReadSettings, so the part holds its
  // settings before its controls are set up.
  m_part.InitControls();
  return TRUE;
}

void CElevLabelPage::ReadSettings() { m_part.ReadSettings(CConditionIni::ProfileSection(GetCmdData())); }

// Uses the same profile section as ReadSettings; the two must stay in step.
void CElevLabelPage::WriteSettings() { m_part.Destroy(CConditionIni::ProfileSection(GetCmdData())); }

BOOL CElevLabelPage::OnKillActive() {
  // The controls are read whatever the base returns, and its result is still the one handed back.
  BOOL result = CElevLabelBasePage::OnKillActive();
  m_part.ControlsToValues();
  return result;
}

void CElevLabelPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) { m_part.OnCtrlSetActive(record); }

int CElevLabelPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return m_part.OnEditChanging(record); }

void CElevLabelPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) { m_part.OnEditChanged(record); }

void CElevLabelPage::OnBormel_PtPicked(BORMEL_PTPICK& record) {
  // The part handles the pick and receives label making as a callback, because CreateLabel needs
  // this page's document and command data.
  m_part.OnPtPicked(record, [this](UMBRELELM* contour, const PT& pick) { CreateLabel(contour, pick); });
}

void CElevLabelPage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) { m_part.OnElmPicked(record); }

int CElevLabelPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return m_part.OnNextFocus(record); }

int CElevLabelPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return m_part.OnArrowKey(record); }

CString CElevLabelPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(); }

void CElevLabelPage::DoMonitor(const KGcsrData&, CKDocView* view, CDC*, const PT& p1, const PT&, int flag) {
  // Asked first, so that no division is opened when there is nothing to preview.
  if (!m_part.WantsPreview()) return;
  KCmdData* cmd = GetCmdData();
  CurrentDivision current(cmd != nullptr ? cmd->GetUMBREL() : nullptr);
  if (!current.IsOpen()) return;
  m_part.DrawPreview(cmd, view, flag, current.Division(), p1);
}

void CElevLabelPage::OnSheetSize(int) {}

void CElevLabelPage::OnPlacementChange() { m_part.OnPlacementChange(); }

void CElevLabelPage::OnGapChange() { m_part.OnGapChange(); }

void CElevLabelPage::OnFontChange() { m_part.OnFontChange(); }
