// Drawing a cross-section: its DM elements in one group, and its preview.
#include <string>

#include "command/shared_geometry.h"
#include "crosssection/rubber.h"
#include "crosssection/texts.h"
#include "section_page.h"
#include "section_sheet.h"

using namespace nerith;

int CDmCrossSectionPage::CreateCrossSection() {
  PT p(1e-16, 1e-16, 1e-16);
  if (m_pPlace == nullptr || m_pPlace->GetXY(p, 0) == 0) return 0;
  int* flag = GetCodeListFlag();
  return DmCreateGroup(GetCmdData(), GetDocument(), flag != nullptr ? *flag : 1,
                       [&](DmRun& run) { CreateCrossSectionElements(run, p); });
}

void CDmCrossSectionPage::CreateText(const DmRun& run, CDMElementRec& record, const PT& origin, const char* text,
                                     double height, WORD font, BYTE reference) {
  std::unique_ptr<DELM_STR> element = NewCrossSectionText(run.drawing, origin, text, height, font, reference);
  if (element == nullptr) return;
  *element *= run.toDivision;
  run.dm->CreateElm(&record, element.get(), 3);
}

void CDmCrossSectionPage::CreateCrossSectionElements(const DmRun& run, const PT& p) {
  if (run.dm == nullptr || run.division == nullptr || GetCodeList() == nullptr) return;
  CrossSectionGeometry g;
  MTRX stored = GetDivisionMtrx(run.division->GetRec(), 1);
  if (!BuildCrossSectionGeometry(GetInput(p), CrossSectionScalesOf(stored), &g)) return;
  const DmCodeList& list = *GetCodeList();
  const CrossSectionSettings& s = m_settings;
  DMDrawing& dm = *run.dm;

  CDMElementRec record;
  DmFillRecord(record, list, kGroundLineEntry, 0);
  for (const std::vector<LN>* side : {&g.left, &g.right}) {
    if (!side->empty()) DmCreatePolyline(dm, record, CrossSectionGroundPoints(*side), run.toDivision);
  }
  DmSetRecordEntry(record, list, kDlLineEntry, 0);
  if (s.dlLineOn != 0) DmCreateLine(dm, record, g.dlLine, run.toDivision);
  DmSetRecordEntry(record, list, kCentreLineEntry, 0);
  if (s.centreLineOn != 0) DmCreateLine(dm, record, g.centreLine, run.toDivision);

  DmSetRecordEntry(record, list, kNameEntry, 3);
  CString name;
  if (m_pName != nullptr) m_pName->GetStr(&name);
  CreateText(run, record, g.nameOrigin, name, s.nameHeight, s.nameFont, crosssection::kNameReference);
  DmSetRecordEntry(record, list, kDlValueEntry, 3);
  double dl = 0.0;
  if (m_pDl != nullptr) m_pDl->GetLength(&dl, 1);
  std::string value = CrossSectionDlText(dl);
  if (s.dlKind == 2 || s.dlKind == 3) {
    CreateText(run, record, g.rightDlOrigin, value.c_str(), s.dlTextHeight, s.dlFont,
               crosssection::kRightDlReference);
  }
  if (s.dlKind == 1 || s.dlKind == 3) {
    CreateText(run, record, g.leftDlOrigin, value.c_str(), s.dlTextHeight, s.dlFont, crosssection::kLeftDlReference);
  }
}

void CDmCrossSectionPage::DrawCrossSectionPreview(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& cursor) {
  CKCadXYSuite* suite = FindXYSuite(GetActiveCtrlID());
  if (suite == nullptr || suite->GetInpMode() != 1) return;
  KCmdData* cmd = GetCmdData();
  DmCurrentDivision current(cmd != nullptr ? cmd->GetUMBREL() : nullptr);
  if (!current.IsOpen()) return;
  CrossSectionGeometry g;
  MTRX stored = GetDivisionMtrx(current.Division()->GetRec(), 1);
  if (!BuildCrossSectionGeometry(GetInput(cursor), CrossSectionScalesOf(stored), &g)) return;
  DrawCrossSectionRubber(dc, data, view, g, m_settings.dlLineOn != 0, m_settings.centreLineOn != 0);
}
