/*
 * Loads a DM command's code list and switches from its INI section on construction and stores them
 * on destruction. Read and Write build their keys through CodeKey from the list index, so the
 * order of the entries must not change in between.
 */
#include "dmcommand/dm_sheet.h"

CDmConditionSheet::CDmConditionSheet(CKCadGcsr* cursor, CWnd* parent, std::span<const DmCodeDefault> entries,
                                     DmCodeKeys keys, int typeNumDefault)
    : CConditionSheet(cursor, parent), m_keys(keys), m_ini(CConditionIni::ProfileSection(GetCmdData())) {
  Read(entries, typeNumDefault);
}

// The destructor body runs before the members are destroyed, so the list and the INI object are
// still usable in Write.
CDmConditionSheet::~CDmConditionSheet() { Write(); }

// The index counts from 0 and the key from 1: index 0 gives "Jkn_GCode1". Plain ignores the index,
// so a second entry would share the first one's keys.
CString CDmConditionSheet::CodeKey(const char* name, int index) const {
  CString key;
  if (m_keys == DmCodeKeys::Plain) {
    key = name;
  } else {
    key.Format("%s%d", name, index + 1);
  }
  return key;
}

void CDmConditionSheet::Read(std::span<const DmCodeDefault> entries, int typeNumDefault) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int index = static_cast<int>(i);
    DMGCMD_DEFCODE entry;
    entry.name = entries[i].name;
    entry.kind = entries[i].kind;
    entry.classCode = static_cast<WORD>(m_ini.GetInt(CodeKey("Jkn_GCode", index), entries[i].classCode));
    entry.figureDiv = static_cast<WORD>(m_ini.GetInt(CodeKey("Jkn_GKbn", index), entries[i].figureDiv));
    m_CodeList.Add(entry);
  }
  m_nFlgsw = static_cast<int>(m_ini.GetInt("Jkn_Flgsw", 1));
  // A negative default leaves m_bTypeNum false, and Write then does not touch the type number's
  // key.
  if (typeNumDefault >= 0) {
    m_bTypeNum = true;
    m_nFlgtypenum = static_cast<unsigned short>(m_ini.GetInt("Jkn_Flgtypenum", static_cast<unsigned>(typeNumDefault)));
  }
}

// Names and kinds are not stored, as they come from the command's table at each construction.
void CDmConditionSheet::Write() const {
  for (int i = 0; i < m_CodeList.GetSize(); ++i) {
    const DMGCMD_DEFCODE& entry = m_CodeList[i];
    m_ini.WriteInt(CodeKey("Jkn_GCode", i), entry.classCode);
    m_ini.WriteInt(CodeKey("Jkn_GKbn", i), entry.figureDiv);
  }
  m_ini.WriteInt("Jkn_Flgsw", static_cast<unsigned>(m_nFlgsw));
  if (m_bTypeNum) m_ini.WriteInt("Jkn_Flgtypenum", m_nFlgtypenum);
}
