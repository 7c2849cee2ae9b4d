/*
 * Reads and writes a command's condition settings in the profile file that
 * Bormel_GetJknIniFileName gives for its command data. File and section are worked out again on
 * each access, so the KCmdData must stay valid as long as the object is used. The section is
 * either a text fixed at construction or, through ProfileSection, the command's GetProName at that
 * moment.
 */
#include "command/condition_ini.h"

#include "Bormel/functions.h"
#include "Jostrel/profile.h"

// A NULL section is kept as an empty text.
CConditionIni::CConditionIni(KCmdData* cmd, const char* section)
    : m_pCmd(cmd), m_bProfileName(false), m_strSection(section != nullptr ? section : "") {}

CConditionIni::CConditionIni(KCmdData* cmd) : m_pCmd(cmd), m_bProfileName(true) {}

CConditionIni CConditionIni::ProfileSection(KCmdData* cmd) { return CConditionIni(cmd); }

CString CConditionIni::File() const { return Bormel_GetJknIniFileName(m_pCmd); }

CString CConditionIni::Section() const {
  if (!m_bProfileName) return m_strSection;
  // Without command data the section is empty instead of NULL being dereferenced.
  return m_pCmd != nullptr ? m_pCmd->GetProName() : CString();
}

unsigned int CConditionIni::GetInt(const char* key, unsigned int defaultValue) const {
  return K_GetProfileInt(File(), Section(), key, defaultValue);
}

double CConditionIni::GetDouble(const char* key, double defaultValue) const {
  return K_GetProfileDouble(File(), Section(), key, defaultValue);
}

CString CConditionIni::GetString(const char* key, const char* defaultValue) const {
  return K_GetProfileString(File(), Section(), key, defaultValue);
}

void CConditionIni::WriteInt(const char* key, unsigned int value) const {
  K_WriteProfileInt(File(), Section(), key, value);
}

void CConditionIni::WriteDouble(const char* key, double value) const {
  K_WriteProfileDouble(File(), Section(), key, value);
}

void CConditionIni::WriteString(const char* key, const char* value) const {
  K_WriteProfileString(File(), Section(), key, value);
}
