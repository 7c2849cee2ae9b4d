// One request of the wall/fence/hedge command (the general twin of the DM
// one), as the host runs it: with the enclosure pattern of kind 0 in the
// host's pattern folder, the user picks two edges as the base line and
// presses Enter; the command adds one patterned line beside them. Enter in
// the empty base line ends the command.
#include "pattern_line.h"

namespace demo {

bool Amrith(Section& out) {
  return RunPatternLine(
      out, {"Amrith", "構囲", "GEN_KOUI01.spl", {"SPLPTN 1", "WORD 4101", "AREA 0 0 2 1", "LINE 0 1 2 1", "LINE 0 0 0 1"},
            "After: the enclosure along the two edges",
            "The wall/fence/hedge command was started in the headless host with its enclosure pattern in the "
            "host's pattern folder. The user picked two edges as the base line and pressed Enter: the command "
            "added one patterned line along them, realised into its pattern pieces by the element model, and "
            "set the step's title. Enter in the empty base line ended the command, which wrote its keys "
            "back."});
}

}  // namespace demo
