// One request of the covering-band command, as the host runs it: with the
// band's pattern of kind 0 in the host's pattern folder, the user picks two
// edges as the base line and presses Enter; the command adds one patterned
// line along them. Enter in the empty base line ends the command.
#include "pattern_line.h"

namespace demo {

bool Tormel(Section& out) {
  return RunPatternLine(
      out, {"Tormel", "被覆", "GEN_HIHKN01.spl",
            {"SPLPTN 1", "WORD 3101", "AREA 0 0 4 1", "LINE 0 0 4 0", "LINE 0 1 4 1", "LINE 0 0 0 1"},
            "After: the covering band along the two edges",
            "The covering-band command was started in the headless host with its band pattern in the host's "
            "pattern folder. The user picked two edges as the base line (joined at their crossing) and pressed "
            "Enter: the command added one patterned line of the band's width and pitch along them, realised "
            "into its pattern pieces by the element model, and set the step's title. Enter in the empty base "
            "line ended the command, which wrote its keys back."});
}

}  // namespace demo
