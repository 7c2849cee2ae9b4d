// The drawing settings of both cross-section commands and the page's own
// keys, in the command's section of the condition INI (the profile name).
//
// CrossSectionSettings: ten keys, read when the page is initialised and
// written only by the settings dialog's OK, in this order: "Jkn_Ofsetdl",
// "Jkn_Strh", "Jkn_Font", "Jkn_Dlstrh", "Jkn_Dlfont", "Jkn_Dlkind",
// "Jkn_Clnsw", "Jkn_Dlnsw", "Jkn_Cstyle", "Jkn_Dstyle". Read with the
// defaults below, each value cut to its field's width, then brought into the
// settings dialog's range (the geometry takes the record as it stands):
// heights into 0.1..99.9 and the offset into 0.1..999.9 (a value that holds
// no finite number reads as the default), a DL placement outside 0..3 as 3,
// a font the drawing does not hold as the first font (0), a switch that is
// not 0 as 1. Written doubles so that they read back exactly, the 8- and
// 16-bit fields zero-extended.
//
// The page's keys: "Dname" (the section name), "H" (the ground height) and
// "Dl" (the DL), read when the page is initialised and written when its
// window goes; a height or DL outside ±9999.999 (among them 1e+100, an
// empty edit's) reads as 0.0.
#pragma once

#include "Pendrel/cmddata.h"
#include "command/condition_sheet.h"
#include "mfc/string.h"
#include "win/types.h"

struct CrossSectionSettings {
  explicit CrossSectionSettings(KCmdData* command) : cmd(command) {}

  // The defaults, then the ten keys (see the top of this file).
  void Read();
  void Write() const;

  KCmdData* cmd;              // gives the condition INI and the section
  double nameOffset = 40.0;   // the section name's base line above the DL line, mm
  double nameHeight = 1.5;    // mm
  WORD nameFont = 0;
  double dlTextHeight = 1.5;  // mm
  WORD dlFont = 0;
  BYTE dlKind = 3;            // 0 no DL value, 1 left end only, 2 right end only, 3 both ends
  int centreLineOn = 1;
  int dlLineOn = 1;
  BYTE centreLineType = 3;    // offered in the dialog; the elements do not take it
  BYTE dlLineType = 0;
};

struct CrossSectionPageKeys {
  CString name;
  double groundHeight = 0.0;
  double dl = 0.0;
};
CrossSectionPageKeys ReadCrossSectionPageKeys(const CConditionIni& ini);
void WriteCrossSectionPageKeys(const CConditionIni& ini, const CrossSectionPageKeys& keys);
