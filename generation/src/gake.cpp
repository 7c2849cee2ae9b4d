// Cliff marks: the storing run (GakeMaker) and the previews.
#include "Gorvane/gake.h"

#include <cmath>

#include "device_lines.h"
#include "frame.h"
#include "line_run.h"

namespace gorvane {
namespace {

constexpr unsigned short kCliffKind = 5;
constexpr int kCliffDrawMode = 0x100;
constexpr char kZeroLine[] = "1点目と2点目が同一点です";
constexpr char kNoArc[] = "円弧を作成することはできません。";
constexpr char kRadiusOver[] = "円弧の半径値が制限を超えました。登録することはできません。";

// A frame point mapped back to the page (z = 1e-16).
PT Back(const MTRX& back, double x, double y) {
  // The point is changed in place by the inverse matrix, so the caller must pass the inverse of
  // the frame in which x and y were computed.
  PT p(x, y);
  back.XY(&p.x, &p.y);
  return p;
}

// Carries over x and y alone; whatever else the given point holds stays behind.
PT Plain(const PT& p) { return PT(p.x, p.y); }

// Four or five points give 1 step, six give 2 and fewer than four give 0; an odd last point is
// ignored.
int StepCount(unsigned short n) { return n >= 2 ? (n - 2) / 2 : 0; }

// The worker behind MakeGake: the whole run happens in its construction.
class GakeMaker {
 public:
  GakeMaker(CKGcsr* cursor, unsigned short style, unsigned short ticks, const PT* points, unsigned short n)
      : run_(cursor, kCliffKind, kCliffDrawMode) {
    const int steps = StepCount(n);
    // Each of these refusals comes before anything is added and leaves the result at 0.
    if (!run_.Bound() || steps == 0 || !AllFinite(points, n)) return;
    for (int i = 0; i < steps; ++i) {
      const PT* p = points + 2 * i;
      // Later steps start from the pair that ended the step before, swapped. Points 0 to 5 give
      // the quads 0,1,2,3 and 3,2,4,5, so q[1] to q[2] follows one side: 1 to 2, then 2 to 4.
      const PT q[4] = {i == 0 ? p[0] : p[1], i == 0 ? p[1] : p[0], p[2], p[3]};
      AddQuad(i == 0, style, ticks, q);
    }
    result_ = run_.Result();
  }

  int Result() const { return result_; }

 private:
  void Message(const char* text) {
    if (CKGcsr* cursor = run_.Cursor()) cursor->PopupMsg(text);
  }

  void AddLine(const PT& a, const PT& b) {
    // A line of no length is reported and left out, and the run goes on with the next figure.
    if (_f_iszero(_f_length(a, b))) {
      Message(kZeroLine);
      return;
    }
    run_.AddLine(LN(a, b));
  }

  void AddArc(const PT& a, const PT& t, const PT& b) {
    // Points that give no circle are refused before an arc is built from them; the radius is
    // judged afterwards. Either refusal drops this arc only.
    if (!IsMake_CrclArc3Pt(a, t, b, 1e100)) {
      Message(kNoArc);
      return;
    }
    const ARC3 arc(a, t, b);
    CRCL circle;
    if (arc.IsOK()) circle = CRCL(arc);
    if (IsArcRadiusAllowed(circle) == 0) {
      Message(kRadiusOver);
      return;
    }
    run_.AddArc(arc);
  }

  // The side mark from a to b.
  void AddSideMark(unsigned short style, const PT& from, const PT& to) {
    const MTRX frame = SegmentFrame(from, to);
    const MTRX back = ~frame;
    PT a = Plain(from), b = Plain(to);
    frame.XY(&a.x, &a.y);
    frame.XY(&b.x, &b.y);
    const double length = std::fabs(b.x - a.x);
    // With a at (0, 0) and b at (12, 0) in the frame, the peak is (6, 4) and the foot (6, 0).
    const PT peak = Back(back, a.x + length / 2, a.y + length / 3);
    const PT foot = Back(back, a.x + length / 2, a.y);
    // The ends come from the given points, not back through the two matrices, so they pick up no
    // rounding.
    const PT start = Plain(from), end = Plain(to);
    if (style == 0) {
      AddArc(start, peak, end);
      return;
    }
    AddLine(start, peak);
    AddLine(peak, end);
    if (style == 2) AddLine(peak, foot);
  }

