// Rows of slope symbols and their automatic count, as the slope-symbol
// command draws them: the library's exports on the headless host.
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "Gorvane/slope.h"
#include "Umbrel/testing.h"
#include "hatch_support.h"
#include "host/drawing_matchers.h"

namespace {

using hatch_test::HatchHost;
using hatch_test::LineOf;
using hatch_test::Segments;
using host::ElementView;

// A top line from (0, 0) to (length, 0) with a parallel bottom line
// `height` above it, the four points around the band.
std::vector<PT> Band(double length, double height) {
  return {PT(0, 0), PT(length, 0), PT(length, height), PT(0, height)};
}

unsigned short Count(std::vector<PT> pts) { return GetNrsNum(pts.data()); }

class Row : public HatchHost {
 protected:
  int Nrs(unsigned short shape, std::vector<PT> pts, unsigned short count, short angle = 0, double d1 = 0,
          double d2 = 0) {
    return MakeNrs(&cursor, shape, pts.data(), count, angle, d1, d2);
  }
  std::vector<LN> Lines() {
    std::vector<LN> out;
    for (const ElementView& e : Elements()) out.push_back(LineOf(e));
    return out;
  }
};

TEST(RowCount, SymbolsAsWideAsTheyAreHighFromTheFirstPoint) {
  struct Case {
    const char* what;
    std::vector<PT> pts;
    unsigned short count;
  } cases[] = {
      {"height 10 over 100: the tenth ends at 100", Band(100, 10), 10},
      {"the same with the top line the other way", {PT(100, 0), PT(0, 0), PT(0, 10), PT(100, 10)}, 10},
      {"an eleventh would end 0.002 past the end", Band(109.998, 10), 10},
      {"ending within 0.001 past the end", Band(99.9995, 10), 10},
      {"height 0.5", Band(100, 0.5), 0},
      {"1,000 long at height 1", Band(1000, 1), 100},
      {"the same the other way round", {PT(0, 0), PT(1000, 0), PT(1000, -1), PT(0, -1)}, 100},
      {"1e20 long at height 1", {PT(0, 0), PT(1e20, 0), PT(1e20, -1), PT(0, -1)}, 100},
      {"the bottom line crosses the top line's axis", {PT(0, 0), PT(100, 0), PT(100, 10), PT(0, -10)}, 0},
      {"a top line of one point", {PT(0, 0), PT(0, 0), PT(100, 10), PT(0, 10)}, 0},
      {"a bottom line square to the top line", {PT(0, 0), PT(100, 0), PT(50, 20), PT(50, 10)}, 0},
      {"a point that is no number", {PT(0, 0), PT(100, 0), PT(100, NAN), PT(0, 10)}, 0},
      {"a point at infinity", {PT(0, 0), PT(INFINITY, 0), PT(100, 10), PT(0, 10)}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Count(c.pts), c.count) << c.what;
  EXPECT_EQ(GetNrsNum(nullptr), 0);
}

// The start (frame x) of each symbol of a row of shape 0 in Band(100, 10):
// its first line runs at height 1.5 from x = 100 - (start + 0.5).
std::vector<double> Starts(const std::vector<LN>& lines) {
  std::vector<double> out;
  for (std::size_t i = 0; i < lines.size(); i += 3) out.push_back(100 - lines[i].sp.x - 0.5);
  return out;
}

TEST_F(Row, TheSymbolsAreSpreadWithEqualGaps) {
  struct Case {
    unsigned short count;
    std::vector<double> starts;
  } cases[] = {
      {10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {8, {}},
  };
  for (int j = 0; j < 8; ++j) cases[1].starts.push_back(20.0 / 9 + j * (10 + 20.0 / 9));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Nrs(0, Band(100, 10), c.count), 1);
    std::vector<LN> lines = Lines();
    ASSERT_EQ(lines.size(), 3u * c.count);
    std::vector<double> starts = Starts(lines);
    for (std::size_t j = 0; j < starts.size(); ++j) EXPECT_NEAR(starts[j], c.starts[j], 1e-9) << j;
    // Each symbol as a single one: its long line to 95 % of the height.
    EXPECT_NEAR(lines[2].ep.y, 9.5, 1e-9);
    EXPECT_NEAR(lines[0].sp.y, 1.5, 1e-9);
  }
  std::vector<ElementView> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_THAT(groups[0], host::HasFlags(UMBRELELM_GENGRP));
  for (const zentrel::AttrCall& c : zentrel::Calls()) EXPECT_EQ(c.kind, 3);
  for (const pendrel::DrawRecord& d : pendrel::DrawRecords()) EXPECT_EQ(d.mode, 0xFF0);
}

TEST_F(Row, Shape1sLongLineStartsAt45PercentInARow) {
  ASSERT_EQ(Nrs(1, Band(100, 10), 10), 1);
  const LN longLine = Lines()[2];
  EXPECT_NEAR(longLine.sp.y, 4.5, 1e-9);
  EXPECT_NEAR(longLine.ep.y, 9.5, 1e-9);
}

TEST_F(Row, Shape5SharesTheOuterLinesOfNeighbours) {
  ASSERT_EQ(Nrs(5, Band(100, 10), 3), 1);
  // Symbols at 17.5, 45 and 72.5 along the top line (from x 100), gaps of
  // 17.5: the long lines at 18, midway 36.25 and 63.75, and 82; the short
  // ones in the middles.
  std::vector<LN> lines = Lines();
  ASSERT_EQ(lines.size(), 7u);
  const double xs[] = {82, 77.5, 63.75, 50, 36.25, 22.5, 18};
  const bool shortLine[] = {false, true, false, true, false, true, false};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(lines[i].sp.x, xs[i], 1e-9) << i;
    EXPECT_NEAR(lines[i].ep.x, xs[i], 1e-9) << i;
    EXPECT_NEAR(lines[i].ep.y - lines[i].sp.y, shortLine[i] ? 4.5 : 9, 1e-9) << i;
  }
}

