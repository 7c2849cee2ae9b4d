// The catch-basin page's settings, shared by both catch-basin commands: the
// keys "Kind", "Pos", "SizeX", "SizeY" and "Ang" in the command's section.
#pragma once

#include "basin/engine.h"
#include "command/condition_sheet.h"

// A value the page's controls would refuse is brought into range when read:
// a type outside 0..2 or a reference outside 0..4 reads as 0, a size outside
// 0.1..9999.9999 (ids.h) as 3.0. The angle is taken as stored.
BasinShape ReadBasinSettings(const CConditionIni& ini);
void WriteBasinSettings(const CConditionIni& ini, const BasinShape& shape);