  void AddTicks(unsigned short count, const PT& q0, const PT& q1, const PT& q2) {
    const MTRX frame = SegmentFrame(q0, q1);
    const MTRX back = ~frame;
    PT a = Plain(q0), b = Plain(q1), c = Plain(q2);
    frame.XY(&a.x, &a.y);
    frame.XY(&b.x, &b.y);
    frame.XY(&c.x, &c.y);
    const double length = std::fabs(b.x - a.x);
    // The sign is kept, so the ticks point to the side on which q2 lies and reach a quarter of its
    // distance.
    const double depth = (c.y - a.y) / 4;
    for (int k = 0; k < count; ++k) {
      // Ticks run from the q1 end towards q0: with a.x = 0 and b.x = 8 they stand at 6, 5, 4 and
      // so on.
      const double x = b.x - (length / 4 + k * length / 8);
      AddLine(Back(back, x, a.y), Back(back, x, a.y + depth));
    }
  }

  void AddQuad(bool first, unsigned short style, unsigned short ticks, const PT q[4]) {
    // In later quads this line is the previous quad's q[2] to q[3] and would otherwise be stored
    // twice.
    if (first) AddLine(q[0], q[1]);
    AddLine(q[2], q[3]);
    AddSideMark(style, q[1], q[2]);
    AddTicks(ticks, q[0], q[1], q[2]);
  }

  LineRun run_;
  int result_ = 0;
};

// The side mark's preview from a to b: its roof, computed in device
// coordinates (y down there, so the peak is shown on the stored side).
void PreviewSideMark(const DeviceLines& lines, const PT& from, const PT& to) {
  const PT a = lines.ToDevice(from), b = lines.ToDevice(to);
  const MTRX frame = SegmentFrame(a, b);
  PT fa = a, fb = b;
  frame.XY(&fa.x, &fa.y);
  frame.XY(&fb.x, &fb.y);
  const double length = std::fabs(fb.x - fa.x);
  const PT peak = Back(~frame, fa.x + length / 2, fa.y - length / 3);
  lines.DrawDevice(a, peak);
  lines.DrawDevice(b, peak);
}

}  // namespace
}  // namespace gorvane

using gorvane::AllFinite;
using gorvane::DeviceLines;

int MakeGake(CKGcsr* gcsr, unsigned short style, unsigned short ticks, PT* points, unsigned short n) {
  try {
    return gorvane::GakeMaker(gcsr, style, ticks, points, n).Result();
  } catch (...) {
    // An exception during the run gives the same 0 as refused input.
    return 0;
  }
}

void GakeMarking(CKDocView* view, CDC* dc, PT* points, unsigned short n) {
  const DeviceLines lines(view, dc);
  if (!lines.Ready() || !AllFinite(points, n)) return;
  // Six points draw 0-1, the side 1-2, 3-2, the side 2-4 and 5-4, the same chain the storing run
  // follows.
  for (int i = 1; i < n; ++i) {
    if (i == 1) {
      lines.Draw(points[0], points[1]);
    } else if (i == 2) {
      gorvane::PreviewSideMark(lines, points[1], points[2]);
    } else if (i % 2 == 1) {
      lines.Draw(points[i], points[i - 1]);
    } else {
      gorvane::PreviewSideMark(lines, points[i - 2], points[i]);
    }
  }
}

void GakeMonitor(CKDocView* view, CDC* dc, PT* points, unsigned short n, PT cursor) {
  const DeviceLines lines(view, dc);
  if (n == 0 || !lines.Ready() || !AllFinite(points, n) || !AllFinite(&cursor, 1)) return;
  // Only the piece that the cursor would add as points[n] is drawn, with the cases of GakeMarking
  // at i = n: with four points, the side from points[2] to the cursor.
  if (n == 1) {
    lines.Draw(points[0], cursor);
  } else if (n == 2) {
    gorvane::PreviewSideMark(lines, points[1], cursor);
  } else if (n % 2 == 1) {
    lines.Draw(points[n - 1], cursor);
  } else {
    gorvane::PreviewSideMark(lines, points[n - 2], cursor);
  }
}
