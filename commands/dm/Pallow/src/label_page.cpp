/*
 * Connects the label page's window events to m_part, which holds the input values and handles the
 * picking, focus and preview logic. Controls and profile settings are loaded through the part, and
 * edits, clicks and picks are then forwarded to it. When a pick completes, the part calls back
 * with a contour and a point, and the page creates the DM element from them. The base page runs
 * first wherever both it and the part have work to do.
 */
#include "label_page.h"

#include "dmcommand/dm_create.h"
#include "pallow_ids.h"

using namespace contourlabel;

namespace {

DmPageSetup LabelPageSetup() {
  DmPageSetup setup;
  setup.modeButton = 0;
  setup.codeListButton = kCodeListButton;
  setup.codeListMenu = pallow::kCodeListMenu;
  setup.kubunMenu = pallow::kKubunMenu;
  setup.redrawOnDestroy = false;
  return setup;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDmElevLabelPage, CDmElevLabelBasePage)

BEGIN_MESSAGE_MAP(CDmElevLabelPage, CDmElevLabelBasePage)
  ON_BN_CLICKED(kOnContour, OnPlacementChange)
  ON_BN_CLICKED(kFree, OnPlacementChange)
  ON_BN_CLICKED(kGap, OnGapChange)
  ON_CBN_SELCHANGE(kFont, OnFontChange)
END_MESSAGE_MAP()

CDmElevLabelPage::CDmElevLabelPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag)
    : CDmElevLabelBasePage(kDialog, sheet, codeList, codeListFlag, LabelPageSetup()), m_part(*this, true) {}

CDmElevLabelPage::~CDmElevLabelPage() = default;

void CDmElevLabelPage::DoDataExchange(CDataExchange* dx) {
  CDmElevLabelBasePage::DoDataExchange(dx);
  m_part.Exchange(dx);
}

BOOL CDmElevLabelPage::OnInitDialog() {
  CDmElevLabelBasePage::OnInitDialog();  // the elevation edit, then the keys
  m_part.InitControls();
  return TRUE;
}

void CDmElevLabelPage::ReadSettings() { m_part.ReadSettings(CConditionIni::ProfileSection(GetCmdData())); }

// Passes the same profile section as ReadSettings, so both work on one set of stored values.
void CDmElevLabelPage::WriteSettings() { m_part.Destroy(CConditionIni::ProfileSection(GetCmdData())); }

BOOL CDmElevLabelPage::OnKillActive() {
  BOOL result = CDmElevLabelBasePage::OnKillActive();
  // Runs whatever the base page answered, so the part's values follow the controls even if leaving
  // the page is refused.
  m_part.ControlsToValues();
  return result;
}

void CDmElevLabelPage::OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) { m_part.OnCtrlSetActive(record); }

int CDmElevLabelPage::OnBormel_EditChanging(BORMEL_EDITCHANGE& record) { return m_part.OnEditChanging(record); }

void CDmElevLabelPage::OnBormel_EditChanged(BORMEL_EDITCHANGE& record) { m_part.OnEditChanged(record); }

void CDmElevLabelPage::OnBormel_PtPicked(BORMEL_PTPICK& record) {
  // The part decides when a contour and point are ready and only then calls back; the creation
  // result is dropped here.
  m_part.OnPtPicked(record, [this](UMBRELELM* contour, const PT& pick) { CreateElevationLabel(contour, pick); });
}

void CDmElevLabelPage::OnBormel_ElmPicked(BORMEL_ELMPICK& record) { m_part.OnElmPicked(record); }

int CDmElevLabelPage::OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) { return m_part.OnNextFocus(record); }

int CDmElevLabelPage::OnBormel_ArrowKey(BORMEL_ARROWKEY& record) { return m_part.OnArrowKey(record); }

CString CDmElevLabelPage::GetPromptText(const KGcsrData&, CKDocView*) { return m_part.Prompt(); }

void CDmElevLabelPage::DoMonitor(const KGcsrData&, CKDocView* view, CDC*, const PT& p1, const PT&, int flag) {
  // Tested first, so no division is looked up for cursor moves that need no preview.
  if (!m_part.WantsPreview()) return;
  KCmdData* cmd = GetCmdData();
  // Without a command the division is built from a null drawing, and the IsOpen test must pass
  // before Division() or cmd is used.
  DmCurrentDivision current(cmd != nullptr ? cmd->GetUMBREL() : nullptr);
  if (!current.IsOpen()) return;
  m_part.DrawPreview(cmd, view, flag, current.Division(), p1);
}

void CDmElevLabelPage::OnSheetSize(int) {}

void CDmElevLabelPage::OnCodeList() {
  CDmElevLabelBasePage::OnCodeList();
  SetActiveCtrl(m_part.PickField());
  // Must follow the base call, because the style is looked up from entry values the code-list
  // dialog may have changed.
  ApplyCodeRecordStyle();
}

void CDmElevLabelPage::OnPlacementChange() { m_part.OnPlacementChange(); }

void CDmElevLabelPage::OnGapChange() { m_part.OnGapChange(); }

void CDmElevLabelPage::OnFontChange() { m_part.OnFontChange(); }
