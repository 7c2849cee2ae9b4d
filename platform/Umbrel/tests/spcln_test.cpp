// Realising a special line: its pattern's strokes repeated along it as
// stored pieces, replaced on the next realising, refused with the drawing
// unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Umbrel/svg.h"
#include "Umbrel/testing.h"
#include "drawing.h"
#include "win/files.h"

namespace {

// Three strokes in a 4 x 1 image: its base edge, its far edge and its left
// side.
constexpr char kFence[] = "SPLPTN 1\r\nWORD 7\r\nAREA 0 0 4 1\r\nLINE 0 0 4 0\r\nLINE 0 1 4 1\r\nLINE 0 0 0 1\r\n";

class SpclnRealize : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = win::CreateTempFolder("umbrel_spcln_test_");
    ASSERT_FALSE(dir_.empty());
    fence_ = Register("fence.spl", kFence);
    Register("broken.spl", "SPLPTN 1\r\nCIRCLE 1\r\n");
    broken_ = 1;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  ULONG Register(const char* name, const char* text) {
    std::FILE* f = std::fopen((dir_ / name).c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return UMBREL_NONE;
    std::fputs(text, f);
    std::fclose(f);
    return umbrel::RegisterParts(d.u, (dir_.string() + "\\" + name).c_str());
  }
  // A stored special line of `form` along pts with line part 1.
  ULONG Line(const std::vector<PT>& pts, ULONG partNo, double pitch, double width, double offset, ULONG side,
             WORD form = 1) {
    DELM_SPCLN line(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM p;
    p.form = form;
    p.part[0].partNo = partNo;
    p.part[0].pitch = pitch;
    p.part[0].width = width;
    p.part[0].offset = offset;
    p.part[0].flags = side;
    line.SetParam(p);
    line.SetPoly(0, POLY(pts.data(), static_cast<int>(pts.size())));
    line.ElmMode(form);
    line.Color(3);
    return d.Put(line);
  }
  int Realize(ULONG no) {
    DELM_SPCLN line(&d.u, no, UMBREL_NONE, nullptr);
    return line.Realize();
  }
  std::vector<LN> Pieces(ULONG no) {
    std::vector<LN> out;
    host::DrawingView view = host::ViewDrawing(&d.u);
    const host::ElementView* e = view.Find(no);
    if (e == nullptr) return out;
    for (const host::ElementView& c : e->children) {
      EXPECT_EQ(c.kind, DELMCODE_LN);
      EXPECT_EQ(c.color, 3);
      if (c.points.size() == 2) out.emplace_back(c.points[0], c.points[1]);
    }
    return out;
  }

  Drawing d;
  std::filesystem::path dir_;
  ULONG fence_ = UMBREL_NONE;
  ULONG broken_ = UMBREL_NONE;
};

void ExpectLines(const std::vector<LN>& got, const std::vector<LN>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    for (auto [g, w] : {std::pair{got[i].sp, want[i].sp}, std::pair{got[i].ep, want[i].ep}}) {
      EXPECT_NEAR(g.x, w.x, 1e-12) << "piece " << i;
      EXPECT_NEAR(g.y, w.y, 1e-12) << "piece " << i;
    }
  }
}

TEST_F(SpclnRealize, StrokesRepeatPerPitchScaledToPitchAndWidthOnTheSideMovedOutByTheOffset) {
  struct Case {
    ULONG side;
    double sign;  // across: left +, right -
  } cases[] = {{1, 1.0}, {0, -1.0}, {2, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ULONG no = Line({PT(0, 0), PT(20, 0)}, fence_, 10, 2, 0.5, c.side);
    ASSERT_EQ(Realize(no), 1);
    double near = 0.5 * c.sign, far = 2.5 * c.sign;
    ExpectLines(Pieces(no), {LN(PT(0, near), PT(10, near)), LN(PT(0, far), PT(10, far)), LN(PT(0, near), PT(0, far)),
                             LN(PT(10, near), PT(20, near)), LN(PT(10, far), PT(20, far)),
                             LN(PT(10, near), PT(10, far))});
  }
}

TEST_F(SpclnRealize, PiecesSplitAtCornersAndStopAtTheEndAndAClosedFormRunsBackToItsStart) {
  // Pitch 15 on (0,0)-(10,0)-(10,10): the first repeat's edges turn the
  // corner, the second's are cut at the end.
  ULONG no = Line({PT(0, 0), PT(10, 0), PT(10, 10)}, fence_, 15, 1, 0, 1);
  ASSERT_EQ(Realize(no), 1);
  ExpectLines(Pieces(no), {LN(PT(0, 0), PT(10, 0)), LN(PT(10, 0), PT(10, 5)),       // base edge
                           LN(PT(0, 1), PT(10, 1)), LN(PT(9, 0), PT(9, 5)),         // far edge
                           LN(PT(0, 0), PT(0, 1)),                                  // side
                           LN(PT(10, 5), PT(10, 10)), LN(PT(9, 5), PT(9, 10)),      // second repeat
                           LN(PT(10, 5), PT(9, 5))});
  // Form 7 closes (0,0)-(4,0)-(4,4) back to (0,0): 4 + 4 + 4√2 long.
  ULONG ring = Line({PT(0, 0), PT(4, 0), PT(4, 4)}, fence_, 4, 1, 0, 1, 7);
  ASSERT_EQ(Realize(ring), 1);
  std::vector<LN> pieces = Pieces(ring);
  // The last repeat's base edge runs on the closing segment into (0,0).
  bool closes = false;
  for (const LN& p : pieces) closes = closes || (_f_length(p.ep, PT(0, 0)) < 1e-9 && std::fabs(p.sp.x - p.sp.y) < 1e-9 && p.sp.x > 1.0);
  EXPECT_TRUE(closes);
}

TEST_F(SpclnRealize, RealisingAgainReplacesThePiecesWhichBelongToTheLine) {
  ULONG no = Line({PT(0, 0), PT(20, 0)}, fence_, 10, 2, 0, 1);
  ASSERT_EQ(Realize(no), 1);
  std::vector<ULONG> first = d.Children(no);
  ASSERT_EQ(first.size(), 6u);
  {
    DELM_SPCLN line(&d.u, no, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM p;
    ASSERT_TRUE(line.GetParam(&p));
    p.part[0].pitch = 5;
    line.SetParam(p);
    ASSERT_EQ(line.Flush(), 1);
    ASSERT_EQ(line.Realize(), 1);
  }
  std::vector<ULONG> second = d.Children(no);
  EXPECT_EQ(second.size(), 12u);
  for (ULONG old : first) EXPECT_TRUE(d.Open(old) == nullptr || d.Open(old)->IsDelete()) << old;
  // The index knows the line, not its pieces; the picture shows them.
  for (const umbrel::IndexEntry& e : umbrel::IndexEntries(d.u)) {
    for (ULONG piece : second) EXPECT_NE(e.elm, piece);
  }
  std::string svg;
  ASSERT_EQ(UmbrelWriteSvg(&d.u, 0, &svg), 1);
  for (ULONG piece : second) EXPECT_NE(svg.find("id=\"e" + std::to_string(piece) + "\""), std::string::npos);
  // Removing the line takes its pieces.
  ASSERT_EQ(d.Open(no)->Remove(), 1);
  for (ULONG piece : second) EXPECT_TRUE(d.Open(piece) == nullptr || d.Open(piece)->IsDelete()) << piece;
}

TEST_F(SpclnRealize, OneJournalStepTakesTheRealisingBack) {
  ULONG no = Line({PT(0, 0), PT(20, 0)}, fence_, 10, 2, 0, 1);
  ASSERT_EQ(Realize(no), 1);
  std::vector<BYTE> before = d.Bytes();
  ASSERT_EQ(d.u.OpenJournal(), 1);
  {
    DELM_SPCLN line(&d.u, no, UMBREL_NONE, nullptr);
    ASSERT_EQ(line.Realize(), 1);
  }
  std::unique_ptr<UmbrelStep> step = d.u.CloseJournal();
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(d.u.Restore(*step), 1);
  EXPECT_EQ(d.Bytes(), before);
  // A before-image that cannot be recorded refuses it, nothing changed.
  ASSERT_EQ(d.u.OpenJournal(), 1);
  umbrel::FailJournalAt(d.u, 1);
  EXPECT_EQ(Realize(no), 0);
  d.u.CloseJournal();
  EXPECT_EQ(d.Bytes(), before);
}

TEST_F(SpclnRealize, RefusalsLeaveTheDrawingAsItWas) {
  ULONG unregistered = 99;
  struct Case {
    const char* what;
    ULONG part;
    double pitch, width;
    std::vector<PT> pts;
    WORD form;
  } cases[] = {
      {"no pattern", unregistered, 10, 2, {PT(0, 0), PT(20, 0)}, 1},
      {"pattern does not load", broken_, 10, 2, {PT(0, 0), PT(20, 0)}, 1},
      {"pitch 0", fence_, 0, 2, {PT(0, 0), PT(20, 0)}, 1},
      {"pitch negative", fence_, -1, 2, {PT(0, 0), PT(20, 0)}, 1},
      {"width not finite", fence_, 10, NAN, {PT(0, 0), PT(20, 0)}, 1},
      {"an arc form", fence_, 10, 2, {PT(0, 0), PT(5, 5), PT(10, 0)}, 3},
      // 10^6 / 3 repeats and more: over a million pieces.
      {"too many pieces", fence_, 1, 1, {PT(0, 0), PT(400000, 0)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ULONG no = Line(c.pts, c.part, c.pitch, c.width, 0, 1, c.form);
    ASSERT_NE(no, UMBREL_NONE);
    std::vector<BYTE> before = d.Bytes();
    EXPECT_EQ(Realize(no), 0);
    EXPECT_EQ(d.Bytes(), before);
  }
  // Not stored, and not a special line.
  DELM_SPCLN fresh(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(fresh.Realize(), 0);
  ULONG plain = d.Line(PT(0, 0), PT(1, 0));
  DELM_SPCLN notSpecial(&d.u, plain, UMBREL_NONE, nullptr);
  EXPECT_EQ(notSpecial.Realize(), 0);
  // A pattern without strokes realises into no pieces, however fine its
  // pitch.
  ULONG bare = Register("bare.spl", "SPLPTN 1\r\nAREA 0 0 1 1\r\n");
  ULONG none = Line({PT(0, 0), PT(1e6, 0)}, bare, 1e-9, 1, 0, 1);
  EXPECT_EQ(Realize(none), 1);
  EXPECT_TRUE(d.Children(none).empty());
  // Just under the limit realises.
  ULONG most = Line({PT(0, 0), PT(333333, 0)}, fence_, 1, 1, 0, 1);
  EXPECT_EQ(Realize(most), 1);
}

}  // namespace
