// What the four hatch patterns share while one of them runs: the polygon
// (with its edge index), the inverse frame matrix, the progress dialog of a
// large storing run, the preview's mark limit and visible area, the output
// of a frame line, half circle or dot through the object's output members,
// and the output of one element into the drawing.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Gorvane/make_hat.h"
#include "Zentrel/zentrel.h"
#include "frame.h"
#include "hatch_clip.h"
#include "hatch_progress.h"

namespace gorvane {

// Above this many estimated cells a storing run shows the progress dialog.
inline constexpr std::int64_t kDialogCells = 40000;
// Above this many marks the preview collects and draws none.
inline constexpr int kMarkLimit = 40000;

// A cell estimate from its two factors, each truncated toward zero, in the
// 64-bit range.
std::int64_t CellEstimate(double a, double b);

// The least index i >= first for which past(i) holds, past being false up to
// some index and true from there on; a very large index when it never holds.
template <class Past>
std::int64_t FirstPast(std::int64_t first, Past past) {
  constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max() / 4;
  if (past(first)) return first;
  std::int64_t lo = first, step = 1, hi = first;
  for (;;) {
    if (step > kFar || lo > kFar) return kFar;
    hi = lo + step;
    if (past(hi)) break;
    lo = hi;
    step *= 2;
  }
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    (past(mid) ? hi : lo) = mid;
  }
  return hi;
}

class HatchRun {
 public:
  // `cells` is the pattern's estimate, `text` its dialog text.
  HatchRun(Make_Hat& hat, const POLY& polygon, const MTRX& inverse, std::int64_t cells, const char* text);
  ~HatchRun();
  HatchRun(const HatchRun&) = delete;
  HatchRun& operator=(const HatchRun&) = delete;

  bool Preview() const { return hat_.m_nMode == 2; }
  // The user stopped the run (at a row's head the pattern ends).
  bool Stopped() const { return dialog_ != nullptr && dialog_->IsRunning() == 0; }
  // The preview holds more marks than it may.
  bool OverLimit() { return Preview() && hat_.MarkCnt() > kMarkLimit; }
  // One column: the dialog counts it; true when the user asked to stop (the
  // run is then stopped).
  bool StepColumn();
  // The preview's visible area in the pattern frame.
  const RECTX& View() const { return hat_.m_rectView; }
  // Calls each(i, pos(i)) for i = 0, 1, ... while pos(i) lies before `end`
  // (pos rising for rising, falling otherwise); in the preview only for the
  // positions within (lo - margin, hi + margin), the visible ones, skipping
  // the others. each returns false to end the whole pattern; Walk then
  // returns false.
  template <class Pos, class Each>
  bool Walk(bool rising, Pos pos, double end, double lo, double hi, double margin, Each each);

  // Output of frame figures, cut to the polygon and mapped back to the page.
  void Line(const PT& a, const PT& b);
  void HalfCircle(const PT& s, const PT& m, const PT& e);
  void Dot(const PT& p);

  // Builds, fills (in division coordinates), attributes, stores (create mode)
  // and draws one element of the hatching. fill(elm, pageToDivision).
  template <class Elm, class Fill>
  static void Output(Make_Hat& hat, Fill fill);

 private:
  Make_Hat& hat_;
  HatchPolygon polygon_;
  MTRX inverse_;
  HatchProgressDlg* dialog_ = nullptr;  // owned
  CString text_;
  std::vector<LN> lines_;
  std::vector<ARCP> arcs_;
};

template <class Pos, class Each>
bool HatchRun::Walk(bool rising, Pos pos, double end, double lo, double hi, double margin, Each each) {
  auto before = [rising](double v, double limit) { return rising ? v < limit : v > limit; };
  const double from = rising ? lo - margin : hi + margin;  // the visible side starts past it
  const double to = rising ? hi + margin : lo - margin;
  std::int64_t i = 0;
  if (Preview()) i = FirstPast(i, [&](std::int64_t k) { return before(from, pos(k)); });
  for (;; ++i) {
    const double v = pos(i);
    if (!before(v, end) || (Preview() && !before(v, to))) return true;
    if (!each(i, v)) return false;
  }
}

template <class Elm, class Fill>
void HatchRun::Output(Make_Hat& hat, Fill fill) {
  if (hat.m_pUmbrel == nullptr || hat.m_pDivision == nullptr) return;
  std::unique_ptr<Elm> elm = NewRunElement<Elm>(hat.m_pUmbrel);
  if (elm == nullptr) return;
  fill(*elm, PageToDivision(hat.m_pDivision));
  if (hat.m_pZentrel != nullptr) hat.m_pZentrel->SetElmAttr(elm.get(), 1);
  if (hat.m_nMode == 0) {
    if (hat.AppendElmSub() != 0) AppendToGroup(hat.m_pElmSub, elm.get(), &hat.m_nResult);
    DrawRunElement(hat.m_pCmdData, hat.m_pDivision, elm.get(), 0, 0xFF0);
  } else {
    DrawRunElement(hat.m_pCmdData, hat.m_pDivision, elm.get(), 1, hat.m_nTempDrawMode);
  }
}

}  // namespace gorvane
