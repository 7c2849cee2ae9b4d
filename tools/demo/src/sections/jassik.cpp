// One request of the DM contour-auto command on a survey document, as the
// host runs it: two survey points with their elevations; the user picks the
// first point of each guide line on a survey point (the elevation comes
// from the survey database, or is typed where it is not to be used), types
// the other points and registers. The survey points show while the command
// runs; the host ends it.
#include <memory>
#include <string>

#include "Gelvar/testing.h"
#include "Sandrik/subdata.h"
#include "Sandrik/testing.h"
#include "Yelmor/testing.h"
#include "Zarvin/partdoc.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"
#include "win/profile.h"

namespace demo {

namespace {

constexpr int kXEdit = 20020, kYEdit = 20031, kZEdit = 20032;

void TypePoint(host::Session& s, const PT& p) {
  TypeValue(s, kXEdit, Num(p.x));
  TypeValue(s, kYEdit, Num(p.y));
  TypeValue(s, kZEdit, Num(p.z));
}

}  // namespace

bool Jassik(Section& out) {
  host::Session s;
  gelvar::SetKubunData(1, 2, 3);  // the host's accuracy, area and information classes
  // The survey document: point 1 at (10, 20), elevation 12.345; point 2 at
  // (30, 20), whose elevation is not to be used.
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
  rec.z = 12.345;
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
  for (auto [key, value] : {std::pair{"PitchSw1", "1"}, {"Pitch1", "5"}, {"PitchSw2", "0"}}) {
    WritePrivateProfileStringA("ContaPitchJkn", key, value, s.ConditionIni().c_str());
  }

  if (!StartCommand(out, s, "Jassik", "DM谷尾根指示")) return false;
  out.Say("Survey points shown while the command runs: display switch " +
          std::to_string(survey->PzDocJkn().GetSvyTopBlk().dispSw) + ".");
  s.Click(kXEdit);
  s.PickPoint(PT(10.05, 20));
  out.Say("Line 1 starts on survey point 1: elevation " + std::string(s.Control(kZEdit).text) + " from the survey.");
  s.PressEnter();
  TypePoint(s, PT(10, 30, 22.345));
  TypeValue(s, kXEdit, "");
  s.Click(kXEdit);
  s.PickPoint(PT(30.05, 20));
  out.Say("Line 2 starts on survey point 2, whose elevation is not to be used: " +
          std::string(s.Control(kZEdit).text) + ", typed over with 12.345.");
  TypeValue(s, kZEdit, "12.345");
  TypePoint(s, PT(30, 30, 22.345));
  TypeValue(s, kXEdit, "");
  TypeValue(s, kZEdit, "12.345");
  s.Click(kXEdit);
  s.PickPoint(PT(50.2, 20));
  out.Say("Line 3 starts at (50.2, 20), away from every survey point: the typed elevation " +
          std::string(s.Control(kZEdit).text) + " stays.");
  s.PressEnter();
  TypePoint(s, PT(50, 30, 22.345));
  s.ScriptAnswer(IDOK);
  s.Click(IDOK);
  for (const auto& box : s.MessageBoxes()) out.Say("Asked: \"" + box.text + "\", answered OK.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  SayUndoSteps(out, s);
  s.End();
  out.Say("The host ended the command; display switch back to " +
          std::to_string(survey->PzDocJkn().GetSvyTopBlk().dispSw) + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the contours did not make their one step");

  out.Pictures("Before: two survey points", out.Folder() / "before.svg",
               "After: three guide lines, two from the survey points, and the contours between them",
               out.Folder() / "after.svg");
  out.Account("The DM contour-auto command was started on a survey document; it showed the survey points while "
              "it ran. The user picked the first point of each guide line on a survey point: the first took "
              "its elevation from the survey database, the second's was not to be used and was typed; the "
              "third started away from them. With the other points typed, registering (answered OK) made the contours of pitch 5 as DM elements "
              "in one undo step. When the host ended the command the display switch went back and the "
              "settings were written.");
  return true;
}

}  // namespace demo
