// Builders of field-book records for the tests and benchmarks. Every double
// a builder does not set is unset (1e-16), as a caller's reset leaves it.
#pragma once

#include <cstring>
#include <string_view>

#include "Brennic/brennic.h"

namespace fieldbook {

// Builds zero-filled records and then sets the fields a test cares about. Each observation, set-up
// and back-sight builder starts from Row, which fixes the type number, and then fills the row
// member that belongs to that type; names go in through Text. Clearing the whole record first lets
// tests compare records byte by byte.
inline void Text(char (&field)[65], std::string_view text) {
  std::memset(field, 0, sizeof field);
  // At most 64 bytes are copied into the cleared field, so byte 65 stays zero: a text of 70 bytes
  // keeps its first 64. The cut is made by bytes and may split a two-byte character.
  std::memcpy(field, text.data(), text.size() < 64 ? text.size() : 64);
}

// Zeroing with memset also clears padding and the parts of the row its type does not use, which a
// byte comparison would otherwise see.
inline OdnSyubo Row(int type) {
  OdnSyubo row;
  std::memset(&row, 0, sizeof row);
  row.type = type;
  return row;
}

inline OdnPtInfo Known(int kind, std::string_view name, double distance, double height, double kl) {
  OdnPtInfo p;
  std::memset(&p, 0, sizeof p);
  p.kind = kind;
  Text(p.name, name);
  p.distance = distance;
  p.height = height;
  p.kl = kl;
  // The calculated values start unset, unlike the given height and kl.
  p.calcHeight = ODN_UNSET;
  p.calcKl = ODN_UNSET;
  return p;
}

// Stake kind 1 with an unset value is what the builders with stake fields leave; a test that wants
// a stake overwrites both afterwards.
inline OdnSyubo LevelSetup(std::string_view name, double reading) {
  OdnSyubo r = Row(1);
  Text(r.levelSetup.name, name);
  r.levelSetup.reading = reading;
  r.levelSetup.stakeKind = 1;
  r.levelSetup.stakeValue = ODN_UNSET;
  return r;
}

inline OdnSyubo StationSetup(std::string_view name, double instrumentHeight) {
  OdnSyubo r = Row(3);
  Text(r.stationSetup.name, name);
  r.stationSetup.instrumentHeight = instrumentHeight;
  r.stationSetup.stakeKind = 1;
  r.stationSetup.stakeValue = ODN_UNSET;
  return r;
}

inline OdnSyubo FreeStation(std::string_view name, double targetHeight, double hAngle, double vAngle, double slope) {
  OdnSyubo r = Row(4);
  Text(r.freeStation.name, name);
  r.freeStation.targetHeight = targetHeight;
  r.freeStation.hAngle = hAngle;
  r.freeStation.vAngle = vAngle;
  r.freeStation.slopeDistance = slope;
  r.freeStation.stakeKind = 1;
  r.freeStation.stakeValue = ODN_UNSET;
  return r;
}

inline OdnSyubo OffsetSetup(std::string_view name, int side, double reading, double distance) {
  OdnSyubo r = Row(6);
  Text(r.offsetSetup.name, name);
  r.offsetSetup.side = side;
  r.offsetSetup.reading = reading;
  r.offsetSetup.distance = distance;
  r.offsetSetup.stakeKind = 1;
  r.offsetSetup.stakeValue = ODN_UNSET;
  return r;
}

// Fills the leading fields that the observation types have in common. Callers pass levelObs even
// for station, offset and pole rows, which relies on those fields lying at the same place in each
// of them.
inline void Head(OdnLevelObsRow& head, int line, int side, int keepOrder, std::string_view name) {
  head.line = line;
  head.side = side;
  head.keepOrder = keepOrder;
  Text(head.name, name);
}

inline OdnSyubo LevelObs(std::string_view name, int side, double distance, double reading, int line = 1,
                         int keepOrder = 1) {
  OdnSyubo r = Row(2);
  Head(r.levelObs, line, side, keepOrder, name);
  r.levelObs.distance = distance;
  r.levelObs.reading = reading;
  r.levelObs.stakeKind = 1;
  r.levelObs.stakeValue = ODN_UNSET;
  return r;
}

inline OdnSyubo OffsetObs(std::string_view name, int side, double distance, double reading) {
  OdnSyubo r = Row(7);
  Head(r.levelObs, 1, side, 1, name);
  r.offsetObs.distance = distance;
  r.offsetObs.reading = reading;
  r.offsetObs.stakeKind = 1;
  r.offsetObs.stakeValue = ODN_UNSET;
  return r;
}

inline OdnSyubo StationObs(std::string_view name, int side, double targetHeight, double hAngle, double vAngle,
                           double slope, int line = 1) {
  OdnSyubo r = Row(5);
  Head(r.levelObs, line, side, 1, name);
  r.stationObs.targetHeight = targetHeight;
  r.stationObs.hAngle = hAngle;
  r.stationObs.vAngle = vAngle;
  r.stationObs.slopeDistance = slope;
  r.stationObs.stakeKind = 1;
  r.stationObs.stakeValue = ODN_UNSET;
  return r;
}

// heightDiff is signed, so -0.3 is a point below the one before it or the set-up.
inline OdnSyubo PoleObs(std::string_view name, int side, double distance, double heightDiff, int line = 1) {
  OdnSyubo r = Row(8);
  Head(r.levelObs, line, side, 1, name);
  r.poleObs.distance = distance;
  r.poleObs.heightDiff = heightDiff;
  return r;
}

inline OdnSyubo BmBack(std::string_view name, double reading) {
  OdnSyubo r = Row(11);
  Text(r.bmBack.name, name);
  r.bmBack.reading = reading;
  return r;
}

// refName and refSide describe the second point the back sight refers to, and offset is its
// distance from the first as a positive number.
inline OdnSyubo TurnBack(std::string_view name, double reading, std::string_view refName, int refSide,
                         double offset) {
  OdnSyubo r = Row(12);
  Text(r.turnBack.name, name);
  r.turnBack.reading = reading;
  Text(r.turnBack.refName, refName);
  r.turnBack.refSide = refSide;
  r.turnBack.offset = offset;
  return r;
}

inline OdnSyubo BmStationBack(std::string_view name, double targetHeight, double vAngle, double slope) {
  OdnSyubo r = Row(13);
  Text(r.bmStationBack.name, name);
  r.bmStationBack.targetHeight = targetHeight;
  r.bmStationBack.vAngle = vAngle;
  r.bmStationBack.slopeDistance = slope;
  return r;
}

// Height comes before kl in the arguments, while K57 lines carry kl first. pointClass stays 0, so
// a test that reads the point back from K57 has to set the class it expects.
inline OdnKsn Point(std::string_view name, double distance, double height, double kl = 0) {
  OdnKsn k;
  std::memset(&k, 0, sizeof k);
  Text(k.name, name);
  k.distance = distance;
  k.height = height;
  k.kl = kl;
  return k;
}

}  // namespace fieldbook
