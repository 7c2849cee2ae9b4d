// The figure chain on its own: how figures are appended and turned, taken
// out, copied oriented; reversing curves; the end-point index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "end_index.h"
#include "figure_chain.h"
#include "host/session.h"

namespace {

using std::numbers::pi;

// `pos` becomes m_ptPos, which Append uses to break ties. After a line ending at (10, 0), the ends
// (10, 5) and (10, -5) of the next line are both 5 away; with the tail's position at (10, 3) they
// are 2 and 8 away, so (10, 5) becomes the start.
CombFigure Line(const PT& a, const PT& b, int no, const PT& pos = PT(0, 0)) {
  CombFigure f;
  f.SetLine(LN(a, b));
  f.m_nElmNo = no;
  f.m_ptPos = pos;
  return f;
}

// The sine and cosine leave rounding residue, for instance an x near 6e-16 at 90 degrees, so
// points made here must be compared with a tolerance.
PT OnCircle(double degrees, double r = 10.0) {
  return PT(r * std::cos(degrees * pi / 180.0), r * std::sin(degrees * pi / 180.0));
}

// The arc of the circle of radius 10 about the origin from `from` to `to`
// degrees (counter-clockwise when to > from).
CombFigure Arc(double from, double to, int no) {
  CombFigure f;
  // The halfway angle fixes which way round the arc runs: from 180 to 90 the middle point lies at
  // 135 degrees, so the arc is the clockwise quarter, not the other three quarters.
  f.SetArc(ARC3(OnCircle(from), OnCircle((from + to) / 2.0), OnCircle(to)));
  f.m_nElmNo = no;
  return f;
}

CombFigure Circle(int no) {
  CombFigure f;
  f.SetCircle(CRCL(PT(0, 0), 5.0));
  f.m_nElmNo = no;
  return f;
}

CombFigure ClosedSpline(int no) {
  POLY p;
  for (const PT& q : {PT(0, 0), PT(5, 5), PT(10, 0)}) p.Add(q);
  CombFigure f;
  // Mode 0 makes the spline closed although its first and last points differ; the open curves
  // further down use 1.
  f.SetSpline(Spline(p, 0));
  f.m_nElmNo = no;
  return f;
}

struct Ends {
  PT start;
  PT end;
};

std::vector<Ends> EndsOf(const CFigureList& figs) {
  std::vector<Ends> out;
  for (POSITION pos = figs.GetHeadPosition(); pos != nullptr;) {
    const CombFigure& f = figs.GetNext(pos);
    // Declared inside the loop so that no figure inherits the points of the one before it.
    Ends e;
    f.GetStartPoint(e.start);
    f.GetEndPoint(e.end);
    out.push_back(e);
  }
  return out;
}

void ExpectEnds(const std::vector<Ends>& got, const std::vector<Ends>& want, const std::string& what) {
  // A fatal assertion leaves this helper only, so a wrong count skips the indexing below while the
  // caller goes on to its next row.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].start.x, want[i].start.x, 1e-9) << what << " figure " << i << " start";
    EXPECT_NEAR(got[i].start.y, want[i].start.y, 1e-9) << what << " figure " << i << " start";
    EXPECT_NEAR(got[i].end.x, want[i].end.x, 1e-9) << what << " figure " << i << " end";
    EXPECT_NEAR(got[i].end.y, want[i].end.y, 1e-9) << what << " figure " << i << " end";
  }
}

// One row: figures appended in turn (or a chain made otherwise), Append's
// results, and the chain's figures afterwards (or its oriented copy's).
struct ChainCase {
  std::string name;
  // Returns what each Append gave, in order; a row with its own function may add the results of
  // later calls, and `results` must list those too.
  std::function<std::vector<int>(CFigureChain&)> build;
  std::vector<int> results;
  // A single entry with both points left at their default stands for one closed figure, which has
  // no ends to compare; an empty list means that the chain must end up empty.
  std::vector<Ends> chain;
  bool oriented = false;  // compare CopyOriented's list, not the chain
};

std::function<std::vector<int>(CFigureChain&)> Appends(std::vector<CombFigure> figs) {
  // The figures are captured by value because the function runs long after the parameter is gone.
  return [figs](CFigureChain& chain) {
    std::vector<int> results;
    for (const CombFigure& f : figs) results.push_back(chain.Append(f));
    return results;
  };
}

