// The road-drawing facade as a road program calls it in the host's frame:
// the road bar gets a longitudinal drawing database made by the facade, a
// few calls go through to it, then the same for a cross-section one. The
// road bar and its databases are the host's; what reaches them is their
// record of calls.
#include <string>

#include "Gastrel/road.h"
#include "Pendrel/app.h"
#include "Xemrel/testing.h"
#include "host/session.h"
#include "section.h"

namespace demo {

namespace {

// The calls that reached the road bar and its database since the last one.
void SayCalls(Section& out, const std::string& what) {
  std::string names;
  for (const std::string& name : xemrel::CallNames()) names += (names.empty() ? "" : ", ") + name;
  out.Say("  " + what + " -> " + (names.empty() ? "nothing called" : names));
  xemrel::ResetCalls();
}

}  // namespace

bool Gastrel(Section& out) {
  host::Session s;
  xemrel::ResetCalls();
  xemrel::ResetResults();
  // The current part system with its part database, and the road bar with
  // both road handles set.
  int partDb = 0;
  KorvaSysData system;
  system.m_nSysNo = 1;
  system.m_hFalvor = reinterpret_cast<HFALVOR>(&partDb);
  KorGetApp()->SetPartSysData(system);
  KorGetApp()->SetPartSysNo(1);
  CKXemrel bar;
  bar.m_hRoad1 = 101;
  bar.m_hRoad2 = 202;
  CKSvyCadDocument doc;
  out.Say(std::string("Get_PRoadBar before the host puts the bar on its frame: ") +
          (Get_PRoadBar() == nullptr ? "NULL" : "a bar"));
  s.MainWindow().SetRoadBar(&bar);
  out.Say(std::string("Get_PRoadBar after: ") + (Get_PRoadBar() == &bar ? "the frame's road bar" : "wrong"));

  bool ok = Get_PRoadBar() == &bar;
  for (int mode : {1, 0}) {
    bar.m_nMode = mode;
    out.Say(std::string("Mode ") + std::to_string(mode) + (mode != 0 ? " (longitudinal):" : " (cross-section):"));
    int made = MakeJODB(0);
    SayCalls(out, "MakeJODB(0) gave " + std::to_string(made));
    ok = ok && made == 1;
    const bool longitudinal = mode != 0;
    const bool held = longitudinal ? Get_JCADDB(0) != nullptr : Get_OCADDB(0) != nullptr;
    out.Say(std::string("  ") + (longitudinal ? "Get_JCADDB(0)" : "Get_OCADDB(0)") +
            (held ? " gives the bar's database" : " gives NULL"));
    ok = ok && held;
    xemrel::SetResult(longitudinal ? "J_CadDB::SetJPaper" : "O_CadDB::SetOPaper", 1);
    SayCalls(out, "SetJOPaper() gave " + std::to_string(SetJOPaper()));
    SayCalls(out, "CreateZumen(1, doc) gave " + std::to_string(CreateZumen(1, &doc)));
    SayCalls(out, "HaichiCancel() gave " + std::to_string(HaichiCancel()));
    SayCalls(out, "Replace() gave " + std::to_string(Replace()));
    DeleteJOHandle();
    SayCalls(out, "DeleteJOHandle()");
    ok = ok && bar.m_pJODB == nullptr;
  }
  s.MainWindow().SetRoadBar(nullptr);
  xemrel::ResetResults();
  if (!ok) return out.Fail("the facade did not reach the bar's database");

  out.Account("A road program drove the road bar of the host's frame through the facade. In mode 1 MakeJODB made "
              "a longitudinal drawing database from the current part system's part database and the bar's two "
              "road handles, and the calls went to its J_CadDB members; in mode 0 the same for a cross-section "
              "O_CadDB. HaichiCancel is longitudinal only and Replace cross-section only: for the other class "
              "they give 0 and call nothing. DeleteJOHandle deleted the database each time.");
  return true;
}

}  // namespace demo
