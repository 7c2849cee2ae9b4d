/*
 * Moves the label settings between the struct and the INI. Values are repaired on reading and
 * written as they stand, so range checks belong in the read.
 */
#include "contourlabel/settings.h"

#include <algorithm>

#include "contourlabel/ids.h"

namespace {

constexpr double kEmptyValue = 1e100;

double RealOr(const CConditionIni& ini, const char* key, double preset) {
  double v = ini.GetDouble(key, preset);
  return v == kEmptyValue ? preset : v;
}

}  // namespace

ContourLabelSettings ReadContourLabelSettings(const CConditionIni& ini) {
  ContourLabelSettings s;
  s.font = static_cast<int>(static_cast<WORD>(ini.GetInt("Font", 0)));
  s.height = RealOr(ini, "Dbl1", s.height);
  // Made signed before clamping: a stored -1 taken as unsigned would be a huge number and end at
  // the upper bound and not at 0.
  auto decimals = static_cast<int>(ini.GetInt("Dbl2", static_cast<unsigned>(s.decimals)));
  s.decimals = std::clamp(decimals, contourlabel::kMinDecimals, contourlabel::kMaxDecimals);
  s.offset = RealOr(ini, "Ofset", s.offset);
  s.gap = ini.GetInt("Hollow", 1) != 0;
  return s;
}

void WriteContourLabelSettings(const CConditionIni& ini, const ContourLabelSettings& s) {
  ini.WriteInt("Font", static_cast<unsigned>(s.font));
  ini.WriteDouble("Dbl1", s.height);
  ini.WriteInt("Dbl2", static_cast<unsigned>(s.decimals));
  ini.WriteDouble("Ofset", s.offset);
  ini.WriteInt("Hollow", s.gap ? 1u : 0u);
}