TEST(FigureChain, AppendRemoveAndTheOrientedCopy) {
  const PT a(0, 0), b(10, 0), c(10, 10), d(-10, 5);
  // The chain that the search extends at its start: line A alone touches
  // nothing at its end and line C at its start.
  host::Session s;
  s.SetViewMatrix(MTRX(100, 0, 0, -100, 0, 0));
  // The element number is kept because the search row must put this very element of the drawing
  // into its chain.
  ULONG lineA = s.AddLine(a, b);
  s.AddLine(a, PT(-10, 0));
  std::vector<ChainCase> cases = {
      {"the same line twice", Appends({Line(a, b, 1), Line(a, b, 1)}), {1, 0}, {{a, b}}},
      {"C at A turns the first line: B, A=C, D", Appends({Line(a, b, 1), Line(a, d, 2)}), {1, 1}, {{b, a}, {a, d}}},
      {"the new line turned to start at the tail's end", Appends({Line(a, b, 1), Line(PT(20, 0), b, 2)}), {1, 1},
       {{a, b}, {b, PT(20, 0)}}},
      // Two touching arcs of one circle drawn in opposite senses: the second
      // is turned, both run counter-clockwise.
      {"opposite-sense arcs", Appends({Arc(0, 90, 1), Arc(180, 90, 2)}), {1, 1},
       {{OnCircle(0), OnCircle(90)}, {OnCircle(90), OnCircle(180)}}},
      // The first arc is turned towards the second as a line would be.
      {"a first arc turned towards the second", Appends({Arc(90, 180, 1), Arc(0, 90, 2)}), {1, 1},
       {{OnCircle(180), OnCircle(90)}, {OnCircle(90), OnCircle(0)}}},
      // Ends equally far from the tail's end: the end nearer the tail's
      // position starts.
      {"a tie goes by the tail's position (above)",
       Appends({Line(a, b, 1, PT(10, 3)), Line(PT(10, -5), PT(10, 5), 2)}), {1, 1},
       {{a, b}, {PT(10, 5), PT(10, -5)}}},
      {"a tie goes by the tail's position (below)",
       Appends({Line(a, b, 1, PT(10, -3)), Line(PT(10, -5), PT(10, 5), 2)}), {1, 1},
       {{a, b}, {PT(10, -5), PT(10, 5)}}},
      {"an empty chain takes a circle, nothing follows it", Appends({Circle(1), Line(a, b, 2)}), {1, 0}, {{}}},
      {"a chain of one closed spline", Appends({ClosedSpline(1)}), {1}, {{}}},
      {"a closed spline joins no chain", Appends({Line(a, b, 1), ClosedSpline(2)}), {1, 0}, {{a, b}}},
      {"RemoveElement of the middle figure",
       [&](CFigureChain& chain) {
         std::vector<int> r = Appends({Line(a, b, 1), Line(b, c, 2), Line(c, d, 3)})(chain);
         // Taking out the middle figure leaves a gap: the neighbours stay as they were, a-b and
         // c-d, and are not joined or turned again.
         chain.RemoveElement(2);
         r.push_back(chain.Contains(2, 0));
         return r;
       },
       {1, 1, 1, 0}, {{a, b}, {c, d}}},
      {"RemoveElement of every figure",
       [&](CFigureChain& chain) {
         std::vector<int> r = Appends({Line(a, b, 1), Line(b, c, 2)})(chain);
         chain.RemoveElement(2);
         chain.RemoveElement(1);
         r.push_back(chain.IsEmpty());
         CFigureList out;
         // Nothing is left to copy, so the expected result is 0.
         r.push_back(chain.CopyOriented(out));
         return r;
       },
       {1, 1, 1, 0}, {}},
      {"CopyOriented of a chain in order copies it as it is", Appends({Line(b, a, 1), Line(b, c, 2)}), {1, 1},
       {{a, b}, {b, c}}, true},
      {"CopyOriented turns a first line that runs away from the second",
       [&](CFigureChain& chain) {
         CombFigure first = Line(a, b, static_cast<int>(lineA));
         std::vector<int> r{chain.Append(first)};
         // Nothing touches b, so the search goes on from a and finds the line to (-10, 0). The
         // oriented copy must then start at b to run through both lines.
         r.push_back(chain.SearchConnections(&s.Document(), &s.View(), s.Drawing(), 0.01));
         return r;
       },
       {1, 1}, {{b, a}, {a, PT(-10, 0)}}, true},
  };
  for (const ChainCase& row : cases) {
    // Each row gets a fresh chain, so no figures carry over; the session and its two lines are
    // shared by the whole table.
    CFigureChain chain(s.Drawing(), 0);
    EXPECT_EQ(row.build(chain), row.results) << row.name;
    // A real single line does not match this test: a-b starts at the origin too, but its end is
    // (10, 0).
    if (row.chain.size() == 1 && row.chain.front().start == PT() && row.chain.front().end == PT()) {
      EXPECT_EQ(chain.GetCount(), 1) << row.name;
      EXPECT_EQ(chain.IsSingleClosed(), 1) << row.name;
      continue;
    }
    CFigureList copy;
    // The copy is made even for rows that compare the chain itself, and before its figures are
    // read, so a copy that disturbed the chain in those rows would show up.
    chain.CopyOriented(copy);
    ExpectEnds(EndsOf(row.oriented ? copy : chain.Figures()), row.chain, row.name);
  }
}

