/*
 * Loads and stores the drawing settings and the page's last values in the command's INI section.
 * Reading the settings starts from the defaults, which also serve for absent keys, and brings the
 * sizes, the offset and the DL kind into their bounds. Line-type numbers are taken as stored.
 * Writing puts the values out unchecked under the same keys, so the bounds are kept on the reading
 * side.
 */
#include "crosssection/settings.h"

#include <algorithm>
#include <cmath>

#include "Ostrin/fontcombo.h"
#include "crosssection/ids.h"

namespace {

double Within(double v, double low, double high, double fallback) {
  // std::clamp would pass a NaN through, since its comparisons with the bounds are false.
  if (!std::isfinite(v)) return fallback;
  // With bounds 0.1 and 99.9, 0.05 becomes 0.1 and 120 becomes 99.9.
  return std::clamp(v, low, high);
}

WORD KnownFont(KCmdData* cmd, WORD font) {
  UMBREL* drawing = cmd != nullptr ? cmd->GetUMBREL() : nullptr;
  const UmbrelAttr* attr = drawing != nullptr ? drawing->Attr() : nullptr;
  // A font the drawing does not list becomes 0.
  return CKFontComboBox::IsListed(attr, font) ? font : 0;
}

}  // namespace

void CrossSectionSettings::Read() {
  using namespace crosssection;
  *this = CrossSectionSettings(cmd);
  // The reset above keeps only cmd, so values left from an earlier read cannot survive an absent
  // key.
  CConditionIni ini = CConditionIni::ProfileSection(cmd);
  nameOffset = Within(ini.GetDouble("Jkn_Ofsetdl", nameOffset), kMinNameOffset, kMaxNameOffset, 40.0);
  nameHeight = Within(ini.GetDouble("Jkn_Strh", nameHeight), kMinTextHeight, kMaxTextHeight, 1.5);
  nameFont = KnownFont(cmd, static_cast<WORD>(ini.GetInt("Jkn_Font", nameFont)));
  dlTextHeight = Within(ini.GetDouble("Jkn_Dlstrh", dlTextHeight), kMinTextHeight, kMaxTextHeight, 1.5);
  dlFont = KnownFont(cmd, static_cast<WORD>(ini.GetInt("Jkn_Dlfont", dlFont)));
  dlKind = static_cast<BYTE>(ini.GetInt("Jkn_Dlkind", dlKind));
  // A stored 7 is read as 3, both sides.
  if (dlKind > 3) dlKind = 3;
  centreLineOn = ini.GetInt("Jkn_Clnsw", static_cast<unsigned>(centreLineOn)) != 0 ? 1 : 0;
  dlLineOn = ini.GetInt("Jkn_Dlnsw", static_cast<unsigned>(dlLineOn)) != 0 ? 1 : 0;
  centreLineType = static_cast<BYTE>(ini.GetInt("Jkn_Cstyle", centreLineType));
  dlLineType = static_cast<BYTE>(ini.GetInt("Jkn_Dstyle", dlLineType));
}

void CrossSectionSettings::Write() const {
  CConditionIni ini = CConditionIni::ProfileSection(cmd);
  ini.WriteDouble("Jkn_Ofsetdl", nameOffset);
  ini.WriteDouble("Jkn_Strh", nameHeight);
  ini.WriteInt("Jkn_Font", nameFont);
  ini.WriteDouble("Jkn_Dlstrh", dlTextHeight);
  ini.WriteInt("Jkn_Dlfont", dlFont);
  ini.WriteInt("Jkn_Dlkind", dlKind);
  ini.WriteInt("Jkn_Clnsw", static_cast<unsigned>(centreLineOn));
  ini.WriteInt("Jkn_Dlnsw", static_cast<unsigned>(dlLineOn));
  ini.WriteInt("Jkn_Cstyle", centreLineType);
  ini.WriteInt("Jkn_Dstyle", dlLineType);
}

CrossSectionPageKeys ReadCrossSectionPageKeys(const CConditionIni& ini) {
  CrossSectionPageKeys keys;
  keys.name = ini.GetString("Dname", nullptr);
  keys.groundHeight = ini.GetDouble("H", 0.0);
  keys.dl = ini.GetDouble("Dl", 0.0);
  // Out of range means 0 here, not the nearest bound as for the settings.
  if (!crosssection::InLengthRange(keys.groundHeight)) keys.groundHeight = 0.0;
  if (!crosssection::InLengthRange(keys.dl)) keys.dl = 0.0;
  return keys;
}

void WriteCrossSectionPageKeys(const CConditionIni& ini, const CrossSectionPageKeys& keys) {
  ini.WriteString("Dname", keys.name);
  ini.WriteDouble("H", keys.groundHeight);
  ini.WriteDouble("Dl", keys.dl);
}
