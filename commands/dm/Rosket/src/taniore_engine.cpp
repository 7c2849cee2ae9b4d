/*
 * Turns the entered lines into contours, and on request stores the lines too. GenerateContours
 * leads: ValidateLines finds the elevation range and rejects unusable input, MakeLevelLists gives
 * the pitch classes their levels, and inside one creating run ContourMaker takes level after
 * level, joining the points from LevelCrossings into a curve. The check has to come first, because
 * the level numbers are computed by dividing by the pitch without a test of their own. Crossings
 * are found in page coordinates and converted to division coordinates when the curve is built.
 */
#include "taniore_engine.h"

#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "Bormel/functions.h"
#include "Umbrel/extdata.h"
#include "Wendor/curve.h"
#include "Wendor/number.h"
#include "dmcommand/dm_create.h"
#include "mfc/msgbox.h"

IMPLEMENT_DYNAMIC(CTanioreLine, CObject)

CTanioreLine::CTanioreLine() = default;
CTanioreLine::~CTanioreLine() = default;

namespace rosket {

namespace {

// Bit 31 of a valley/ridge polyline's flag word (byte 16 of its record).
constexpr DWORD kValleyRidgeLine = 0x80000000u;
constexpr double kNoValue = -99999.9;
// Level numbers stay well inside the int range.
constexpr double kLevelNumberLimit = 2147483000.0;

const CTanioreLine* LineAt(const CPtrArray& lines, INT_PTR i) {
  return static_cast<const CTanioreLine*>(lines.GetAt(i));
}

enum class Direction { None, Rising, Falling };

// Scans the lines as the checks do: false when a line is bumpy.
bool ScanLines(const CPtrArray& lines, double* low, double* high) {
  bool first = true;
  double lo = 0.0, hi = 0.0;
  bool smooth = true;
  for (INT_PTR n = 0; n < lines.GetSize() && smooth; ++n) {
    const CTanioreLine* line = LineAt(lines, n);
    if (line == nullptr) continue;
    Direction dir = Direction::None;
    const INT_PTR count = line->m_Points.GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
      double z = line->m_Points.GetData()[i].z;
      if (first && n == 0) {
        lo = hi = z;
        first = false;
      }
      if (!first) {
        if (z < lo) lo = z;
        if (z > hi) hi = z;
      }
      if (i == 0) continue;
      double prev = line->m_Points.GetData()[i - 1].z;
      // Equal neighbours leave the direction as it is: 10, 10, 12, 12, 15 is a rising line, while
      // 10, 12, 11 turns back at its last point and is bumpy.
      if (_f_iszero(prev - z)) continue;
      if (dir == Direction::None) {
        dir = prev < z ? Direction::Rising : Direction::Falling;
      } else if ((dir == Direction::Rising && prev > z) || (dir == Direction::Falling && prev < z)) {
        // The scan ends here for all lines, so *low and *high then cover just the points read so
        // far.
        smooth = false;
        break;
      }
    }
  }
  if (low != nullptr) *low = lo;
  if (high != nullptr) *high = hi;
  return smooth;
}

int Fail(const char* message) {
  AfxMessageBox(message, MB_ICONERROR);
  return 0;
}

// The level numbers of a class: [first, last].
void LevelNumbers(double low, double high, double p, int* first, int* last) {
  *first = _f_round(low / p) - 1;
  *last = _f_round(high / p) + 1;
}

// The contour of one level: a spline through the crossings, in division
// coordinates, created with the record; its level attached. True when it
// stayed in the drawing.
class ContourMaker {
 public:
  ContourMaker(DmRun& run, const ContourSettings& settings) : run_(run), settings_(settings) {}

  bool Level(const CPtrArray& lines, double level, int k) {
    crossings_.clear();
    LevelCrossings(lines, level, crossings_);
    if (crossings_.size() < 2) return false;
    Spline spline(static_cast<int>(crossings_.size()) + 1);
    for (const PT& p : crossings_) spline.Add(p);
    spline *= run_.toDivision;
    CDMElementRec record;
    DmFillRecord(record, *settings_.codeList, k, 0);
    ULONG number = settings_.splitSw != 0 ? Polyline(spline, record) : SplineElement(spline, record);
    return Finish(number, level);
  }

 private:
  ULONG SplineElement(const Spline& spline, CDMElementRec& record) {
    Spline copy(spline);
    return run_.dm->CreateSpl(&record, copy, 0);
  }

  ULONG Polyline(const Spline& spline, CDMElementRec& record) {
    Spline copy(spline);
    DmSplCurveSplitAuto(&copy, settings_.splitPrm);
    POLY poly;
    if (copy.GetCurve(&poly) == 0 || poly.GetNo() <= 1) return UMBREL_NONE;
    return run_.dm->CreatePoly(&record, poly, 0, kNoValue, kNoValue, kNoValue, kNoValue);
  }

