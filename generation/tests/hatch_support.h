// A host for the hatching tests: the headless host's frame, a command and a
// graphic cursor on its document (as a host program holds them), and readers
// of what a run stored.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Emsel/testing.h"
#include "Gorvane/make_hat.h"
#include "Zentrel/testing.h"
#include "host/session.h"

namespace hatch_test {

// One stored element, in division coordinates.
struct Stored {
  ULONG no = UMBREL_NONE;
  int code = 0;
  UMBRELELM_REC rec;
  LN ln;
  POLY poly;
  PT pt;
  ARC3 arc;
};

struct Group {
  ULONG no = UMBREL_NONE;
  UMBRELELM_REC rec;
  std::vector<Stored> elements;
};

class HatchHost : public ::testing::Test {
 protected:
  HatchHost() {
    zentrel::ResetCalls();
    emsel::ResetRecords();
  }
  ~HatchHost() override { emsel::ResetRecords(); }

  // The current division's elements; groups with their elements.
  std::vector<Group> Groups() {
    std::vector<Group> out;
    UMBRELROOT root(s.Drawing());
    UMBRELDIVISION division(s.Drawing(), root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
    while (std::unique_ptr<UMBRELOBJ> obj{division.GetNextChild()}) {
      auto* elm = static_cast<UMBRELELM*>(obj.get());
      Group g;
      g.no = elm->GetNo();
      g.rec = *elm->GetRec();
      while (std::unique_ptr<UMBRELOBJ> child{elm->GetNextChild()}) g.elements.push_back(Read(*static_cast<UMBRELELM*>(child.get())));
      out.push_back(std::move(g));
    }
    return out;
  }

  static Stored Read(UMBRELELM& e) {
    Stored s;
    s.no = e.GetNo();
    s.code = e.Code();
    s.rec = *e.GetRec();
    e.GetLn(0, s.ln);
    e.GetPoly(0, s.poly);
    e.GetPt(0, s.pt);
    e.GetArc(0, s.arc);
    return s;
  }

  // The elements of the only group, of one kind code (0: all).
  std::vector<Stored> Elements(int code = 0) {
    std::vector<Stored> out;
    for (const Group& g : Groups()) {
      for (const Stored& e : g.elements) {
        if (code == 0 || e.code == code) out.push_back(e);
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
