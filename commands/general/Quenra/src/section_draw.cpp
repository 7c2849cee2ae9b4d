// Drawing a cross-section: its elements in one generated group.
#include <memory>

#include "command/shared_geometry.h"
#include "crosssection/texts.h"
#include "section_page.h"

int CCrossSectionPage::Draw() {
  PT p;
  // Without a placement point it returns before the run, so no undo block is opened.
  if (!m_part.PlacementPoint(&p)) return 0;
  return RunGeneratedGroup(GetCmdData(), GetDocument(), GetZentrel(),
                           [&](GeneratedRun& run) { BuildCrossSection(run, p); });
}

void CCrossSectionPage::BuildCrossSection(const GeneratedRun& run, const PT& p) {
  if (run.division == nullptr) return;
  CrossSectionSink sink;
  // Ground lines are the one part that comes as a polyline, so the part is not looked at.
  sink.polyline = [&](CrossSectionPart, const POLY& points) { run.AppendPolyline(points, kGroundLineKind); };
  sink.line = [&](CrossSectionPart part, const LN& line) {
    run.AppendLine(line, part == CrossSectionPart::DlLine ? kDlLineKind : kCentreLineKind);
  };
  sink.text = [&](CrossSectionPart part, const PT& origin, const char* text, double height, WORD font,
                  BYTE reference) {
    // The element is owned here and freed on return. It is built in page coordinates, so it must
    // be mapped before the append.
    std::unique_ptr<DELM_STR> element = NewCrossSectionText(run.drawing, origin, text, height, font, reference);
    if (element == nullptr) return;
    *element *= run.toDivision;
    run.Append(*element, part == CrossSectionPart::Name ? kNameKind : kDlValueKind);
  };
  // The division's matrix supplies the horizontal and vertical scales.
  m_part.MakeParts(p, GetDivisionMtrx(run.division->GetRec(), 1), sink);
}
