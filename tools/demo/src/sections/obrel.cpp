// One request of the DM wall/fence/hedge command, as the host runs it: the
// section writes a small DM code database and a fence pattern of its own,
// the user chooses the fence pattern, picks a garden's two edges as the base
// line and presses Enter; the command draws the fence as one DM patterned
// line beside them. Enter in the empty base line ends the command.
#include <fstream>
#include <string>

#include "Farnel/testing.h"
#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "Rastel/testing.h"
#include "Umbrel/testing.h"
#include "commands/dm/Obrel/src/obrel_ids.h"
#include "drawing.h"
#include "host/drawing_view_dm.h"
#include "section.h"
#include "survey_files.h"

namespace demo {

bool Obrel(Section& out) {
  using namespace enclosure;
  const fs::path data = out.Folder() / "data";
  fs::create_directories(data / "parts" / "fence");
  fs::create_directories(data / "SpecLn");
  // Code 6131: the fence pattern, scaled 1 by 1, offset 0.5 to side 1.
  if (!WriteLines(data / "dmcode.txt", {"6131,0,fence\\fence4x1.spl,1,1,0.5,1"}) ||
      !WriteLines(data / "parts" / "fence" / "fence4x1.spl",
                  {"SPLPTN 1", "WORD 4101", "AREA 0 0 4 1", "LINE 0 0 4 0", "LINE 0 1 4 1", "LINE 0 0 0 1"}) ||
      !WriteLines(data / "SpecLn" / "GEN_DMUNDEF.spl",
                  {"SPLPTN 1", "WORD 9999", "AREA 0 0 5 1", "LINE 0 0 5 0", "LINE 0 0 0 1"})) {
    return out.Fail("cannot write the pattern data");
  }
  host::Session s;
  gelvar::SetKubunData(3, 4, 5);  // the host's accuracy, area and information classes
  farnel::SetDMCodeRecFileName((data / "dmcode.txt").string().c_str());
  kovrel::ResetKorvaPaths();
  kovrel::SetKorvaPath(KORVAPATH_PARTSROOT, (data / "parts").string().c_str());
  kovrel::SetKorvaPath(KORVAPATH_SYSTEM, data.string().c_str());
  struct Restore {
    ~Restore() {
      farnel::SetDMCodeRecFileName(nullptr);
      kovrel::ResetKorvaPaths();
    }
  } restore;
  umbrel::RegisterParts(*s.Drawing(), (data.string() + "/parts\\fence\\fence4x1.spl").c_str());
  umbrel::RegisterParts(*s.Drawing(), (data.string() + "\\SpecLn\\GEN_DMUNDEF.spl").c_str());

  ULONG bottom = s.AddLine(PT(0, 0), PT(20, 0));
  ULONG side = s.AddLine(PT(20, -2), PT(20, 12));
  if (!Snapshot(out, s, "before")) return false;
  out.Say("The drawing before:");
  ListElements(out, s.Drawing());

  if (!StartCommand(out, s, "Obrel", "DM構囲")) return false;
  rastel::ScriptPick(1);
  s.Click(kPattern);
  out.Say("Pattern chosen: \"" + std::string(s.Control(kPattern).text) + "\"; width " +
          std::string(s.Control(kWidth).text) + ", pitch " + std::string(s.Control(kPitch).text) + ", offset " +
          std::string(s.Control(kOffset).text) + ".");
  s.Click(kBaseLine);
  s.PickElement(bottom, PT(18, 0));
  s.Click(kBaseLine);
  s.PickElement(side, PT(20, 10));
  out.Say("The garden's bottom and side edges picked as the base line.");
  s.Click(kBaseLine);
  s.PressEnter();
  out.Say("Enter in the base line: the fence is drawn.");
  for (const auto& box : s.MessageBoxes()) out.Say("Message: " + box.text);
  out.Say("The drawing after:");
  ListElements(out, s.Drawing(), {host::DmRecordReader()});
  SayUndoSteps(out, s);
  s.Click(kBaseLine);
  s.PressEnter();
  out.Say(std::string("Enter in the empty base line: the command ") + (s.Running() ? "is still running" : "ended") +
          ".");
  if (!Snapshot(out, s, "after")) return false;
  ShowConditionIni(out, s);
  if (s.UndoSteps().size() != 1) return out.Fail("the fence did not make its one step");

  out.Pictures("Before: two edges of a garden", out.Folder() / "before.svg",
               "After: the fence as one DM patterned line, offset beside the edges", out.Folder() / "after.svg");
  out.Account("The DM wall/fence/hedge command was started in the headless host with a DM code database and a "
              "fence pattern the section wrote. The user chose the fence from the pattern button (its width, "
              "pitch and offset came from the code's record), picked two edges as the base line and pressed "
              "Enter: the command had the host's DM drawing class make one patterned line with the code's DM "
              "record, offset beside the base line, in one undo step. Enter in the empty base line ended the "
              "command, which wrote its keys back to the condition INI.");
  return true;
}

}  // namespace demo