TEST_F(Row, ATiltLeansEachAxisByTheHeight) {
  const double lean = 10 * std::tan(M_PI / 6);
  struct Case {
    short angle;
    unsigned short count;
    std::size_t symbols;
    double first;  // the first drawn symbol's long line end, frame x
  } cases[] = {
      {30, 5, 5, 50.0 / 6 + 5 + 0.95 * lean},
      {-30, 5, 5, 50.0 / 6 + 5 - 0.95 * lean},
      // The first axis misses the bottom line: the rest keep their places.
      {-30, 10, 9, 15 - 0.95 * lean},
      {30, 10, 9, 5 + 0.95 * lean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Nrs(0, Band(100, 10), c.count, c.angle), 1);
    std::vector<LN> lines = Lines();
    ASSERT_EQ(lines.size(), 3 * c.symbols);
    EXPECT_NEAR(100 - lines[2].ep.x, c.first, 1e-9);
    EXPECT_NEAR(lines[2].ep.y, 9.5, 1e-9);
  }
  // Shape 5 with a missed symbol: the first drawn symbol's left line stands
  // alone, and a right line left waiting at the row's end is drawn.
  for (short angle : {short{-30}, short{30}}) {
    SCOPED_TRACE(angle);
    s.OpenDrawing(std::make_unique<UMBREL>());
    ASSERT_EQ(Nrs(5, Band(100, 10), 10, angle), 1);
    std::vector<LN> lines = Lines();
    ASSERT_EQ(lines.size(), 19u);  // 9 middles, 10 long lines
    for (const LN& l : lines) EXPECT_GT(l.sp.y, 0.4) << "no line from the seed";
  }
}

TEST_F(Row, RowsThatMakeNothing) {
  s.AddLine(PT(0, 0), PT(5, 5));
  const std::string before = s.Svg();
  struct Case {
    const char* what;
    unsigned short shape;
    std::vector<PT> pts;
    unsigned short count;
  } cases[] = {
      {"a count of 0", 0, Band(100, 10), 0},
      {"a top line of one point", 0, {PT(0, 0), PT(0, 0), PT(100, 10), PT(0, 10)}, 3},
      {"a bottom line square to the top line", 0, {PT(0, 0), PT(100, 0), PT(50, 20), PT(50, 10)}, 3},
      {"symbols lower than 0.001", 0, Band(100, 0.0005), 3},
      {"shape 6", 6, Band(100, 10), 3},
      {"a point that is no number", 0, {PT(0, 0), PT(100, NAN), PT(100, 10), PT(0, 10)}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nrs(c.shape, c.pts, c.count), 0) << c.what;
    EXPECT_EQ(s.Svg(), before) << c.what;
  }
  EXPECT_EQ(MakeNrs(&cursor, 0, nullptr, 3, 0, 0, 0), 0);
  // The group cannot be made.
  umbrel::FailCreateAt(*s.Drawing(), 3);
  EXPECT_EQ(Nrs(0, Band(100, 10), 3), 0);
  EXPECT_EQ(s.Svg(), before);
  EXPECT_TRUE(pendrel::DrawRecords().empty());
  EXPECT_EQ(zentrel::LiveObjects(), 0);
}

TEST_F(Row, ThePreviewDrawsTheRowOnTheView) {
  s.SetViewMatrix(MTRX(1, 0, 0, -1, 0, 100));
  CClientDC dc(&s.View());
  ASSERT_EQ(Nrs(2, Band(100, 10), 4, 20, 1, 2), 1);
  std::vector<hatch_test::Segment> stored;
  for (const LN& l : Lines()) {
    stored.push_back({_f_round(l.sp.x), _f_round(100 - l.sp.y), _f_round(l.ep.x), _f_round(100 - l.ep.y)});
  }
  std::vector<PT> band = Band(100, 10);
  mfc::ResetDcCalls();
  EXPECT_EQ(MakeNrsMark(&s.View(), &dc, 2, band.data(), 4, 20, 1, 2), 1);
  EXPECT_EQ(Segments(mfc::DcCalls()), stored);
  mfc::ResetDcCalls();
  EXPECT_EQ(MakeNrsMark(nullptr, &dc, 2, band.data(), 4, 20, 1, 2), 1);
  EXPECT_EQ(MakeNrsMark(&s.View(), &dc, 2, band.data(), 0, 20, 1, 2), 1);
  EXPECT_EQ(MakeNrsMark(&s.View(), &dc, 7, band.data(), 4, 20, 1, 2), 1);
  EXPECT_TRUE(mfc::DcCalls().empty());
}

}  // namespace
