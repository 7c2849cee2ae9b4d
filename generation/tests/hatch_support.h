// A host for the generation tests: the headless host's frame, a command and
// a graphic cursor on its document (as a host program holds them), the
// drawing view of what a run stored, and the segments a preview drew.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "Emsel/testing.h"
#include "Gorvane/make_hat.h"
#include "Zentrel/testing.h"
#include "host/drawing_view.h"
#include "host/session.h"
#include "mfc/testing.h"

namespace hatch_test {

class HatchHost : public ::testing::Test {
 protected:
  HatchHost() {
    zentrel::ResetCalls();
    emsel::ResetRecords();
  }
  ~HatchHost() override { emsel::ResetRecords(); }

  // The current division's elements (the runs' groups with their members),
  // in division coordinates.
  std::vector<host::ElementView> Groups() { return host::ViewDrawing(s.Drawing()).Elements(); }

  // The members of the groups, of one kind code (0: all), in order.
  std::vector<host::ElementView> Elements(int code = 0) {
    std::vector<host::ElementView> out;
    for (const host::ElementView& g : Groups()) {
      for (const host::ElementView& e : g.children) {
        if (code == 0 || e.kind == code) out.push_back(e);
      }
    }
    return out;
  }

  // Gives the current division the matrix `toPage` (division to page).
  void SetDivisionMatrix(const MTRX& toPage) {
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    division.GetRec()->mtrx = toPage;
    division.GetRec()->flag |= UMBRELDIV_MTRX;
    ASSERT_EQ(division.Flush(), 1);
  }

  int Run(unsigned short type, double pitch, std::vector<PT> pts, int baseSide = 0, int outline = 0) {
    return MakeHat(&cursor, type, outline, pitch, baseSide, pts.data(), static_cast<unsigned short>(pts.size()));
  }

  host::Session s;
  KCmdDef def;
  KCmdData cmd{&s.Document(), &def, &s.HelpManager()};
  CKGcsr cursor{&s.Document(), nullptr, &cmd};
};

// A segment a preview drew (LineTo from the pen's place), in device units.
struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Segment& s) {
  return out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}
inline std::vector<Segment> Segments(const std::vector<mfc::DcCall>& calls) {
  std::vector<Segment> out;
  for (const mfc::DcCall& c : calls) {
    if (c.op == "LineTo") out.push_back({c.from.x, c.from.y, c.points.at(0).x, c.points.at(0).y});
  }
  return out;
}

// The line of a two-point element.
inline LN LineOf(const host::ElementView& e) { return LN(e.points.at(0), e.points.at(1)); }

inline std::vector<PT> Box(double x0, double y0, double x1, double y1) {
  return {PT(x0, y0), PT(x1, y0), PT(x1, y1), PT(x0, y1)};
}

}  // namespace hatch_test
