/*
 * Takes figures in the pattern frame, clips them to the polygon, maps the pieces to the page and
 * hands them to the Make_Hat output members. The mode decides the form: half circles stay arcs in
 * mode 0 and become chords in modes 1 and 2, while mode 3 outputs nothing.
 */
#include "hatch_run.h"

#include <cmath>
#include <new>

namespace gorvane {

std::int64_t CellEstimate(double a, double b) {
  const double cells = std::trunc(a) * std::trunc(b);
  // The negated test also catches NaN, which must not reach the integer cast.
  if (!(cells > 0.0)) return 0;
  return cells >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(cells);
}

HatchRun::HatchRun(Make_Hat& hat, const POLY& polygon, const MTRX& inverse, std::int64_t cells, const char* text)
    : hat_(hat), polygon_(polygon), inverse_(inverse), text_(text) {
  if (hat.m_nMode != 0 || cells <= kDialogCells) return;
  dialog_ = new (std::nothrow) HatchProgressDlg(nullptr);
  if (dialog_ == nullptr) return;
  dialog_->Create();
  dialog_->SetRange(0, cells);
}

HatchRun::~HatchRun() { delete dialog_; }

bool HatchRun::StepColumn() {
  if (dialog_ == nullptr || dialog_->Step(text_, 1) == 0) return false;
  // Recorded in the dialog so that Stopped() ends the later loops too.
  dialog_->Stop();
  return true;
}

void HatchRun::Line(const PT& a, const PT& b) {
  if (hat_.m_nMode == 3) return;
  ClipLineToPolygon(LN(a, b), polygon_, lines_);
  for (LN piece : lines_) {
    piece *= inverse_;
    hat_.AppendLn(piece);
  }
}

void HatchRun::HalfCircle(const PT& s, const PT& m, const PT& e) {
  const ARC3 arc(s, m, e);
  switch (hat_.m_nMode) {
    case 0:
      ClipArcToPolygon(arc, polygon_, arcs_);
      for (ARCP piece : arcs_) {
        const PT ps = piece.sp(), pe = piece.ep();
        if (std::fabs(ps.x - pe.x) + std::fabs(ps.y - pe.y) <= 1e-5) continue;
        piece *= inverse_;
        hat_.AppendArc(ARC(piece));
      }
      break;
    case 1:
    case 2: {
      LN chords[6];
      ArcToChords(arc, chords);
      // Each chord is clipped on its own through Line, which overwrites lines_.
      for (const LN& chord : chords) Line(chord.sp, chord.ep);
      break;
    }
    default:
      break;
  }
}

void HatchRun::Dot(const PT& p) {
  if (hat_.m_nMode == 3 || !polygon_.IsInside(p.x, p.y)) return;
  PT page = p;
  page *= inverse_;
  hat_.AppendPnt(page);
}

}  // namespace gorvane
