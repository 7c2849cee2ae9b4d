/*
 * Runs one patterned-line command from start to end in a fresh session. It writes the pattern file
 * and points the system path at it before the plug-in starts, then picks two edges, draws with
 * Enter and ends the command with a second Enter. The run counts as good only if elements were
 * added and the command has ended.
 */
#include "pattern_line.h"

#include <string>

#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Umbrel/testing.h"
#include "drawing.h"
#include "enclosure/ids.h"
#include "survey_files.h"

namespace demo {

bool RunPatternLine(Section& out, const PatternLineRun& run) {
  using namespace enclosure;
  const fs::path system = out.Folder() / "system";
  fs::create_directories(system / "SpecLn");
  if (!WriteLines(system / "SpecLn" / run.pattern, run.patternLines)) return out.Fail("cannot write the pattern");
  host::Session s;
  kovrel::ResetKorvaPaths();
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, system.string().c_str());
  // The paths are set outside the session, so the destructor resets them on every way out, early
  // returns included.
  struct Restore {
    ~Restore() { kovrel::ResetKorvaPaths(); }
  } restore;
  umbrel::RegisterParts(*s.Drawing(), (system.string() + "\\SpecLn\\" + run.pattern).c_str());

  // The edges cross at (20, 0), and each pick point below lies on its own edge: (18, 0) and (20,
  // 10).
  ULONG bottom = s.AddLine(PT(0, 0), PT(20, 0));
  ULONG side = s.AddLine(PT(20, -2), PT(20, 12));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());
  // Taken before the command starts, so the difference later counts only what the command added.
  const int before = s.ElementCount();

  if (!StartCommand(out, s, run.plugin, run.proName)) return false;
  out.Say("Page: pattern \"" + std::string(s.Control(kPattern).text) + "\", width " +
          std::string(s.Control(kWidth).text) + ", pitch " + std::string(s.Control(kPitch).text) + ", offset " +
          std::string(s.Control(kOffset).text) + ".");
  s.Click(kBaseLine);
  s.PickElement(bottom, PT(18, 0));
  s.Click(kBaseLine);
  s.PickElement(side, PT(20, 10));
  out.Say("The two edges picked as the base line.");
  s.Click(kBaseLine);
  s.PressEnter();
  out.Say("Enter in the base line: the line is drawn.");
  for (const auto& box : s.MessageBoxes()) out.Say("Message: " + box.text);
  out.Say("The drawing after:");
  ListElements(out, s.Drawing());
  SayUndoSteps(out, s);
  const int made = s.ElementCount() - before;
  // The base line is empty after drawing, so this Enter ends the command instead of drawing again.
  s.Click(kBaseLine);
  s.PressEnter();
  out.Say(std::string("Enter in the empty base line: the command ") + (s.Running() ? "is still running" : "ended") +
          ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (made < 1 || s.Running()) return out.Fail("no patterned line was made");

  // These are the two files that Snapshot wrote under the names before and after.
  out.Pictures("Before: two edges of a garden", out.Folder() / "before.svg", run.made, out.Folder() / "after.svg");
  out.Account(run.account);
  return true;
}

}  // namespace demo