  // Attaches the level and draws the new element; an element whose level
  // does not attach is removed again and not drawn.
  bool Finish(ULONG number, double level) {
    if (number == UMBREL_NONE) return false;
    MTRX matrix;
    std::unique_ptr<UMBRELELM> element(Bormel_CreateElm(run_.drawing, number, &matrix));
    if (element == nullptr) return false;
    UmbrelExtContData value;
    value.value = level;
    value.flag = 0;
    if (AppendExtData(run_.drawing, element.get(), 0, 9, 3, &value, 0) == UMBREL_NONE) {
      element->Remove();
      return false;
    }
    KCmdDraw_SingleElm request(run_.division, element.get(), 0, 0, 0);
    run_.cmd->DrawData(request, run_.page, 0x100, 1, 1);
    return true;
  }

  DmRun& run_;
  const ContourSettings& settings_;
  std::vector<PT> crossings_;
};

int DrawValleyRidgeLines(DmRun& run, const CPtrArray& lines) {
  int stored = 0;
  for (INT_PTR n = 0; n < lines.GetSize(); ++n) {
    const CTanioreLine* line = LineAt(lines, n);
    if (line == nullptr || line->m_Points.GetSize() < 2) continue;
    POLY poly(line->m_Points.GetData(), static_cast<int>(line->m_Points.GetSize()));
    poly *= run.toDivision;
    DELM_PLN element(run.drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
    element.SetPoly(0, poly);
    element.ElmMode(0);
    // Set before Append, so that the element goes into the division with its mark.
    if (element.GetRec() != nullptr) element.GetRec()->flags |= kValleyRidgeLine;
    if (run.division->Append(&element, -1) == UMBREL_NONE) continue;
    KCmdDraw_SingleElm request(run.division, &element, 0, 0, 0);
    run.cmd->DrawData(request, run.page, 0x100, 1, 1);
    ++stored;
  }
  return stored;
}

}  // namespace

int CheckLinePoints(const CPtrArray& lines, double* low, double* high) { return ScanLines(lines, low, high) ? 1 : 0; }

int GetLastActivePitch(const ContaPitchJkn& pitch, double* out) {
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    if (pitch.m_nSw[k] == 0) continue;
    if (out != nullptr) *out = pitch.m_dPitch[k];
    any = true;
  }
  return any ? 1 : 0;
}

int ValidateLines(const CPtrArray& lines, const ContaPitchJkn& pitch, double* low, double* high) {
  double lo = 0.0, hi = 0.0;
  bool smooth = ScanLines(lines, &lo, &hi);
  if (low != nullptr) *low = lo;
  if (high != nullptr) *high = hi;
  if (!smooth) return Fail(kMsgBumpy);
  int withPoints = 0;
  for (INT_PTR n = 0; n < lines.GetSize(); ++n) {
    const CTanioreLine* line = LineAt(lines, n);
    if (line != nullptr && line->m_Points.GetSize() > 0) ++withPoints;
  }
  if (withPoints < 3) return Fail(kMsgTooFew);
  if (_f_iszero(hi - lo)) return Fail(kMsgFlat);
  double last = 0.0;
  if (!GetLastActivePitch(pitch, &last)) return Fail(kMsgAllOff);
  for (int k = 0; k < 4; ++k) {
    if (pitch.m_nSw[k] == 0) continue;
    double p = pitch.m_dPitch[k];
    // This test must precede the divisions by p; the negated comparison also rejects a NaN pitch.
    if (!(p > 0.0) || !std::isfinite(p)) return Fail(kMsgLimit);
    if (_f_round((hi - lo) / p) > kLevelLimit) return Fail(kMsgLimit);
    // A small range can still have huge level numbers: elevations near 3000000 with a pitch of
    // 0.001 give numbers near 3000000000, beyond int. The limit also leaves room for the 1 that
    // LevelNumbers adds or subtracts.
    if (!(std::fabs(lo / p) < kLevelNumberLimit) || !(std::fabs(hi / p) < kLevelNumberLimit)) return Fail(kMsgLimit);
  }
  return 1;
}