TEST(FigureChain, ReversingKeepsCurvesTheirShape) {
  POLY p;
  for (const PT& q : {PT(0, 0), PT(3, 4), PT(6, 0), PT(9, 4)}) p.Add(q);
  Spline s(p, 1);
  // The two end conditions differ, so that a reversal which swaps them without negating them, or
  // negates without swapping, is caught.
  s.SetStartPair(1, 0);
  s.SetEndPair(0, -1);
  Spline r = ReversedSpline(s);
  ASSERT_EQ(r.GetNo(), 4);
  EXPECT_EQ(r.get(0), PT(9, 4));
  double x = 0, y = 0;
  // The old end pair (0, -1) comes back negated as the start pair (0, 1), and the old start pair
  // (1, 0) as the end pair (-1, 0).
  r.GetStartPair(&x, &y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 1.0);
  r.GetEndPair(&x, &y);
  EXPECT_EQ(x, -1.0);
  EXPECT_EQ(y, 0.0);
  POLY a, b;
  s.GetCurve(&a);
  r.GetCurve(&b);
  ASSERT_EQ(a.GetNo(), b.GetNo());
  // The generated curve points must match back to front: point i of one against point n - 1 - i of
  // the other.
  for (int i = 0; i < a.GetNo(); ++i) {
    EXPECT_NEAR(a[i].x, b[b.GetNo() - 1 - i].x, 1e-9) << i;
    EXPECT_NEAR(a[i].y, b[b.GetNo() - 1 - i].y, 1e-9) << i;
  }

  BZR z(p, 1);
  // Of four points, the one at index 1 lands at index 4 - 1 - 1 = 2 after the reversal, and its
  // segment mark must move with it.
  z.ChgSegPt(1, p[1]);
  BZR rz = ReversedBezier(z);
  EXPECT_TRUE(rz.IsSegPt(2));
  EXPECT_FALSE(rz.IsSegPt(1));
  EXPECT_EQ(rz.Mode(), 1);
}

TEST(EndIndex, NearFindsEveryPointWithinTheTolerance) {
  const double tol = 0.01;
  CombEndIndex index(tol);
  std::vector<PT> points;
  // The x values step by 0.0073 from -0.5 to about 0.95, less than the tolerance, so neighbours
  // often fall within reach of one query; the y values near 1e6 exercise large coordinates.
  for (int i = 0; i < 200; ++i) points.emplace_back(i * 0.0073 - 0.5, (i % 7) * 0.0041 + 1e6);
  for (int i = 0; i < static_cast<int>(points.size()); ++i) index.Add(points[i], i, false);
  // A point that is not a number must never be handed to the callback: record 999 would index past
  // the 200 points.
  index.Add(PT(NAN, 0), 999, true);
  // The second query should find records 114 and 115, the third records 0 and 1, and the last
  // none.
  for (const PT& q : {PT(0, 1e6), PT(0.3337, 1e6 + 0.01), PT(-0.5, 1e6), PT(5, 5)}) {
    std::vector<int> found;
    index.Near(q, [&](const CombEndIndex::Entry& e) {
      // Near may also offer entries beyond the tolerance, so the caller measures the distance
      // itself; what it may not do is miss a point or give one twice.
      if (_f_length(q, points[static_cast<std::size_t>(e.record)]) <= tol) found.push_back(e.record);
    });
    std::vector<int> want;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      if (_f_length(q, points[static_cast<std::size_t>(i)]) <= tol) want.push_back(i);
    }
    // The order in which Near visits entries is not relied on; `want` is already ascending.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, want) << q.x << ", " << q.y;
  }
}

}  // namespace
