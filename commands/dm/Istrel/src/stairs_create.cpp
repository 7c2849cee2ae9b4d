// The stairs' frame and steps from the present input, and the creating run.
#include <algorithm>

#include "dmcommand/dm_create.h"
#include "stairs_page.h"

using namespace istrel;

// Turns the page's input into the lines of the stairs and creates them as a group. CreateStairs
// has ReadFrame collect the points, sizes and sides, and turns down degenerate input before the
// run starts. Inside the run the ticked sides come first, then the steps StepsOf works out from
// the same frame. A failed read returns false and may leave the frame partly filled.
bool CStairsPage::ReadFrame(StairsFrame& frame) {
  if (ReadStartPoint(frame.p1) == 0 || ReadDirectionPoint(frame.p2) == 0 || ReadAreaPoint(frame.p3) == 0 ||
      GetSizeAlong(frame.along) == 0 || GetSizeAcross(frame.across) == 0) {
    return false;
  }
  LN* s = frame.sides;
  return FrameFromSizes(frame.p1, frame.p2, frame.p3, frame.along, frame.across, s[0], s[1], s[2], s[3],
                        frame.isLeft);
}

bool CStairsPage::StepsOf(const StairsFrame& frame, std::vector<StairsLine>& lines) const {
  const LN& top = frame.sides[3];
  int kind = m_TypeButton.GetKind();
  int typed = 0;
  if (GetStepCount(typed) == 0) return false;
  if (Checked(kEven)) {
    lines = EvenSteps(top, frame.across, frame.along, typed, kind, frame.isLeft);
  } else {
    int fitting = 0;
    double width = 0.0;
    if (CalcStepCount(fitting, width) == 0) return false;
    // The typed count is an upper limit here: with 12 steps fitting, a typed 20 gives 12 and a
    // typed 5 gives 5.
    lines = CentredSteps(top, frame.across, frame.along, width, std::min(fitting, typed), kind, frame.isLeft);
  }
  if (kind == 2) {
    for (const LN& l : StairsArrow(top, frame.across, frame.along, frame.isLeft)) lines.push_back({l, StairsPart::Arrow});
  }
  return true;
}

int CStairsPage::CreateStairs() {
  StairsFrame frame;
  if (!ReadFrame(frame)) return 0;
  // Coinciding points and a frame without size make no stairs.
  if (_f_iszero(_f_length(frame.p1, frame.p2)) || _f_iszero(_f_length(frame.p1, frame.p3)) ||
      _f_iszero(_f_length(frame.p2, frame.p3)) || _f_iszero(frame.along) || _f_iszero(frame.across)) {
    return 0;
  }
  return DmCreateGroup(GetCmdData(), GetDocument(), *GetCodeListFlag(), [&](DmRun& run) {
    bool drawn[4];
    // The boxes are in the order of frame.sides, so index 2 pairs kBottom with L2.
    for (int i = 0; i < 4; ++i) drawn[i] = Checked(kSideBoxOf[i]);
    CDMElementRec record;
    DmFillRecord(record, *GetCodeList(), 0, 0);
    for (int i = 0; i < 4; ++i) {
      if (drawn[i]) DmCreateLine(*run.dm, record, frame.sides[i], run.toDivision);
    }
    // The sides must be created before this call, because the same record is switched from entry 0
    // to entry 1 for the steps.
    DmSetRecordEntry(record, *GetCodeList(), 1, 0);
    std::vector<StairsLine> lines;
    if (!StepsOf(frame, lines)) return;
    for (const StairsLine& l : lines) DmCreateLine(*run.dm, record, l.line, run.toDivision);
  });
}
