// The pieces on the base line: the on-segment rule and their removal from a
// realised special line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Umbrel/testing.h"
#include "general/covering_pieces.h"
#include "host/drawing_view.h"
#include "win/files.h"

namespace {

TEST(CoveringPieces, APieceLiesOnASegmentWithin1e8OfItsLineAndRange) {
  // With b along x, the range is measured in x and the distance from the line is the y value. That
  // is why 1e-9 beside it passes and 1e-7 does not, and why a start 5e-9 past the end still
  // touches.
  const LN b(PT(0, 0), PT(10, 0));
  struct Case {
    const char* what;
    LN a;
    bool on;
  } cases[] = {
      {"inside", LN(PT(2, 0), PT(4, 0)), true},
      {"over the end", LN(PT(8, 0), PT(12, 0)), true},
      {"touching the end from beyond", LN(PT(10, 0), PT(12, 0)), true},
      {"touching within 1e-8", LN(PT(10 + 5e-9, 0), PT(12, 0)), true},
      {"beyond the end", LN(PT(10.1, 0), PT(12, 0)), false},
      {"spanning it", LN(PT(-1, 0), PT(11, 0)), true},
      {"1e-9 beside", LN(PT(2, 1e-9), PT(4, 1e-9)), true},
      {"1e-7 beside", LN(PT(2, 1e-7), PT(4, 1e-7)), false},
      {"one end off the line", LN(PT(2, 0), PT(4, 0.5)), false},
      {"across", LN(PT(5, -1), PT(5, 1)), false},
      {"reversed", LN(PT(4, 0), PT(2, 0)), true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSegmentOnSegment(c.a, b), c.on) << c.what;
  // A steep segment measures its range in y.
  EXPECT_TRUE(IsSegmentOnSegment(LN(PT(0, 3), PT(0, 5)), LN(PT(0, 0), PT(0, 10))));
  // Here y runs from 11 to 12, beyond the end at 10. Measured in x, both ends would be in range,
  // since x is 0 throughout.
  EXPECT_FALSE(IsSegmentOnSegment(LN(PT(0, 11), PT(0, 12)), LN(PT(0, 0), PT(0, 10))));
  EXPECT_TRUE(IsWithinSegmentRange(PT(3, 3), LN(PT(3, 3), PT(3, 3))));
  // A segment without length allows no tolerance, so even 1e-12 is too far.
  EXPECT_FALSE(IsWithinSegmentRange(PT(3, 3 + 1e-12), LN(PT(3, 3), PT(3, 3))));
}

// Gives each test a drawing and a temporary folder with one pattern file, registered as a part.
// Realised lays that pattern along a base line and breaks it into pieces, and Pieces reads them
// back from the drawing.
class CoveringRemoval : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = win::CreateTempFolder("covering_pieces_test_");
    ASSERT_FALSE(dir_.empty());
    // The base edge, the far edge and the left side of a 4 x 1 image.
    std::FILE* f = std::fopen((dir_ / "fence.spl").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("SPLPTN 1\r\nAREA 0 0 4 1\r\nLINE 0 0 4 0\r\nLINE 0 1 4 1\r\nLINE 0 0 0 1\r\n", f);
    // Closing writes out the buffered text, so it has to come before the file is registered.
    std::fclose(f);
    part_ = umbrel::RegisterParts(u_, (dir_.string() + "\\fence.spl").c_str());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Returns the number of the stored line. The offset of 0 puts the pattern's lower edge on the
  // base line, which gives the removal something to find. The line is appended before it is
  // realised, as in MakeCoveringLine.
  ULONG Realised(const POLY& base, double pitch) {
    DELM_SPCLN line(&u_, UMBREL_NONE, UMBREL_NONE, nullptr);
    UMBRELSPCLN_PARAM p;
    p.part[0].partNo = part_;
    p.part[0].pitch = pitch;
    p.part[0].width = 1;
    p.part[0].offset = 0;
    p.part[0].flags = 1;
    line.SetParam(p);
    line.SetPoly(0, base);
    UMBRELROOT root(&u_);
    UMBRELDIVISION division(&u_, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    ULONG no = division.Append(&line, -1);
    EXPECT_EQ(line.Realize(), 1);
    return no;
  }
  // Takes the first two points of each child as a line. The list is empty if the element is not
  // found, and at() throws for a child with fewer than two points.
  std::vector<LN> Pieces(ULONG no) {
    host::DrawingView view = host::ViewDrawing(&u_);
    std::vector<LN> out;
    if (const host::ElementView* e = view.Find(no)) {
      for (const host::ElementView& c : e->children) out.emplace_back(c.points.at(0), c.points.at(1));
    }
    return out;
  }

  UMBREL u_;
  std::filesystem::path dir_;
  ULONG part_ = UMBREL_NONE;
};

TEST_F(CoveringRemoval, PiecesOnTheBaseLineGoAndTheOthersStay) {
  const PT pts[] = {PT(0, 0), PT(10, 0), PT(10, 10)};
  POLY base(pts, 3);
  // Two repeats: the base edges on segments 1 and 2, and the second's side
  // (10,0)-(9,0) turned onto segment 1.
  ULONG no = Realised(base, 10);
  // The base line is 10 + 10 = 20 long, so a pitch of 10 gives two repeats of the pattern's three
  // lines.
  ASSERT_EQ(Pieces(no).size(), 6u);
  EXPECT_EQ(RemovePiecesOnBaseLine(&u_, no, base), 3);
  std::vector<LN> left = Pieces(no);
  ASSERT_EQ(left.size(), 3u);
  for (const LN& piece : left) {
    for (int i = 1; i < 3; ++i) EXPECT_FALSE(IsSegmentOnSegment(piece, LN(base[i - 1], base[i])));
  }
  // Again: nothing more; a base line the pieces are not on: nothing.
  EXPECT_EQ(RemovePiecesOnBaseLine(&u_, no, base), 0);
  // This line runs parallel to the first segment but 50 away, far outside the tolerance.
  const PT away[] = {PT(0, 50), PT(10, 50)};
  ULONG other = Realised(base, 5);
  EXPECT_EQ(RemovePiecesOnBaseLine(&u_, other, POLY(away, 2)), 0);
  // An element without pieces, one that does not open, no drawing.
  DELM_LN plain(&u_, UMBREL_NONE, UMBREL_NONE, nullptr);
  plain.SetLn(0, LN(PT(0, 0), PT(10, 0)));
  UMBRELROOT root(&u_);
  UMBRELDIVISION division(&u_, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  ULONG lineNo = division.Append(&plain, -1);
  EXPECT_EQ(RemovePiecesOnBaseLine(&u_, lineNo, base), 0);
  // No element has this number, so the open fails and the count is 0.
  EXPECT_EQ(RemovePiecesOnBaseLine(&u_, 9999, base), 0);
  EXPECT_EQ(RemovePiecesOnBaseLine(nullptr, no, base), 0);
}

TEST_F(CoveringRemoval, TheGridFindsWhatTestingEverySegmentFinds) {
  // A zigzag of short and long segments, turning both ways.
  std::vector<PT> pts;
  // The i % 7 term makes x step back now and then: it is 24 at i = 6 and 21 at i = 7. Boxes of
  // neighbouring segments therefore overlap, and cells hold more than one candidate.
  for (int i = 0; i <= 60; ++i) pts.emplace_back(i * 3.0 + (i % 7), (i % 2) * (1.0 + i % 5) - (i % 3));
  POLY base(pts.data(), static_cast<int>(pts.size()));
  ULONG no = Realised(base, 1.7);
  std::vector<LN> pieces = Pieces(no);
  std::size_t on = 0;
  // The expected count comes from testing each piece against all 60 segments without the grid. It
  // has to be taken before the removal changes the drawing.
  for (const LN& piece : pieces) {
    bool any = false;
    for (std::size_t i = 1; i < pts.size(); ++i) any = any || IsSegmentOnSegment(piece, LN(pts[i - 1], pts[i]));
    on += any ? 1 : 0;
  }
  // Without at least one piece on the line, the comparison below would pass with nothing removed.
  ASSERT_GT(on, 0u);
  EXPECT_EQ(static_cast<std::size_t>(RemovePiecesOnBaseLine(&u_, no, base)), on);
  EXPECT_EQ(Pieces(no).size(), pieces.size() - on);
}

}  // namespace
