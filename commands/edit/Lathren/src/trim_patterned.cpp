// Trimming patterned special lines (kind 4). The line's form says what its
// base figure is: forms 1 and 2 a polyline through its points, 3 and 4 the
// arc through its first three points, 5 and 6 the circle through them. The
// picked piece must be of that figure's kind (line, arc, circle); the figure
// is trimmed as a plain one (trim_figures.cpp) and every part keeps the
// line's parameter record, with these side bytes cleared:
//
//   part                                  form   start side   end side
//   polyline, a new end                   2      kept         0
//   polyline, a new start (alone, or the
//   second part of a split)               2      0            kept
//   arc, start cut away                   4      0            kept
//   arc, end cut away / first of a split  4      kept         0
//   arc, second part of a split           any    0            kept
//   circle: the arc left (form 6 to 4,
//   5 to 3)                               any    0            0
//
// Other forms (7 and 8, closed polylines) and other piece kinds are not
// trimmed, without a message.
#include "trim_form.h"

bool ReadSpclnParam(UMBRELELM* elm, UMBRELSPCLN_PARAM* out) {
  auto* line = dynamic_cast<DELM_SPCLN*>(elm);
  if (line == nullptr || out == nullptr) return false;
  (void)line->ElmMode();
  return line->GetParam(out) != 0;
}

bool WriteSpclnParam(UMBRELELM* elm, const UMBRELSPCLN_PARAM& param) {
  auto* line = dynamic_cast<DELM_SPCLN*>(elm);
  if (line == nullptr || !line->SetParam(param)) return false;
  line->ElmMode(param.form & 0xFF);
  return true;
}

int CTrimForm::TrimPatternedLine(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                                 UMBRELELM* elm) {
  UMBRELSPCLN_PARAM param;
  if (!ReadSpclnParam(elm, &param)) return 0;
  const WORD form = param.form;
  if (part.kind == UMBRELPIECE_LINE && (form == 1 || form == 2)) {
    return TrimPatternedPolyline(page, part, division, elm, param);
  }
  if (part.kind == UMBRELPIECE_ARC && (form == 3 || form == 4)) {
    return TrimPatternedArc(page, part, division, elm, param);
  }
  if (part.kind == UMBRELPIECE_CIRCLE && (form == 5 || form == 6)) {
    return TrimPatternedCircle(page, part, division, elm, param);
  }
  return 0;
}

int CTrimForm::TrimPatternedPolyline(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                                     UMBRELELM* elm, const UMBRELSPCLN_PARAM& param) {
  return TrimPolylineParts(page, part, division, elm, &param);
}

int CTrimForm::TrimPatternedArc(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                                UMBRELELM* elm, const UMBRELSPCLN_PARAM& param) {
  return TrimArcParts(page, part, division, elm, &param);
}

int CTrimForm::TrimPatternedCircle(unsigned short page, const UMBRELSELECT_PIECE& part, UMBRELDIVISION* division,
                                   UMBRELELM* elm, const UMBRELSPCLN_PARAM& param) {
  return TrimCircleParts(page, part, division, elm, &param);
}
