// Placing a box: the cut of what it covers and its line elements.
#include "basin/cut_filter.h"
#include "basin_page.h"

// Placing stops before any undo block is opened when the part has no usable point.
int CBasinPage::CreateBasin() {
  PT r;
  if (!m_part.PlacementPoint(&r)) return 0;
  return RunGeneratedGroup(GetCmdData(), GetDocument(), GetZentrel(),
                           [&](GeneratedRun& run) { BuildBasin(run, r); });
}

void CBasinPage::BuildBasin(const GeneratedRun& run, const PT& r) {
  std::vector<LN> lines;
  MakeBasinLines(lines, r);
  // The cut runs before the lines are appended, so the box's own lines are not there for it to
  // select. Three lines or fewer skip it.
  if (lines.size() > 3) CutInsideOutline(run.drawing, BasinCutOutline(lines));
  for (const LN& line : lines) AddBasinLine(run, line);
}

int CBasinPage::CutInsideOutline(UMBREL* drawing, const POLY& outline) {
  CKGcsr* cursor = GetGcsr();
  // Without a cursor or a cursor function param stays null, and the cut is requested all the same.
  UMBRELSELECT_PARAM* param =
      cursor != nullptr && cursor->GetGcsrFunc() != nullptr ? cursor->GetGcsrFunc()->GetSelectParam() : nullptr;
  return BasinCutByOutline(drawing, GetDocument(), param, outline, kCutMode);
}

void CBasinPage::AddBasinLine(const GeneratedRun& run, const LN& line) { run.AppendLine(line, kLineKind); }
