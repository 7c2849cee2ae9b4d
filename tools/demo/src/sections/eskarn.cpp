// One request of the survey contour-auto command on a survey document, as
// the host runs it: the command function is made on the host's survey
// valley/ridge command, which asks it for the elevation of each picked
// point; the plug-in answers from the survey point database (a point near
// a survey point takes its elevation, one whose flags say not to use it
// gives 0, one away from every point gives none). The survey points show
// while the command runs; the host ends it.
#include <memory>
#include <string>

#include "Orvent/taniore.h"
#include "Orvent/testing.h"
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"
#include "Yelmor/testing.h"
#include "Zarvin/partdoc.h"
#include "drawing.h"
#include "section.h"

namespace demo {

bool Eskarn(Section& out) {
  host::Session s;
  orvent::ResetAsks();
  auto doc = std::make_unique<CKPartDocument>();
  auto sub = std::make_unique<CKSandrikSubData>();
  CKSandrikSubData* survey = sub.get();
  survey->SetPage(0, MTRX());
  survey->AddPoint(0, 1, PT(10, 20));
  survey->AddPoint(0, 2, PT(30, 20));
  doc->SetSubData(std::move(sub));
  ULONG db = yelmor::NewDatabase();
  SvyZaRec rec;
  rec.no = 1;
  rec.flags = 0x10;
  rec.z = 12.3;
  yelmor::PutRec(db, rec);
  rec.no = 2;
  rec.flags = 0x30;
  rec.z = 99;
  yelmor::PutRec(db, rec);
  doc->SetSvySysDB(std::make_unique<KorvaSvySysDB>(db));
  if (!s.OpenDocument(std::move(doc))) return out.Fail("the survey document did not open");
  s.AddPoint(PT(10, 20));
  s.AddPoint(PT(30, 20));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before (the two survey points):");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Eskarn", "谷尾根指示")) return false;
  out.Say("Survey points shown while the command runs: display switch " +
          std::to_string(survey->PzDocJkn().GetSvyTopBlk().dispSw) + ".");
  int taken = 0;
  for (PT at : {PT(10.05, 20), PT(10.2, 20), PT(30, 20.05)}) {
    orvent::ResetAsks();
    s.PickPoint(at);
    for (const orvent::ZAsk& ask : orvent::Asks()) {
      taken += ask.taken ? 1 : 0;
      out.Say("Picked (" + Num(at.x) + ", " + Num(at.y) + "): " +
              (ask.taken ? "elevation " + Num(ask.z) + " taken" : std::string("no elevation")) + "; the field shows " +
              std::string(s.Control(kOrventZEdit).text) + ".");
    }
  }
  s.End();
  out.Say("The host ended the command; display switch back to " +
          std::to_string(survey->PzDocJkn().GetSvyTopBlk().dispSw) + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (taken != 2) return out.Fail("the picks did not take the survey elevations");

  out.Pictures("Before: two survey points", out.Folder() / "before.svg",
               "After: the same drawing (the host's valley/ridge frame draws the lines)", out.Folder() / "after.svg");
  out.Account("The survey contour-auto command was started on a survey document: its command function was made "
              "on the host's survey valley/ridge command, and the survey points were shown while it ran. For "
              "each picked point the host asked the plug-in for an elevation: near survey point 1 it gave 12.3 "
              "from the survey database, away from every point none, and near survey point 2, whose elevation "
              "is not to be used, 0. The lines themselves are the host's frame's work. When the host ended the "
              "command the display switch went back.");
  return true;
}

}  // namespace demo
