// Slope symbols: the workers behind the exports, storing (create mode) or
// previewing what the geometry (slope_geometry.h) gives.
#include <cmath>
#include <optional>

#include "Gorvane/slope.h"
#include "device_lines.h"
#include "line_run.h"
#include "slope_geometry.h"

namespace gorvane {
namespace {

constexpr unsigned short kSlopeKind = 3;
constexpr int kSlopeDrawMode = 0xFF0;

bool Accepted(unsigned short shape, const PT* points, int count, double baseGap, double apexGap) {
  return shape < kSlopeShapeCount && AllFinite(points, count) && std::isfinite(baseGap) && std::isfinite(apexGap);
}

// What both workers hold: the mode, the run of create mode or the device of
// the preview, the shape and the two gaps.
class SlopeWorker {
 public:
  SlopeWorker(CKGcsr* cursor, unsigned short shape, double baseGap, double apexGap)
      : preview_(nullptr, nullptr), shape_(shape), baseGap_(baseGap), apexGap_(apexGap) {
    run_.emplace(cursor, kSlopeKind, kSlopeDrawMode);
  }
  SlopeWorker(CKDocView* view, CDC* dc, unsigned short shape, double baseGap, double apexGap)
      : marking_(true), preview_(view, dc), shape_(shape), baseGap_(baseGap), apexGap_(apexGap) {}

  // Set up: bound to the drawing, or in the preview a view and a context.
  bool Ready() const { return marking_ ? preview_.Ready() : run_->Bound(); }
  // The create mode's result, 1 in the preview.
  int Result() const { return marking_ ? 1 : run_->Result(); }

 protected:
  void AddSlopeLine(const LN& line) {
    if (_f_iszero(_f_length(line.sp, line.ep))) return;
    if (marking_) {
      preview_.Draw(line.sp, line.ep);
    } else {
      run_->AddLine(line);
    }
  }

  bool marking_ = false;
  std::optional<LineRun> run_;
  DeviceLines preview_;
  unsigned short shape_;
  double baseGap_;
  double apexGap_;
};

// One symbol in the triangle of three points.
class SlopeMarkMaker : public SlopeWorker {
 public:
  using SlopeWorker::SlopeWorker;

  void DrawSymbol(const PT* points) {
    if (!Ready()) return;
    SymbolLines(shape_, points, baseGap_, apexGap_, [this](const LN& line) { AddSlopeLine(line); });
  }
};

// A row of symbols between two lines.
class SlopeMarksMaker : public SlopeWorker {
 public:
  using SlopeWorker::SlopeWorker;

  void DrawRow(const PT* points, unsigned short count, short angle) {
    if (!Ready()) return;
    RowLines(shape_, points, count, angle, baseGap_, apexGap_, [this](const LN& line) { AddSlopeLine(line); });
  }
};

}  // namespace
}  // namespace gorvane

using gorvane::Accepted;
using gorvane::SlopeMarkMaker;
using gorvane::SlopeMarksMaker;

int MakeNr1(CKGcsr* gcsr, unsigned short shape, PT* points, double baseGap, double apexGap) {
  if (!Accepted(shape, points, 3, baseGap, apexGap)) return 0;
  try {
    SlopeMarkMaker maker(gcsr, shape, baseGap, apexGap);
    maker.DrawSymbol(points);
    return maker.Result();
  } catch (...) {
    return 0;
  }
}

int MakeNr1Mark(CKDocView* view, CDC* dc, unsigned short shape, PT* points, double baseGap, double apexGap) {
  if (!Accepted(shape, points, 3, baseGap, apexGap)) return 1;
  try {
    SlopeMarkMaker(view, dc, shape, baseGap, apexGap).DrawSymbol(points);
  } catch (...) {
  }
  return 1;
}

int MakeNrs(CKGcsr* gcsr, unsigned short shape, PT* points, unsigned short count, short angle, double baseGap,
            double apexGap) {
  if (!Accepted(shape, points, 4, baseGap, apexGap)) return 0;
  try {
    SlopeMarksMaker maker(gcsr, shape, baseGap, apexGap);
    maker.DrawRow(points, count, angle);
    return maker.Result();
  } catch (...) {
    return 0;
  }
}

int MakeNrsMark(CKDocView* view, CDC* dc, unsigned short shape, PT* points, unsigned short count, short angle,
                double baseGap, double apexGap) {
  if (!Accepted(shape, points, 4, baseGap, apexGap)) return 1;
  try {
    SlopeMarksMaker(view, dc, shape, baseGap, apexGap).DrawRow(points, count, angle);
  } catch (...) {
  }
  return 1;
}

unsigned short GetNrsNum(PT* points) {
  try {
    return gorvane::AutomaticCount(points);
  } catch (...) {
    return 0;
  }
}
