// What the two general patterned-line sections share (the covering band and
// the wall/fence/hedge command): a pattern file of the host's "SpecLn"
// folder written into the section's folder and registered with the
// drawing, a garden's two edges picked as the base line, Enter to draw, and
// Enter in the empty base line to end.
#pragma once

#include <initializer_list>

#include "section.h"

namespace demo {

struct PatternLineRun {
  const char* plugin;   // the plug-in's name
  const char* proName;  // its profile name
  const char* pattern;  // the pattern file of kind 0 ("GEN_...01.spl")
  std::initializer_list<const char*> patternLines;
  const char* made;     // the after picture's caption
  const char* account;
};

bool RunPatternLine(Section& out, const PatternLineRun& run);

}  // namespace demo
