/*
 * Loads a basin's shape from ini keys and saves it under the same ones; ranges are checked on
 * loading only, and not for the angle.
 */
#include "basin/settings.h"

#include "basin/ids.h"

BasinShape ReadBasinSettings(const CConditionIni& ini) {
  BasinShape shape;
  auto kind = static_cast<int>(ini.GetInt("Kind", 0));
  auto pos = static_cast<int>(ini.GetInt("Pos", 0));
  // A number out of range becomes 0: Kind 2 stays, Kind 3 gives 0.
  shape.type = kind >= 0 && kind <= 2 ? kind : 0;
  shape.reference = pos >= 0 && pos <= 4 ? pos : 0;
  shape.width = ini.GetDouble("SizeX", 3.0);
  shape.height = ini.GetDouble("SizeY", 3.0);
  // Each side falls back alone, so a bad width leaves a good height.
  if (!basin::InSizeRange(shape.width)) shape.width = 3.0;
  if (!basin::InSizeRange(shape.height)) shape.height = 3.0;
  shape.angle = ini.GetDouble("Ang", 0.0);
  return shape;
}

void WriteBasinSettings(const CConditionIni& ini, const BasinShape& shape) {
  ini.WriteInt("Kind", static_cast<unsigned>(shape.type));
  ini.WriteInt("Pos", static_cast<unsigned>(shape.reference));
  ini.WriteDouble("SizeX", shape.width);
  ini.WriteDouble("SizeY", shape.height);
  ini.WriteDouble("Ang", shape.angle);
}