int InterpolateLevelPoint(const PT& p1, const PT& p2, const double& z1, const double& z2, const double& level,
                          PT* out) {
  if (out == nullptr) return 0;
  // The ends are tested first, within the tolerance of _f_iszero, so a flat segment lying on the
  // level returns p1 and never reaches a division.
  if (_f_iszero(z1 - level)) {
    *out = p1;
    return 1;
  }
  if (_f_iszero(z2 - level)) {
    *out = p2;
    return 1;
  }
  if (z1 < level && level < z2) {
    // With z1 = 10, z2 = 20 and level 14, t is 0.4 and the point lies 40 percent of the way from
    // p1 to p2.
    double t = (level - z1) / (z2 - z1);
    out->x = p1.x + t * (p2.x - p1.x);
    out->y = p1.y + t * (p2.y - p1.y);
    return 1;
  }
  if (z2 < level && level < z1) {
    // A falling segment is measured from its lower end p2, so a segment gives the same crossing
    // whichever way the line was entered.
    double t = (level - z2) / (z1 - z2);
    out->x = p2.x + t * (p1.x - p2.x);
    out->y = p2.y + t * (p1.y - p2.y);
    return 1;
  }
  return 0;
}

int IsNewLevel(const LevelList& list, double level) {
  for (double v : list) {
    // Equality is tested before the early exit, so a stored value a hair above the level still
    // counts as the same. The exit relies on the list ascending.
    if (_f_iszero(v - level)) return 0;
    if (v > level) return 1;
  }
  return 1;
}

void MakeLevelLists(const ContaPitchJkn& pitch, double low, double high, LevelList lists[4]) {
  for (int k = 0; k < 4; ++k) {
    lists[k].clear();
    if (pitch.m_nSw[k] == 0) continue;
    double p = pitch.m_dPitch[k];
    int first = 0, last = 0;
    // For low 12, high 47 and pitch 10 the numbers run from 0 to 6, giving levels 0 to 60. Those
    // outside the range cross no line and end up without a contour.
    LevelNumbers(low, high, p, &first, &last);
    for (int m = first; m <= last; ++m) {
      // Multiplying instead of adding up p keeps rounding errors from growing along the list, so
      // equal levels of two classes still match.
      double level = m * p;
      bool fresh = true;
      // For the same range, with class 1 at pitch 10 and class 2 at 5, the second keeps 5, 15, 25,
      // 35 and 45. A switched-off class has an empty list and blocks nothing.
      for (int lower = 0; lower < k && fresh; ++lower) fresh = IsNewLevel(lists[lower], level) != 0;
      if (fresh) lists[k].push_back(level);
    }
  }
}

// Appends without clearing, so the caller empties `out` first. The contour runs through the points
// in this order, so its course follows the order in which the lines were entered, not their
// position.
void LevelCrossings(const CPtrArray& lines, double level, std::vector<PT>& out) {
  for (INT_PTR n = 0; n < lines.GetSize(); ++n) {
    const CTanioreLine* line = LineAt(lines, n);
    if (line == nullptr || line->m_Points.GetSize() < 2) continue;
    const PT* pts = line->m_Points.GetData();
    for (INT_PTR j = 1; j < line->m_Points.GetSize(); ++j) {
      PT q(1e-16, 1e-16, 1e-16);
      if (!InterpolateLevelPoint(pts[j - 1], pts[j], pts[j - 1].z, pts[j].z, level, &q)) continue;
      // A point exactly on the level belongs to two segments: for elevations 10, 20, 30 and level
      // 20 both return the middle point, and the second copy is dropped here.
      if (!out.empty() && _f_iszero(_f_length(out.back(), q))) continue;
      out.push_back(q);
    }
  }
}

Generation GenerateContours(KCmdData* cmd, CKDocument* document, const CPtrArray& lines,
                            const ContaPitchJkn& pitch, const ContourSettings& settings, double* low,
                            double* high) {
  Generation result;
  double lo = 0.0, hi = 0.0;
  int valid = ValidateLines(lines, pitch, &lo, &hi);
  if (low != nullptr) *low = lo;
  if (high != nullptr) *high = hi;
  if (!valid || settings.codeList == nullptr) return result;
  LevelList levels[4];
  MakeLevelLists(pitch, lo, hi, levels);
  bool ran = false;
  int stored = 0;
  int carried = DmCreateSingle(cmd, document, nullptr, [&](DmRun& run) {
    ran = true;
    ContourMaker maker(run, settings);
    for (int k = 0; k < 4; ++k) {
      for (double level : levels[k]) {
        // Class index 0 uses code-list entry 1, hence the shift by one. A level without a contour
        // is not counted and does not stop the rest.
        if (maker.Level(lines, level, k + 1)) ++stored;
      }
    }
    if (settings.drawLines) stored += DrawValleyRidgeLines(run, lines);
  });
  // Leaving here skips the title and DocUpdate; past this point done is 1 even when nothing was
  // stored.
  if (carried == 0 || !ran) return result;
  document->SetUndoTitle(cmd->GetProName());
  cmd->DocUpdate();
  result.done = 1;
  result.stored = stored;
  return result;
}

}  // namespace rosket
