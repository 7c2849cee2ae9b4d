// The hatching with the edge index against the hatching with the plain scan:
// the same drawing, draw requests and preview, for every pattern and mode.
#include "hatch_clip.h"
#include "hatch_support.h"
#include "polygons.h"

namespace {

// Hatches each polygon twice, with the plain scan and with the edge index, and requires the same
// result. Run sets the switch, opens a new drawing, clears the records and only then hatches, so
// an Output holds the work of one run. ExpectSame compares the serialized drawings byte by byte,
// then the draw requests and the device context calls in order.
struct Output {
  std::vector<BYTE> drawing;
  std::vector<pendrel::DrawRecord> draws;
  std::vector<mfc::DcCall> calls;
};

class ReferenceTest : public hatch_test::HatchHost {
 protected:
  // The switch outlives the fixture, and a test that ends after a plain run would leave the scan
  // on for later tests.
  ~ReferenceTest() override { gorvane::UseEdgeIndex(true); }

  Output Run(bool indexed, short mode, unsigned short type, double pitch, std::vector<PT> pts) {
    gorvane::UseEdgeIndex(indexed);
    s.OpenDrawing(std::make_unique<UMBREL>());
    pendrel::ResetRecords();
    mfc::ResetDcCalls();
    const auto n = static_cast<unsigned short>(pts.size());
    if (mode == 2) {
      Make_Hat preview;
      CClientDC dc(&s.View());
      preview.MarkingDataSet(&s.View(), &dc, type, 1, pitch, 0, pts.data(), n);
      preview.Create();
    } else {
      Make_Hat hat(&cursor, type, 1, pitch, 0, pts.data(), n);
      hat.m_nMode = mode;
      hat.m_nTempDrawMode = 0x40;
      hat.m_pView = &s.View();
      hat.Create();
    }
    // The block of the hatching object has ended, so whatever its destructor does is in the output
    // too.
    Output out;
    s.Drawing()->Serialize(&out.drawing);
    out.draws = pendrel::DrawRecords();
    out.calls = mfc::DcCalls();
    return out;
  }
};

void ExpectSame(const Output& a, const Output& b, const std::string& what) {
  EXPECT_EQ(a.drawing, b.drawing) << what;
  // The sizes are asserted because the loop indexes both lists. A mismatch leaves only this
  // function, and the caller goes on to the next combination.
  ASSERT_EQ(a.draws.size(), b.draws.size()) << what;
  for (std::size_t i = 0; i < a.draws.size(); ++i) {
    EXPECT_EQ(a.draws[i].code, b.draws[i].code) << what;
    EXPECT_EQ(a.draws[i].points, b.draws[i].points) << what << " draw " << i;
  }
  ASSERT_EQ(a.calls.size(), b.calls.size()) << what;
  for (std::size_t i = 0; i < a.calls.size(); ++i) {
    EXPECT_EQ(a.calls[i].op, b.calls[i].op) << what;
    ASSERT_EQ(a.calls[i].points.size(), b.calls[i].points.size()) << what;
    for (std::size_t k = 0; k < a.calls[i].points.size(); ++k) {
      EXPECT_EQ(a.calls[i].points[k].x, b.calls[i].points[k].x) << what;
      EXPECT_EQ(a.calls[i].points[k].y, b.calls[i].points[k].y) << what;
    }
  }
}

TEST_F(ReferenceTest, IndexedHatchingIsThePlainScansForEveryPatternAndMode) {
  s.SetViewMatrix(MTRX(12, 0, 0, -12, 10, 650));
  for (const hatch_test::NamedPolygon& poly : hatch_test::TrickyPolygons()) {
    for (unsigned short type = 0; type < 4; ++type) {
      for (short mode : {short{0}, short{1}, short{2}}) {
        const double pitch = type == 2 ? 1.5 : 1.0;
        Output plain = Run(false, mode, type, pitch, poly.pts);
        Output indexed = Run(true, mode, type, pitch, poly.pts);
        // Two empty outputs would compare equal and prove nothing.
        EXPECT_FALSE(plain.draws.empty() && plain.calls.empty()) << poly.name;
        ExpectSame(plain, indexed, poly.name + " type " + std::to_string(type) + " mode " + std::to_string(mode));
      }
    }
  }
}

}  // namespace
