// One section of the command's condition INI (Bormel_GetJknIniFileName):
// the settings file of the commands, one section per command. A missing file
// or key gives the default; failed writes are not noticed.
#pragma once

#include "Pendrel/cmddata.h"
#include "mfc/string.h"

// Values of one section of the command's condition INI. The file name is
// asked of the host for every value. Integers are written "%u" (a 16-bit
// code the caller zero-extends reads back as written), doubles so that they
// read back exactly.
class CConditionIni {
 public:
  // The fixed section `section` (the plug-in's own name: "Dastrel").
  CConditionIni(KCmdData* cmd, const char* section);
  // The section named by the command's profile name (KCmdData::GetProName),
  // asked anew for every value.
  static CConditionIni ProfileSection(KCmdData* cmd);

  unsigned int GetInt(const char* key, unsigned int defaultValue) const;
  double GetDouble(const char* key, double defaultValue) const;
  CString GetString(const char* key, const char* defaultValue) const;
  void WriteInt(const char* key, unsigned int value) const;
  void WriteDouble(const char* key, double value) const;
  void WriteString(const char* key, const char* value) const;

 private:
  explicit CConditionIni(KCmdData* cmd);
  CString File() const;
  CString Section() const;

  KCmdData* m_pCmd;
  bool m_bProfileName;
  CString m_strSection;
};
