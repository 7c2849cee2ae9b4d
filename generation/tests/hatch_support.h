// A host for the hatching tests: the headless host's frame, a command and a
// graphic cursor on its document (as a host program holds them), and the
// drawing view of what a run stored.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Emsel/testing.h"
#include "Gorvane/make_hat.h"
#include "Zentrel/testing.h"
#include "host/drawing_view.h"
#include "host/session.h"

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

  int Run(unsigned short type, double pitch, std::vector<PT> pts, int baseSide = 0, int outline = 0) {
    return MakeHat(&cursor, type, outline, pitch, baseSide, pts.data(), static_cast<unsigned short>(pts.size()));
  }

  host::Session s;
  KCmdDef def;
  KCmdData cmd{&s.Document(), &def, &s.HelpManager()};
  CKGcsr cursor{&s.Document(), nullptr, &cmd};
};

inline std::vector<PT> Box(double x0, double y0, double x1, double y1) {
  return {PT(x0, y0), PT(x1, y0), PT(x1, y1), PT(x0, y1)};
}

}  // namespace hatch_test
