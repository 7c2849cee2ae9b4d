// Drawing a cross-section: its DM elements in one group.
#include "command/shared_geometry.h"
#include "crosssection/texts.h"
#include "section_page.h"
#include "section_sheet.h"

using namespace nerith;

namespace {

// DlValue leaves the switch by break, so it and a value outside the enumerators both end at
// kDlValueEntry.
int EntryOf(CrossSectionPart part) {
  switch (part) {
    case CrossSectionPart::GroundLine: return kGroundLineEntry;
    case CrossSectionPart::DlLine: return kDlLineEntry;
    case CrossSectionPart::CentreLine: return kCentreLineEntry;
    case CrossSectionPart::Name: return kNameEntry;
    case CrossSectionPart::DlValue: break;
  }
  return kDlValueEntry;
}

}  // namespace

int CDmCrossSectionPage::CreateCrossSection() {
  PT p;
  if (!m_part.PlacementPoint(&p)) return 0;
  // Without a code-list switch the run is given 1.
  int* flag = GetCodeListFlag();
  return DmCreateGroup(GetCmdData(), GetDocument(), flag != nullptr ? *flag : 1,
                       [&](DmRun& run) { CreateCrossSectionElements(run, p); });
}

void CDmCrossSectionPage::CreateCrossSectionElements(const DmRun& run, const PT& p) {
  if (run.dm == nullptr || run.division == nullptr || GetCodeList() == nullptr) return;
  const DmCodeList& list = *GetCodeList();
  DMDrawing& dm = *run.dm;
  CDMElementRec record;
  bool first = true;
  // The first element's record takes the classes; later ones change only
  // the entry and type.
  auto entry = [&](CrossSectionPart part, WORD type) {
    (first ? DmFillRecord : DmSetRecordEntry)(record, list, EntryOf(part), type);
    // Cleared after the call, so just one part, whichever MakeParts delivers first, goes through
    // DmFillRecord; the shared record then carries its classes on to the rest.
    first = false;
  };
  // The callbacks hold references to the locals above, so the sink is usable only until this
  // function returns.
  CrossSectionSink sink;
  sink.polyline = [&](CrossSectionPart part, const POLY& points) {
    entry(part, 0);
    DmCreatePolyline(dm, record, points, run.toDivision);
  };
  sink.line = [&](CrossSectionPart part, const LN& line) {
    entry(part, 0);
    DmCreateLine(dm, record, line, run.toDivision);
  };
  sink.text = [&](CrossSectionPart part, const PT& origin, const char* text, double height, WORD font,
                  BYTE reference) {
    // Set even when no text element results below: a null one skips only this part, and a first
    // part lost that way has already left its classes in the record for the next.
    entry(part, 3);
    std::unique_ptr<DELM_STR> element = NewCrossSectionText(run.drawing, origin, text, height, font, reference);
    if (element == nullptr) return;
    *element *= run.toDivision;
    // The type 3 matches the one set in the record; the unique_ptr still owns the element and
    // destroys it when the callback returns.
    dm.CreateElm(&record, element.get(), 3);
  };
  m_part.MakeParts(p, GetDivisionMtrx(run.division->GetRec(), 1), sink);
}
