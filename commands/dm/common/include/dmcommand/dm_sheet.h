// The condition sheet of a DM command: it owns the command's code list and
// code-list switch for the whole run and hands pointers to them to its page.
//
// The list's entries are fixed by the command (names, kinds and order; a
// command addresses entries by index); their codes and figure divisions live
// in the command's section of the condition INI (the profile name). They are
// read when the sheet is constructed, before the page exists, and written
// when the sheet object is destroyed, after the page's window has gone (also
// when the run was cancelled):
//  - entry i (from 1) under "Jkn_GCode<i>" and "Jkn_GKbn<i>", or, for a list
//    of one entry with DmCodeKeys::Plain, "Jkn_GCode" and "Jkn_GKbn"; read
//    cut to 16 bits (a stored 70000 is 4464), written zero-extended;
//  - then "Jkn_Flgsw" (default 1) and, for a sheet with a type number,
//    "Jkn_Flgtypenum".
// Missing keys give the command's defaults.
#pragma once

#include <span>

#include "Ivrel/dmgcmd.h"
#include "command/condition_sheet.h"

// One entry as the command fixes it: the name the code-list dialog shows,
// the default code and figure division, the kind (0 line, 3 text).
struct DmCodeDefault {
  const char* name;
  WORD classCode;
  WORD figureDiv;
  WORD kind;
};

enum class DmCodeKeys : unsigned char {
  Numbered,  // "Jkn_GCode1", "Jkn_GKbn1", "Jkn_GCode2", ...
  Plain,     // "Jkn_GCode", "Jkn_GKbn"
};

class CDmConditionSheet : public CConditionSheet {
 public:
  // `entries` in list order; `typeNumDefault` >= 0 gives the sheet a type
  // number ("Jkn_Flgtypenum") with that default, -1 none.
  CDmConditionSheet(CKCadGcsr* cursor, CWnd* parent, std::span<const DmCodeDefault> entries,
                    DmCodeKeys keys = DmCodeKeys::Numbered, int typeNumDefault = -1);
  // Writes the list and the switches back.
  ~CDmConditionSheet() override;

  // The sheet's members, for its page; they live as long as the sheet.
  DmCodeList* CodeList() { return &m_CodeList; }
  int* CodeListFlag() { return &m_nFlgsw; }
  // NULL for a sheet without a type number.
  unsigned short* TypeNum() { return m_bTypeNum ? &m_nFlgtypenum : nullptr; }

 private:
  CString CodeKey(const char* name, int index) const;
  void Read(std::span<const DmCodeDefault> entries, int typeNumDefault);
  void Write() const;

  DmCodeList m_CodeList;
  int m_nFlgsw = 1;
  unsigned short m_nFlgtypenum = 0;
  bool m_bTypeNum = false;
  DmCodeKeys m_keys;
  CConditionIni m_ini;
};
