// The valley/ridge contour command base library at work under the DM
// contour-auto plug-in, on a plain drawing: its page takes three guide lines
// typed point by point with their elevations, and on registering makes the
// contours of the pitch the condition INI sets between them. The host ends
// the command.
#include <string>

#include "Gelvar/testing.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"
#include "win/profile.h"

namespace demo {

namespace {

// The base library's page: the point's X, Y and Z fields.
constexpr int kXEdit = 20020, kYEdit = 20031, kZEdit = 20032;

void TypePoint(host::Session& s, const PT& p) {
  TypeValue(s, kXEdit, Num(p.x));
  TypeValue(s, kYEdit, Num(p.y));
  TypeValue(s, kZEdit, Num(p.z));
}

}  // namespace

bool Rosket(Section& out) {
  host::Session s;
  gelvar::SetKubunData(1, 2, 3);  // the host's accuracy, area and information classes
  s.AddLine(PT(-5, -2), PT(45, -2));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());
  // Contours every 5 (pitch 1 on, pitch 2 off).
  for (auto [key, value] : {std::pair{"PitchSw1", "1"}, {"Pitch1", "5"}, {"PitchSw2", "0"}}) {
    WritePrivateProfileStringA("ContaPitchJkn", key, value, s.ConditionIni().c_str());
  }
  if (!StartCommand(out, s, "Jassik", "DM谷尾根指示")) return false;
  for (double x : {0.0, 20.0, 40.0}) {
    s.Click(kXEdit);
    TypePoint(s, PT(x, 0, 12.345));
    TypePoint(s, PT(x, 10, 22.345));
    TypeValue(s, kXEdit, "");
    out.Say("Guide line typed: (" + Num(x) + ", 0) at 12.345 to (" + Num(x) + ", 10) at 22.345.");
  }
  s.ScriptAnswer(IDOK);
  s.Click(IDOK);
  for (const auto& box : s.MessageBoxes()) out.Say("Asked: \"" + box.text + "\", answered OK.");
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  SayUndoSteps(out, s);
  s.End();
  out.Say(std::string("The host ended the command: ") + (s.Running() ? "still running" : "ended") + ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the contours did not make their one step");

  out.Pictures("Before: a reference line", out.Folder() / "before.svg",
               "After: three guide lines and the contours at 15 and 20 between them", out.Folder() / "after.svg");
  out.Account("The valley/ridge base library's command function ran under the DM contour-auto plug-in on a "
              "plain drawing. The user typed three guide lines, each from an elevation of 12.345 to 22.345, "
              "and registered them: after the question was answered OK the library made the contours of "
              "pitch 5 (at 15 and 20) as DM elements with their contour data, drew the guide lines, and "
              "titled one undo step. When the host ended the command the settings were written back.");
  return true;
}

}  // namespace demo
