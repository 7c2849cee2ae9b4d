// The OUDAN keyword format. A section is a head block (station, date and
// header texts, the centre point) followed by keyword lines, each announcing
// the data lines after it: known points, set-ups and observations in the
// order taken. Names and memos are stripped of blanks when read.
#include <array>
#include <cmath>
#include <string>

#include "formats.h"
#include "lines.h"
#include "numeric.h"
#include "reduce.h"
#include "survey/text.h"
#include "win/cp932.h"

namespace brennic {

namespace {

using survey::FieldText;
using survey::PadField;
using survey::SetField;

constexpr int kEndOfFile = ODN_ERR_EOF;

// A data line, whose fields are numbered from 1 (it has no keyword).
class DataLine {
 public:
  explicit DataLine(std::string_view line) : record_(line) {}
  // Field n here is field n - 1 of the record; 0 gives an empty field instead of wrapping the
  // unsigned index.
  std::string_view operator[](std::size_t n) const { return n == 0 ? std::string_view() : record_[n - 1]; }

 private:
  Record record_;
};

double Number(const DataLine& r, std::size_t i) { return TextToNumber(r[i]); }
// Only the low byte counts, so 256 reads as not set.
bool Flag(const DataLine& r, std::size_t i) { return (TextToInt(r[i]) & 0xFF) != 0; }

// A new known point: every field zero but the calculated values, which are
// unset so that the reduction takes the point's own height and KL.
OdnPtInfo NewKnownPoint() {
  OdnPtInfo p{};
  p.calcHeight = ODN_UNSET;
  p.calcKl = ODN_UNSET;
  return p;
}

OdnPtInfo* FindKnown(OdnStore& s, std::string_view name) {
  // The first match wins, so when two points share a name the later one is not found by name.
  for (OdnPtInfo& p : s.points)
    if (FieldText(p.name) == name) return &p;
  return nullptr;
}

// A centre-point or known-point line: name, KL, distance, KL - height.
void ReadKnownPoint(OdnStore& s, const DataLine& r, bool alwaysNew) {
  std::string name = StripBlanks(r[1]);
  double kl = Number(r, 2), distance = Number(r, 3), height = kl - Number(r, 4);
  // The name is cut to 64 bytes before the search. A head block adds its centre point without
  // searching, while "/HEAD2" updates a point already listed under that name.
  OdnPtInfo* p = alwaysNew ? nullptr : FindKnown(s, cp932::Cut(name, 64));
  if (p == nullptr) {
    s.points.push_back(NewKnownPoint());
    p = &s.points.back();
    SetField(p->name, name);
    // The kind is chosen only for a new point, 2 at distance zero and 3 elsewhere; an update
    // replaces the three numbers below and leaves the kind and the calculated values alone.
    p->kind = IsZero(distance) ? 2 : 3;
  }
  p->kl = kl;
  p->distance = distance;
  p->height = height;
}

// The station field: "n+p" or "n" pitches from station 0.
void ReadStation(OdnStore& s, std::string_view field) {
  std::string text = StripBlanks(field);
  SetField(s.part.name, text);
  int n;
  double plus = 0.0;
  std::string station;
  if (std::size_t at = text.find('+'); at != std::string::npos) {
    n = TextToInt(std::string_view(text).substr(0, at));
    // At most ten bytes after the "+" are read as the remainder.
    plus = TextToNumber(std::string_view(text).substr(at + 1, 10));
    station = Format("%d+%.4f", n, plus);
  } else {
    n = TextToInt(text);
    station = Format("%d", n);
  }
  SetField(s.part.station, station);
  const double pitch = s.part.pitch;
  const double origin = s.part.origin == ODN_UNSET ? 0.0 : s.part.origin;
  // With pitch 20 and no origin, "6+3.456" becomes 123.456. Without a pitch the station number has
  // no length, so the distance is left unset rather than computed from the marker value.
  s.part.distance = pitch == ODN_UNSET ? ODN_UNSET : n * pitch + plus + origin;
}

// A date of exactly six bytes is YYMMDD; 90 to 99 are 19YY.
void ReadDate(OdnJkn& jkn, std::string_view field) {
  std::string text = StripBlanks(field);
  if (text.size() == 6) {
    std::string_view t(text);
    int yy = TextToInt(t.substr(0, 2)), mm = TextToInt(t.substr(2, 2)), dd = TextToInt(t.substr(4, 2));
    // "050312" becomes "20050312" and "981231" becomes "19981231". Text of another length is
    // stored as it stands, without blanks.
    text = Format("%4d%02d%02d", yy < 90 ? 2000 + yy : 1900 + yy, mm, dd);
  }
  SetField(jkn.obsDate, text);
}

std::string ReadMemo(OdnStore& s, std::string_view field) {
  std::string text = StripBlanks(field);
  const Callbacks& cb = s.callbacks;
  // The client's translation runs only when both the function and its user pointer are set. A
  // result of 0 keeps the stripped text, as does a replacement of 80 bytes or more.
  if (cb.readMemo57 != nullptr && cb.readMemo57User != nullptr) {
    std::array<char, 1024> out{};
    if (cb.readMemo57(text.c_str(), out.data(), cb.readMemo57User) != 0) {
      std::string_view replaced = FieldText(out.data(), out.size());
      if (replaced.size() < 80) text.assign(replaced);
    }
  }
  return text;
}

// side, memo and the three flags of an observation line.
void ReadObservation(OdnStore& s, OdnSyubo& row, const DataLine& r, char (&memo)[65], std::size_t flags) {
  // The common fields are set through levelObs whichever of the three observation types the row
  // has, so their layouts must agree in these fields. The memo comes in separately as the caller's
  // own member.
  OdnLevelObsRow& head = row.levelObs;
  SetField(head.name, StripBlanks(r[1]));
  head.side = TextToInt(r[2]) == 1 ? 1 : 2;
  SetField(memo, ReadMemo(s, r[3]));
  head.line = Flag(r, flags) ? 1 : 2;
  if (TextToInt(r[flags + 2]) == 1) head.line = 11;
  head.keepOrder = Flag(r, flags + 1) ? 2 : 1;
}

// A stake field: a value gives kind 2, zero kind 1 without a value.
Stake ReadStake(double read) { return read != 0.0 ? Stake{2, read} : Stake{1, ODN_UNSET}; }

OdnSyubo NewRow(int type) {
  OdnSyubo row{};
  row.type = type;
  return row;
}

}  // namespace

int ReadOudan(OdnStore& s) {
  s.InitSyubo();
  FormatState& state = s.format;
  std::string line, data, second;
  while (ReadLine(s.file, line)) {
    // Reads the next data line of the keyword; false at the end of the file.
    auto next = [&](std::string& into) { return ReadLine(s.file, into); };
    // Must be tested before "/HEAD", which is a prefix of it; otherwise a known point would be
    // read as a new head block.
    if (StartsWith(line, "/HEAD2")) {
      if (!next(data)) return kEndOfFile;
      ReadKnownPoint(s, DataLine(data), false);
    } else if (StartsWith(line, "/HEAD")) {
      state.oudanVersion = 0;
      if (line.find("1.0") != std::string::npos) state.oudanVersion = 1;
      if (line.find("3.0") != std::string::npos) state.oudanVersion = 3;
      // Both data lines are taken before the heading is judged, so those of a block that is passed
      // over are not mistaken for keywords.
      if (!next(data) || !next(second)) return kEndOfFile;
      if (line.find("OUDAN") == std::string::npos || state.oudanVersion == 0) continue;
      DataLine station(data);
      // Field 1, the section number that WriteOudan puts there, is not used.
      ReadStation(s, station[2]);
      ReadDate(s.jkn, station[3]);
      SetField(s.jkn.header1, StripBlanks(station[4]));
      SetField(s.jkn.header3, StripBlanks(station[5]));
      ReadKnownPoint(s, DataLine(second), true);
    } else if (StartsWith(line, "/OSET1") || StartsWith(line, "/OSET2") || StartsWith(line, "/OSET3") ||
               StartsWith(line, "/OSET6")) {
      if (!next(data)) return kEndOfFile;
      DataLine r(data);
      const char which = line[5];
      // In version 1 data the angle and distances of "/OSET3" stand one field later, so their
      // indexes shift by one; the target height before them does not move.
      const std::size_t skip = state.oudanVersion == 1 ? 1 : 0;
      OdnSyubo row = NewRow(which == '1' ? 1 : which == '3' ? 4 : 3);
      std::string name = StripBlanks(r[1]);
      if (which == '1') {
        SetField(row.levelSetup.name, name);
        row.levelSetup.reading = Number(r, 2);
      } else if (which == '2') {
        SetField(row.stationSetup.name, name);
        row.stationSetup.instrumentHeight = Number(r, 2);
      } else if (which == '6') {
        SetField(row.stationSetup.name, name);
        // This set-up gives its instrument height in three parts. Only the sum is kept, and
        // WriteOudan puts it out as the single height of an "/OSET2".
        row.stationSetup.instrumentHeight = Number(r, 2) + Number(r, 3) + Number(r, 4);
      } else {
        OdnFreeStationRow& f = row.freeStation;
        SetField(f.name, name);
        f.targetHeight = Number(r, 2);
        f.hAngle = Number(r, 3 + skip);
        f.slopeDistance = Number(r, 4 + skip);
        f.vAngle = Number(r, 5 + skip);
      }
      s.rows.push_back(row);
    } else if (StartsWith(line, "/OSET5")) {
      // The second line is read only to move past it; nothing of it is stored.
      if (!next(data) || !next(second)) return kEndOfFile;
      DataLine r(data);
      OdnSyubo row = NewRow(4);
      SetField(row.freeStation.name, StripBlanks(r[1]));
      row.freeStation.targetHeight = Number(r, 2);
      // The vertical angle is not taken from the line but set to 90 or 0 by the angle kind in the
      // conditions, so those must be in place before reading.
      row.freeStation.vAngle = s.jkn.vAngleKind == 2 ? 90.0 : 0.0;
      s.rows.push_back(row);
    } else if (StartsWith(line, "/OSET4")) {
      // A free station whose point's height comes from a bench-mark sighting.
      if (!next(data) || !next(second)) return kEndOfFile;
      DataLine a(data), b(second);
      auto rise = [&](double slope, double vAngle) { return ReducePolar(s.jkn, vAngle, slope).v; };
      // The first line gives the height of the instrument: two heights added, less the rise of the
      // sighting. With 10, 1.5 and a rise of 0.5 that is 11.
      double h = Number(a, 1) + Number(a, 2) - rise(Number(a, 3), Number(a, 4));
      OdnSyubo row = NewRow(4);
      OdnFreeStationRow& f = row.freeStation;
      std::string name = StripBlanks(b[1]);
      SetField(f.name, name);
      f.targetHeight = Number(b, 2);
      double base = Number(b, 3);
      f.hAngle = Number(b, 4);
      f.slopeDistance = Number(b, 5);
      f.vAngle = Number(b, 6);
      // From the instrument to the set-up's point: 11 plus a rise of 2 less a target height of 1.3
      // gives 11.7. That is the KL, and a base of 0.2 makes the height 11.5.
      h = h + rise(f.slopeDistance, f.vAngle) - f.targetHeight;
      OdnPtInfo* p = FindKnown(s, FieldText(f.name));
      if (p == nullptr) {
        // Named after the set-up, so that the set-up finds its point.
        s.points.push_back(NewKnownPoint());
        p = &s.points.back();
        p->kind = 4;
        SetField(p->name, name);
        // Nothing in this block tells where the point lies along the section, so a new one gets no
        // distance. A point already known keeps its distance and kind, and only its height and KL
        // are replaced.
        p->distance = ODN_UNSET;
      }
      p->height = h - base;
      p->kl = h;
      s.rows.push_back(row);
    } else if (StartsWith(line, "/LEBEL") || StartsWith(line, "/LEVEL")) {
      // Both spellings carry the same fields; WriteOudan chooses between them by the kind of the
      // set-up before.
      if (!next(data)) return kEndOfFile;
      DataLine r(data);
      OdnSyubo row = NewRow(2);
      OdnLevelObsRow& o = row.levelObs;
      ReadObservation(s, row, r, o.memo, 7);
      o.reading = Number(r, 4);
      SetStake(o, ReadStake(Number(r, 5)));
      o.distance = Number(r, 6);
      s.rows.push_back(row);
    } else if (StartsWith(line, "/TAKIO")) {
      if (!next(data)) return kEndOfFile;
      DataLine r(data);
      OdnSyubo row = NewRow(5);
      OdnStationObsRow& o = row.stationObs;
      ReadObservation(s, row, r, o.memo, 9);
      o.targetHeight = Number(r, 4);
      SetStake(o, ReadStake(Number(r, 5)));
      o.hAngle = Number(r, 6);
      o.slopeDistance = Number(r, 7);
      o.vAngle = Number(r, 8);
      s.rows.push_back(row);
    } else if (StartsWith(line, "/POLL")) {
      if (!next(data)) return kEndOfFile;
      DataLine r(data);
      OdnSyubo row = NewRow(8);
      OdnPoleObsRow& o = row.poleObs;
      ReadObservation(s, row, r, o.memo, 6);
      o.heightDiff = Number(r, 4);
      o.distance = Number(r, 5);
      s.rows.push_back(row);
    } else if (StartsWith(line, "/REM") || StartsWith(line, "/HIKOU")) {
      // The data line goes with its keyword, so that its text is not tested as a keyword itself.
      // Other lines that match no branch, "/END" among them, are passed over one at a time.
      if (!next(data)) return kEndOfFile;
    } else if (StartsWith(line, "/EOP")) {
      // The file stays just behind the section's end, so the next call starts at the following
      // head block.
      return ODN_OK;
    } else if (StartsWith(line, "/EOF")) {
      return ODN_ERR_END;
    }
  }
  // What was read so far stays in the store, as it does when the file ends between a keyword and
  // its data.
  return kEndOfFile;
}

namespace {

// The date as six bytes: the last six of an eight-byte date, else the first.
std::string DateField(std::string_view date) {
  if (date.size() == 8) {
    // "20050312" gives "050312", which ReadDate expands again. When byte 2 is the second half of a
    // double-byte character, the cut starts one byte later so as not to split it.
    std::size_t from = cp932::IsTrailByteAt(date, 2) ? 3 : 2;
    return std::string(date.substr(from));
  }
  return cp932::Cut(date, 6);
}

std::string KnownPointLine(const OdnPtInfo& p) {
  // The last field is KL less height, the difference from which ReadKnownPoint recovers the
  // height.
  return Format("%s,%.4f,%.4f,%.4f", PadField(FieldText(p.name), 10).c_str(), p.kl, p.distance, p.kl - p.height);
}

std::string MemoField(OdnStore& s, std::string_view memo) {
  std::string text(memo);
  const Callbacks& cb = s.callbacks;
  if (cb.writeMemo57 != nullptr && cb.writeMemo57User != nullptr) {
    std::array<char, 1024> out{};
    if (cb.writeMemo57(text.c_str(), out.data(), cb.writeMemo57User) != 0) {
      std::string_view replaced = FieldText(out.data(), out.size());
      // The limit is what a memo field holds, 64 bytes and its NUL; a longer replacement is
      // dropped whole and the original memo is written.
      if (replaced.size() < 65) text.assign(replaced);
    }
  }
  return PadField(text, 16);
}

// name, side and memo of an observation line.
std::string ObservationHead(OdnStore& s, const OdnLevelObsRow& head, std::string_view memo) {
  return Format("%s,%d,%s", PadField(FieldText(head.name), 10).c_str(), head.side == 1 ? 1 : 2,
                MemoField(s, memo).c_str());
}

std::string ObservationFlags(const OdnLevelObsRow& head) {
  return Format("%d,%d,%d", head.line == 1 ? 1 : 0, head.keepOrder != 1 ? 1 : 0, head.line == 11 ? 1 : 0);
}

}  // namespace

void WriteOudan(OdnStore& s) {
  FileState& f = s.file;
  const OdnJkn& j = s.jkn;
  const OdnPartInfo& part = s.part;
  WriteLine(f, Format("/HEAD,OUDAN,%.1f", 3.0));
  WriteLine(f, Format("%d,%s,%s,%s,%s", s.format.oudanSectionCounter,
                      PadField(FormatStation(part.distance, part.origin, part.pitch), 12).c_str(),
                      DateField(FieldText(j.obsDate)).c_str(), PadField(FieldText(j.header1), 16).c_str(),
                      PadField(FieldText(j.header3), 16).c_str()));
  if (s.points.empty()) {
    // The reader takes two data lines after every "/HEAD", so a section without points still needs
    // a line in the centre point's place.
    WriteLine(f, "ERROR     ,0.000,0.000,0.000");
  } else {
    // The centre is the first point at distance zero, or the last point of the list when there is
    // none. An unset distance must not pass IsZero for this choice to hold.
    const OdnPtInfo* centre = &s.points.back();
    for (const OdnPtInfo& p : s.points) {
      if (IsZero(p.distance)) {
        centre = &p;
        break;
      }
    }
    WriteLine(f, KnownPointLine(*centre));
  }
  // Counts on from section to section in the store, so the numbers run through the file.
  ++s.format.oudanSectionCounter;

  bool firstSetup = true;
  bool afterLevel = false;
  for (const OdnSyubo& row : s.rows) {
    switch (row.type) {
      case 1:
      case 3:
      case 4: {
        std::string_view name = FieldText(row.levelSetup.name);  // same place in all three
        // "/END" closes the set-up before, so the first one has none in front of it; the last is
        // closed after the loop.
        if (!firstSetup) WriteLine(f, "/END");
        firstSetup = false;
        // The point goes out before its set-up, and being read by name it updates a point already
        // listed, such as the centre, instead of adding a second one.
        if (const OdnPtInfo* known = FindKnown(s, name)) {
          WriteLine(f, "/HEAD2");
          WriteLine(f, KnownPointLine(*known));
        }
        std::string padded = PadField(name, 10);
        if (row.type == 1) {
          WriteLine(f, "/OSET1");
          WriteLine(f, Format("%s,%.4f", padded.c_str(), row.levelSetup.reading));
        } else if (row.type == 3) {
          WriteLine(f, "/OSET2");
          WriteLine(f, Format("%s,%.4f", padded.c_str(), row.stationSetup.instrumentHeight));
        } else {
          const OdnFreeStationRow& r = row.freeStation;
          WriteLine(f, "/OSET3");
          // Without the extra field of version 1, in keeping with the 3.0 written in the heading.
          WriteLine(f, Format("%s,%.4f,%.4f,%.4f,%.4f", padded.c_str(), r.targetHeight, r.hAngle, r.slopeDistance,
                              r.vAngle));
        }
        afterLevel = row.type == 1;
        break;
      }
      case 2: {
        const OdnLevelObsRow& o = row.levelObs;
        // The format has one stake number and no kind. Kind 1 is written as 0, which reads back as
        // kind 1; kind 3 is written as the difference, so a value of 2.0 with a reading of 1.2
        // gives 0.8 and reads back as kind 2.
        double stake = o.stakeKind == 1 ? 0.0 : o.stakeKind == 3 ? o.stakeValue - o.reading : o.stakeValue;
        WriteLine(f, afterLevel ? "/LEBEL" : "/LEVEL");
        WriteLine(f, Format("%s,%.4f,%.4f,%.4f,%s", ObservationHead(s, o, FieldText(o.memo)).c_str(), o.reading,
                            stake, o.distance, ObservationFlags(o).c_str()));
        break;
      }
      case 5: {
        const OdnStationObsRow& o = row.stationObs;
        WriteLine(f, "/TAKIO");
        WriteLine(f, Format("%s,%.4f,%.4f,%.4f,%.4f,%.4f,%s", ObservationHead(s, row.levelObs, FieldText(o.memo)).c_str(),
                            o.targetHeight, o.stakeKind == 1 ? 0.0 : o.stakeValue, o.hAngle, o.slopeDistance,
                            o.vAngle, ObservationFlags(row.levelObs).c_str()));
        break;
      }
      case 8: {
        const OdnPoleObsRow& o = row.poleObs;
        WriteLine(f, "/POLL");
        WriteLine(f, Format("%s,%.4f,%.4f,%s", ObservationHead(s, row.levelObs, FieldText(o.memo)).c_str(),
                            o.heightDiff, o.distance, ObservationFlags(row.levelObs).c_str()));
        break;
      }
      default:
        break;  // types 6, 7 and 11 to 14 have no OUDAN form
    }
  }
  WriteLine(f, "/END");
  WriteLine(f, "/EOP");
}

// Written once after the last section: ReadOudan answers it with ODN_ERR_END, which tells a
// finished file from one that breaks off.
void FinishOudan(OdnStore& s) { WriteLine(s.file, "/EOF"); }

}  // namespace brennic
