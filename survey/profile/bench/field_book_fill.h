// A long levelling field book for the benchmarks: 99 sections whose outward
// and return runs hold about the given number of records each.
#pragma once

#include <cstdio>
#include <cstring>
#include <vector>

#include "Colvane/colvane.h"

namespace colvane_bench {

inline JdnSokDat Record(int kind, const char* name, double reading, double distance) {
  JdnSokDat r;
  Jdn_NulSokDat(0, &r);
  r.kind = kind;
  std::snprintf(r.name, sizeof r.name, "%s", name);
  r.u.lv.reading = reading;
  r.distance = distance;
  r.u.lv.stake = 0.15;
  r.u.lv.mainPoint = kind == JDN_KIND_ROUTE ? 1 : 0;
  return r;
}

// Each section: a start bench mark, route points with a turning point after
// every fourth, and the end bench mark; the return run walks back over the
// same points.
inline void FillFieldBook(int recordsPerRun) {
  Jdn_ClsLib();
  const int sections = 99;
  const int perSection = recordsPerRun / sections;
  char name[20], start[20], end[20];
  double height = 10.0;
  std::snprintf(start, sizeof start, "BM%02d", 0);
  Jdn_AddBM_High(start, &height);
  double route = 0.0;
  for (int s = 0; s < sections; ++s) {
    std::snprintf(start, sizeof start, "BM%02d", s);
    std::snprintf(end, sizeof end, "BM%02d", s + 1);
    int id = 0;
    Jdn_AddKukan(0, start, end, &id);
    std::vector<JdnSokDat> outward;
    std::vector<double> distances;
    outward.push_back(Record(JDN_KIND_START_BM, start, 1.5, 5.0));
    for (int i = 1; outward.size() + 2 < static_cast<std::size_t>(perSection); ++i) {
      route += 20.0;
      std::snprintf(name, sizeof name, "S%02dP%05d", s, i);
      outward.push_back(Record(JDN_KIND_ROUTE, name, 1.4 + 0.001 * (i % 7), route));
      distances.push_back(route);
      if (i % 4 == 0) outward.push_back(Record(JDN_KIND_TURNING, name, 1.45, JDN_UNSET));
    }
    outward.push_back(Record(JDN_KIND_END_BM, end, 1.3, 5.0));
    Jdn_OpnSokDat(id, 1, 0);
    for (const JdnSokDat& r : outward) Jdn_AddSokDat(&r);

    Jdn_OpnSokDat(id, 0, 0);
    JdnSokDat first = Record(JDN_KIND_TURNING, "", 1.5, JDN_UNSET);
    Jdn_AddSokDat(&first);
    for (std::size_t i = outward.size() - 2; i >= 1; --i) {
      if (outward[i].kind != JDN_KIND_ROUTE) continue;
      JdnSokDat r = outward[i];
      r.u.lv.reading = 1.5 - (r.u.lv.reading - 1.4);
      Jdn_AddSokDat(&r);
      if (i % 5 == 0) {
        JdnSokDat turn = Record(JDN_KIND_TURNING, r.name, 1.45, JDN_UNSET);
        Jdn_AddSokDat(&turn);
      }
    }
    JdnSokDat last = Record(JDN_KIND_END_BM, start, 1.6, 5.0);
    Jdn_AddSokDat(&last);
  }
  std::snprintf(end, sizeof end, "BM%02d", sections);
  height = 10.0;
  Jdn_AddBM_High(end, &height);
}

}  // namespace colvane_bench
