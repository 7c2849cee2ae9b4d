// SIMA cross-section observation data: one record a line, a three-character
// code first. Points travel as numbers: 1 the centre known point, 3 another
// known point, 7 a turning point (read back as HJ1, HJ2, ...), 10 another
// point, 21 and up the named profile points of the section (TP1, TP2, ...).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "formats.h"
#include "lines.h"
#include "numeric.h"
#include "survey/text.h"

namespace brennic {

namespace {

using survey::FieldText;
using survey::SetField;

constexpr const char* kBanner = "Z00,--- SIMAフォーマット横断観測データ出力 ---,";

double Number(const Record& r, std::size_t i) { return TextToNumber(r[i]); }
// A field of blanks alone counts as empty too.
bool Empty(std::string_view field) { return StripBlanks(field).empty(); }
// A stripped field's number, or unset when it is empty.
double OptionalNumber(std::string_view field) { return Empty(field) ? ODN_UNSET : TextToNumber(field); }
// Rounds to three decimals with halves going up. A value outside the range is returned as it came.
double ThreePlaces(double v) { return v > -100000 && v < 1000000 ? std::floor(v * 1000 + 0.5) / 1000 : v; }
// Point numbers start at 21, so 21 gives TP1 and 34 gives TP14.
std::string TpName(int n) { return Format("TP%d", n - 20); }

// benchMark picks between kind 1 and all the other kinds, so a bench mark and another known point
// may share a name without being confused. The first match wins, and the pointer is into s.points,
// so adding points may invalidate it.
const OdnPtInfo* FindPoint(const OdnStore& s, std::string_view name, bool benchMark) {
  for (const OdnPtInfo& p : s.points)
    if ((p.kind == 1) == benchMark && FieldText(p.name) == name) return &p;
  return nullptr;
}

// Looks at every kind, unlike FindPoint, so a name held by a bench mark also stops a set-up from
// adding a known point of that name.
bool HasKnownPoint(const OdnStore& s, std::string_view name) {
  for (const OdnPtInfo& p : s.points)
    if (FieldText(p.name) == name) return true;
  return false;
}

// Leaves both calculated values unset, which is how the writer tells a point that has only its
// entered height and kl. The caller fills in distance, height and kl.
OdnPtInfo NewKnownPoint(int kind, std::string_view name) {
  OdnPtInfo p{};
  p.kind = kind;
  SetField(p.name, name);
  p.calcHeight = ODN_UNSET;
  p.calcKl = ODN_UNSET;
  return p;
}

// A stake field: empty is kind 1 without a value, else kind 2.
Stake ReadStake(std::string_view field) { return Empty(field) ? Stake{1, ODN_UNSET} : Stake{2, TextToNumber(field)}; }

// What one section's reading has met so far, for the back sights on turning
// points: {0, n} a set-up, {1, n} an observation of point 21 or up, {2, 0}
// an observation of point 7.
class ObsReader {
 public:
  // One reader serves one section. order_ and hjCount_ start empty with it, so the HJ numbers
  // begin again at HJ1 in each section.
  explicit ObsReader(OdnStore& s) : s_(s) {}
  int Run();

 private:
  void Header(const Record& r, std::string_view code);
  void Setup(const Record& r, std::string_view code);
  void Observation(const Record& r, std::string_view code);
  void BackSight(const Record& r, std::string_view code);
  // name and refName of a back sight on reference point number `a`.
  std::pair<std::string, std::string> TurningNames(int a) const;
  void BenchMark(std::string_view name, double height);

  OdnStore& s_;
  // Entries stand in file order. A set-up entry serves as a boundary that the search in
  // TurningNames doesn't cross.
  std::vector<std::pair<int, int>> order_;
  int hjCount_ = 0;
};

// Clears the rows, points and checks, then hands each record to the handler for its code until L19
// closes the section. Unknown codes are skipped. The order of records matters: L01 supplies centre
// values that Setup uses, and a back sight can only refer to observations already read.
int ObsReader::Run() {
  s_.InitSyubo();
  std::string line;
  while (ReadLine(s_.file, line)) {
    Record r(line);
    std::string_view code = std::string_view(line).substr(0, 3);
    if (code == "L19") return ODN_OK;
    if (code == "G99") return ODN_ERR_END;
    if (code == "G00" || code == "L00" || code == "L01" || code == "L02" || code == "L03") {
      Header(r, code);
    } else if (code == "L06" || code == "L07" || code == "L08" || code == "L13" || code == "L14") {
      Setup(r, code);
    } else if (code == "L09" || code == "L10" || code == "L15" || code == "L16") {
      Observation(r, code);
    } else if (code == "L04" || code == "L05" || code == "L11" || code == "L12") {
      BackSight(r, code);
    }
  }
  return ODN_ERR_EOF;
}

void ObsReader::Header(const Record& r, std::string_view code) {
  OdnJkn& j = s_.jkn;
  FileState& f = s_.file;
  if (code == "G00") {
    f.readHeaderText = StateText(r[2]);
  } else if (code == "L00") {
    f.readLineNo = TextToInt(r[1]);
    f.readLineName = StateText(r[2]);
  } else if (code == "L01") {
    OdnPartInfo& part = s_.part;
    SetField(part.name, StripBlanks(r[1]));
    part.distance = ThreePlaces(Number(r, 2));
    // The three centre values are only parked here. Setup applies them when a set-up on point 1
    // adds the centre to the known points.
    s_.format.simaCentreHeight = OptionalNumber(r[3]);
    s_.format.simaCentreKl = OptionalNumber(r[4]);
    s_.format.simaCentreDistance = OptionalNumber(r[5]);
    int stationClass = TextToInt(r[6]);
    part.stationClass = stationClass >= 1 && stationClass <= 3 ? stationClass : 1;
    std::string_view name = FieldText(part.name);
    // An unnamed section gets its station text from the distance, so this must come after
    // part.distance is set.
    SetField(part.station, name.empty() ? FormatStation(part.distance, part.origin, part.pitch) : std::string(name));
  } else if (code == "L02") {
    SetField(j.header4, StripBlanks(r[1]));
    SetField(j.header5, StripBlanks(r[2]));
    int headerNo = TextToInt(r[3]);
    // Any number outside 1 to 3 becomes 3.
    j.headerNo = headerNo >= 1 && headerNo <= 3 ? headerNo : 3;
    SetField(j.header6, StripBlanks(r[4]));
    SetField(j.header2, StripBlanks(r[5]));
    SetField(j.header3, StripBlanks(r[6]));
    // The codes are swapped between file and store: 1 in the file is kind 2, any other number is
    // kind 1. An empty field keeps the current setting. ObsWriter::Headers applies the reverse.
    if (!Empty(r[7])) j.vAngleKind = TextToInt(r[7]) == 1 ? 2 : 1;
    SetField(j.header1, StripBlanks(r[8]));
    std::string date = StripBlanks(r[9]);
    if (!date.empty()) {
      // YY/MM/DD; 90 to 99 are 19YY, 0 to 89 20YY.
      std::string_view d(date);
      std::size_t first = d.find('/');
      std::size_t second = first == std::string_view::npos ? first : d.find('/', first + 1);
      int yy = TextToInt(d.substr(0, first));
      // The text passed here still holds the second slash and the day, so this relies on TextToInt
      // stopping at the slash. As a whole, 24/3/5 becomes 20240305, and a missing month or day
      // becomes 00.
      int mm = first == std::string_view::npos ? 0 : TextToInt(d.substr(first + 1));
      int dd = second == std::string_view::npos ? 0 : TextToInt(d.substr(second + 1));
      // A year of 100 or more, such as 2024, is kept as written.
      int year = yy >= 0 && yy < 90 ? 2000 + yy : yy >= 90 && yy < 100 ? 1900 + yy : yy;
      SetField(j.obsDate, Format("%04d%02d%02d", year, mm, dd));
    }
  } else {  // L03
    // An empty field keeps the current code, while a filled one outside 1 to 5 is stored as 6. The
    // writer leaves the field empty for 6.
    auto code1to5 = [](std::string_view field, int& out) {
      if (Empty(field)) return;
      int v = TextToInt(field);
      out = v >= 1 && v <= 5 ? v : 6;
    };
    code1to5(r[1], j.code1);
    code1to5(r[2], j.code2);
    if (!Empty(r[3])) j.temperature = Number(r, 3);
    if (!Empty(r[4])) j.pressure = Number(r, 4);
    if (!Empty(r[5])) j.option = TextToInt(r[5]) == 1 ? 1 : 2;
  }
}

// Builds the set-up row for one of four instrument arrangements, then adds the occupied point to
// the known points if it is number 1 or 3 and its name is new. stake and distance are kept aside
// because their field positions differ by code.
void ObsReader::Setup(const Record& r, std::string_view code) {
  OdnSyubo row{};
  const int n = TextToInt(r[1]);
  // From 21 up the number alone decides the name and the name field is ignored, matching the names
  // Observation gives to those points.
  std::string name = n >= 21 ? TpName(n) : StripBlanks(r[2]);
  const double kl = Number(r, 3);
  std::string_view stake, distance;
  if (code == "L06" || code == "L07") {
    row.type = 1;
    OdnLevelSetupRow& v = row.levelSetup;
    SetField(v.name, name);
    v.reading = Number(r, 4);
    SetStake(v, ReadStake(r[5]));
    stake = r[5];
    distance = r[6];
  } else if (code == "L08") {
    row.type = 6;
    OdnOffsetSetupRow& v = row.offsetSetup;
    SetField(v.name, name);
    // Sides are swapped between file and store: 1 becomes 2 and anything else becomes 1. SideCode
    // turns them back.
    v.side = TextToInt(r[4]) == 1 ? 2 : 1;
    v.distance = Number(r, 5);
    v.reading = Number(r, 6);
    SetStake(v, ReadStake(r[7]));
    stake = r[7];
    distance = r[8];
  } else if (code == "L13") {
    row.type = 3;
    OdnStationSetupRow& v = row.stationSetup;
    SetField(v.name, name);
    v.instrumentHeight = Number(r, 4);
    SetStake(v, ReadStake(r[5]));
    stake = r[5];
    distance = r[6];
  } else {  // L14
    row.type = 4;
    OdnFreeStationRow& v = row.freeStation;
    SetField(v.name, name);
    v.slopeDistance = Number(r, 4);
    v.hAngle = Number(r, 5);
    v.vAngle = Number(r, 6);
    v.targetHeight = Number(r, 7);
    SetStake(v, ReadStake(r[8]));
    stake = r[8];
    distance = r[9];
  }
  s_.rows.push_back(row);

  // Read back from the row so that the lookup and the new point use the name as the row holds it.
  // The view points into the local row, so it stays valid after the push.
  std::string_view stored = FieldText(row.levelSetup.name);  // the same place in every set-up
  // Only the first set-up on a name adds the point. Later set-ups on it change neither its height
  // nor its distance.
  if ((n == 1 || n == 3) && !HasKnownPoint(s_, stored)) {
    OdnPtInfo p = NewKnownPoint(n == 1 ? 2 : 3, stored);
    p.kl = kl;
    // The record gives the kl, and the stake is taken off to get the height: kl 12.500 with stake
    // 0.300 gives 12.200.
    p.height = Empty(stake) ? kl : kl - TextToNumber(stake);
    p.distance = n == 1 ? 0.0 : TextToNumber(distance);
    const FormatState& centre = s_.format;
    if (n == 1) {
      // With no stake taken off, height and kl are equal. If that kl is also the centre kl of L01,
      // the separate height given there is used instead. An L01 without a height changes nothing.
      if (p.height == kl && IsZero(kl - centre.simaCentreKl) && centre.simaCentreHeight != ODN_UNSET)
        p.height = centre.simaCentreHeight;
      // The distance in L01 takes the place of the default 0.0 for the centre.
      if (centre.simaCentreDistance != ODN_UNSET) p.distance = centre.simaCentreDistance;
    }
    s_.points.push_back(p);
  }
  // Recorded for every set-up, whatever its point number, since each one starts a new stretch for
  // TurningNames.
  order_.push_back({0, n});
}

// Fills the fields peculiar to each code first, then the side, order, line and name that all four
// share. Turning points and numbered profile points are also entered in order_ for later back
// sights.
void ObsReader::Observation(const Record& r, std::string_view code) {
  OdnSyubo row{};
  const int n = TextToInt(r[1]);
  const bool pole = code == "L16";
  std::string_view memo, memo2, keep, lineNumber;
  if (code == "L09" || code == "L10") {
    row.type = code == "L09" ? 2 : 7;
    OdnLevelObsRow& v = row.levelObs;
    double distance = Number(r, 3), reading = Number(r, 4);
    // The two row types keep distance and reading in different members, although the stake and
    // memos after them share their places.
    if (row.type == 2) {
      v.distance = distance;
      v.reading = reading;
    } else {
      row.offsetObs.distance = distance;
      row.offsetObs.reading = reading;
    }
    SetStake(v, ReadStake(r[5]));  // at the same place in both
    memo2 = r[6], memo = r[7], keep = r[8], lineNumber = r[9];
    SetField(v.memo, StripBlanks(memo));
    SetField(v.memo2, StripBlanks(memo2));
  } else if (code == "L15") {
    row.type = 5;
    OdnStationObsRow& v = row.stationObs;
    v.slopeDistance = Number(r, 3);
    v.hAngle = Number(r, 4);
    v.vAngle = Number(r, 5);
    v.targetHeight = Number(r, 6);
    SetStake(v, ReadStake(r[7]));
    memo2 = r[8], memo = r[9], keep = r[10], lineNumber = r[11];
    SetField(v.memo, StripBlanks(memo));
    SetField(v.memo2, StripBlanks(memo2));
  } else {  // L16
    row.type = 8;
    OdnPoleObsRow& v = row.poleObs;
    v.distance = Number(r, 3);
    v.heightDiff = Number(r, 4);
    memo2 = r[5], memo = r[6], keep = r[7], lineNumber = r[8];
    SetField(v.memo, StripBlanks(memo));
    SetField(v.memo2, StripBlanks(memo2));
  }
  // Used for every row type from here on, so the observation rows must keep side, keepOrder, line
  // and name at the same places.
  OdnLevelObsRow& head = row.levelObs;
  head.side = TextToInt(r[2]) == 1 ? 2 : 1;
  // Any non-zero flag is stored as 2, zero as 1. KeepFlag is the reverse.
  head.keepOrder = TextToInt(keep) != 0 ? 2 : 1;
  head.line = 1;
  if (!pole && n == 7) {
    head.line = 3;
    // The count goes up once for each {2, 0} entry, so the n-th such entry in order_ is always
    // HJn. TurningNames depends on that.
    SetField(head.name, Format("HJ%d", ++hjCount_));
    order_.push_back({2, 0});
  } else if (!pole && n == 10) {
    head.line = 2;
  } else if (n >= 21) {
    SetField(head.name, TpName(n));
    order_.push_back({1, n});
  }
  if (head.line == 1 && !Empty(lineNumber)) {
    int h = TextToInt(lineNumber);
    if (h >= 2 && h <= 10) head.line = h + 9;
    if (h >= 11 && h <= 19) head.line = h + 10;
  }
  s_.rows.push_back(row);
}

// The first height given for a name stands; a later back sight on the same name doesn't change it.
// Height and kl are both set to that value.
void ObsReader::BenchMark(std::string_view name, double height) {
  if (HasKnownPoint(s_, name)) return;
  OdnPtInfo p = NewKnownPoint(1, name);
  p.distance = ODN_UNSET;
  p.height = height;
  p.kl = height;
  s_.points.push_back(p);
}

// Finds which turning point a back sight belongs to, given only its reference point. It looks
// within the set-up that observed the reference, first after it and then before it. With the
// entries {0,1}, {1,21}, {1,22}, {2,0}, reference 21 gives HJ1 and TP1. An unknown reference gives
// two empty names; a set-up without a turning point gives only the reference name.
std::pair<std::string, std::string> ObsReader::TurningNames(int a) const {
  std::size_t at = 0;
  while (at < order_.size() && order_[at] != std::make_pair(1, a)) ++at;
  if (at == order_.size()) return {};
  std::size_t found = order_.size();
  for (std::size_t j = at + 1; j < order_.size() && order_[j].first != 0; ++j) {
    if (order_[j].first == 2) {
      found = j;
      break;
    }
  }
  if (found == order_.size()) {
    // Walks back from the entry just before the reference. The decrement inside the test lets
    // index 0 be examined without wrapping the unsigned counter.
    for (std::size_t j = at; j-- > 0 && order_[j].first != 0;) {
      if (order_[j].first == 2) {
        found = j;
        break;
      }
    }
  }
  std::string name;
  if (found < order_.size()) {
    int ordinal = 0;
    // Counts turning points from the start of the section, not of the set-up, because HJ numbers
    // run through the whole section.
    for (std::size_t j = 0; j <= found; ++j) ordinal += order_[j].first == 2;
    name = Format("HJ%d", ordinal);
  }
  return {name, TpName(a)};
}

// L04 and L11 sight a bench mark and may add it to the known points. L05 and L12 sight a turning
// point, whose names have to be worked out from the reference number.
void ObsReader::BackSight(const Record& r, std::string_view code) {
  OdnSyubo row{};
  if (code == "L04" || code == "L11") {
    std::string name = StripBlanks(r[1]);
    double height = Number(r, 2);
    if (code == "L04") {
      row.type = 11;
      SetField(row.bmBack.name, name);
      row.bmBack.reading = Number(r, 3);
    } else {
      row.type = 13;
      OdnBmStationBackRow& v = row.bmStationBack;
      SetField(v.name, name);
      v.slopeDistance = Number(r, 3);
      v.vAngle = Number(r, 4);
      v.targetHeight = Number(r, 5);
    }
    // Reads the name through bmBack for type 13 as well, so both bench mark rows must keep it at
    // the same place.
    BenchMark(FieldText(row.bmBack.name), height);
  } else {
    const bool level = code == "L05";
    double offset;
    int a;
    if (level) {
      row.type = 12;
      row.turnBack.reading = Number(r, 1);
      offset = Number(r, 2);
      a = TextToInt(r[3]);
    } else {
      row.type = 14;
      OdnTurnStationBackRow& v = row.turnStationBack;
      v.slopeDistance = Number(r, 1);
      v.hAngle = Number(r, 2);
      v.vAngle = Number(r, 3);
      v.targetHeight = Number(r, 4);
      offset = Number(r, 5);
      a = TextToInt(r[6]);
    }
    auto [turning, reference] = TurningNames(a);
    auto fill = [&](auto& v) {
      v.offset = std::fabs(offset);
      // The sign moves into refSide and the offset is stored without it: -0.150 becomes 0.150 with
      // side 2, and 0.150 keeps side 1. Zero counts as side 2.
      v.refSide = offset <= 0 ? 2 : 1;
      SetField(v.name, turning);
      SetField(v.refName, reference);
    };
    if (level) {
      fill(row.turnBack);
    } else {
      fill(row.turnStationBack);
    }
  }
  s_.rows.push_back(row);
}

// Writing -------------------------------------------------------------------

std::string Optional(bool present, double v) { return present ? Format("%.4f", v) : std::string(); }

// Kind 3 holds the stake value with the reading included, so the reading is taken off: 1.800 at
// reading 1.500 is written as 0.3000. A zero stake is written as empty and so reads back as kind
// 1. For station rows the caller passes the instrument or target height as the reading.
std::string StakeField(int kind, double value, double reading) {
  if (kind == 1 || IsZero(value)) return {};
  return Format("%.4f", kind == 3 ? value - reading : value);
}

int SideCode(int side) { return side == 2 ? 1 : 2; }
int KeepFlag(int keepOrder) { return keepOrder != 1 ? 1 : 0; }
// Reverses the mapping in Observation: 11 gives 2, 19 gives 10, 21 gives 11. Every other line
// code, turning and other points included, is written as 1.
int LineNumber(int line) {
  if (line >= 11 && line <= 19) return line - 9;
  if (line >= 21 && line <= 29) return line - 10;
  return 1;
}

// Writes one section. Point numbers are given out as the observations are written, and tpNames_
// remembers them, so a set-up or back sight can only find points whose observation stands earlier
// in the rows.
class ObsWriter {
 public:
  explicit ObsWriter(OdnStore& s) : s_(s) {}
  void Run();

 private:
  void Headers();
  void Setup(const OdnSyubo& row);
  void Observation(const OdnSyubo& row);
  void BackSight(const OdnSyubo& row);
  int ObservationNumber(int type, int line, std::string_view name);
  std::string ReferenceNumber(std::string_view refName) const;
  void Line(const std::string& text) { WriteLine(s_.file, text); }

  OdnStore& s_;
  std::vector<std::string> tpNames_;
};

// Keeps the order of the rows, which the numbering and the reader's search both need. Rows of any
// other type are left out.
void ObsWriter::Run() {
  Headers();
  for (const OdnSyubo& row : s_.rows) {
    switch (row.type) {
      case 1:
      case 3:
      case 4:
      case 6:
        Setup(row);
        break;
      case 2:
      case 5:
      case 7:
      case 8:
        Observation(row);
        break;
      case 11:
      case 12:
      case 13:
      case 14:
        BackSight(row);
        break;
    }
  }
  Line("L19,");
}

void ObsWriter::Headers() {
  const OdnPartInfo& part = s_.part;
  const OdnJkn& j = s_.jkn;
  const OdnPtInfo* centre = nullptr;
  // The first point of kind 2 is taken as the centre; further ones are ignored here.
  for (const OdnPtInfo& p : s_.points) {
    if (p.kind == 2) {
      centre = &p;
      break;
    }
  }
  std::string station(FieldText(part.station));
  if (centre == nullptr) {
    Line(Format("L01,%s,%.4f,,,,%d,", station.c_str(), part.distance, part.stationClass));
  } else {
    // calcHeight decides for both values, so height and kl come from the same source, calculated
    // or entered.
    bool computed = centre->calcHeight != ODN_UNSET;
    double height = computed ? centre->calcHeight : centre->height;
    double kl = computed ? centre->calcKl : centre->kl;
    // A centre at distance zero gets an empty field, which the reader leaves at 0.0.
    std::string distance = Optional(centre->distance != ODN_UNSET && !IsZero(centre->distance), centre->distance);
    if (height == ODN_UNSET) {
      Line(Format("L01,%s,%.4f,,,%s,%d,", station.c_str(), part.distance, distance.c_str(), part.stationClass));
    } else {
      Line(Format("L01,%s,%.4f,%.4f,%.4f,%s,%d,", station.c_str(), part.distance, height, kl, distance.c_str(),
                  part.stationClass));
    }
  }

  std::string_view header6 = FieldText(j.header6);
  // The number is written only together with a header6 text.
  std::string headerNo = header6.empty() ? std::string() : Format("%d", j.headerNo);
  std::string_view obsDate = FieldText(j.obsDate);
  std::string date;
  // A date in any other shape is written as an empty field, which leaves obsDate alone on reading.
  bool eightDigits = obsDate.size() == 8 && obsDate.find_first_not_of("0123456789") == std::string_view::npos;
  if (eightDigits) {
    int v = TextToInt(obsDate);
    // 20240305 gives 24, 3 and 5, written as 24/03/05. The century is dropped, and the reader
    // restores it by its rule for two-digit years.
    date = Format("%02d/%02d/%02d", (v % 1000000) / 10000, (v % 10000) / 100, v % 100);
  }
  Line(Format("L02,%s,%s,%s,%s,%s,%s,%d,%s,%s,", std::string(FieldText(j.header4)).c_str(),
              std::string(FieldText(j.header5)).c_str(), headerNo.c_str(), std::string(header6).c_str(),
              std::string(FieldText(j.header2)).c_str(), std::string(FieldText(j.header3)).c_str(),
              j.vAngleKind == 2 ? 1 : 2, std::string(FieldText(j.header1)).c_str(), date.c_str()));

  auto code = [](int v) { return v >= 1 && v <= 5 ? Format("%d", v) : std::string(); };
  Line(Format("L03,%s,%s,%.1f,%.1f,%d,", code(j.code1).c_str(), code(j.code2).c_str(), j.temperature, j.pressure,
              j.option == 1 ? 1 : 2));
}

// Chooses the point number first, since it decides which of the name, kl and distance fields are
// filled. A known point takes precedence over an observed point with the same name, and 2 is used
// when neither is found.
void ObsWriter::Setup(const OdnSyubo& row) {
  std::string_view name = FieldText(row.levelSetup.name);
  const OdnPtInfo* known = FindPoint(s_, name, false);
  int n = 2;
  if (known != nullptr) {
    n = known->kind == 2 ? 1 : known->kind == 3 ? 3 : 2;
  } else {
    // Position k in the list gives number 21 + k, the same rule as in ObservationNumber. A
    // repeated name resolves to its first position.
    for (std::size_t k = 0; k < tpNames_.size(); ++k) {
      if (tpNames_[k] == name) {
        n = 21 + static_cast<int>(k);
        break;
      }
    }
  }
  // A TP point's name travels as its number; any other set-up keeps its
  // name, so that it reads back.
  std::string nameField = n >= 21 ? std::string() : std::string(name);
  std::string klField, distanceField;
  // known is never null here, because 1 and 3 are only assigned when the point was found.
  if (n == 1 || n == 3) {
    // The kl field stays empty once the point has a calculated kl.
    klField = Optional(known->calcKl == ODN_UNSET, known->kl);
    bool set = known->distance != ODN_UNSET;
    // A zero distance is left out for the centre, where the reader assumes it, but written for a
    // point of kind 3.
    distanceField = Optional(n == 1 ? set && !IsZero(known->distance) : set, known->distance);
  }
  const char* nm = nameField.c_str();
  const char* kl = klField.c_str();
  const char* dist = distanceField.c_str();
  switch (row.type) {
    case 1: {
      // Type 1 is always written as L07, although the reader takes L06 and L07 alike. The closing
      // 1 in the set-up records is a field that the reader doesn't use.
      const OdnLevelSetupRow& v = row.levelSetup;
      Line(Format("L07,%d,%s,%s,%.4f,%s,%s,1,", n, nm, kl, v.reading,
                  StakeField(v.stakeKind, v.stakeValue, v.reading).c_str(), dist));
      break;
    }
    case 6: {
      const OdnOffsetSetupRow& v = row.offsetSetup;
      Line(Format("L08,%d,%s,%s,%d,%.4f,%.4f,%s,%s,1,", n, nm, kl, SideCode(v.side), v.distance, v.reading,
                  StakeField(v.stakeKind, v.stakeValue, v.reading).c_str(), dist));
      break;
    }
    case 3: {
      const OdnStationSetupRow& v = row.stationSetup;
      Line(Format("L13,%d,%s,%s,%.4f,%s,%s,1,", n, nm, kl, v.instrumentHeight,
                  StakeField(v.stakeKind, v.stakeValue, v.instrumentHeight).c_str(), dist));
      break;
    }
    default: {
      const OdnFreeStationRow& v = row.freeStation;
      Line(Format("L14,%d,%s,%s,%.4f,%.4f,%.4f,%.4f,%s,%s,1,", n, nm, kl, v.slopeDistance, v.hAngle, v.vAngle,
                  v.targetHeight, StakeField(v.stakeKind, v.stakeValue, v.targetHeight).c_str(), dist));
      break;
    }
  }
}

// Each call for a named profile point appends to tpNames_ and uses up a number, so it must run
// exactly once per row. The third such point gets 23. Names of turning and other points aren't
// recorded, and an unnamed profile point gets 4.
int ObsWriter::ObservationNumber(int type, int line, std::string_view name) {
  int n = type == 8 ? 4 : line == 2 ? 10 : line == 3 ? 7 : 4;
  if (n == 4 && !name.empty()) {
    n = 21 + static_cast<int>(tpNames_.size());
    tpNames_.emplace_back(name);
  }
  return n;
}

void ObsWriter::Observation(const OdnSyubo& row) {
  const OdnLevelObsRow& head = row.levelObs;
  int n = ObservationNumber(row.type, head.line, FieldText(head.name));
  int side = SideCode(head.side), keep = KeepFlag(head.keepOrder), lineNumber = LineNumber(head.line);
  switch (row.type) {
    case 2:
    case 7: {
      const OdnLevelObsRow& v = row.levelObs;
      // Type 7 keeps these two values in offsetObs, as the reader stores them; the stake and memos
      // are shared with type 2.
      double distance = row.type == 2 ? v.distance : row.offsetObs.distance;
      double reading = row.type == 2 ? v.reading : row.offsetObs.reading;
      Line(Format("%s,%d,%d,%.4f,%.4f,%s,%s,%s,%d,%d,", row.type == 2 ? "L09" : "L10", n, side, distance, reading,
                  StakeField(v.stakeKind, v.stakeValue, reading).c_str(), std::string(FieldText(v.memo2)).c_str(),
                  std::string(FieldText(v.memo)).c_str(), keep, lineNumber));
      break;
    }
    case 5: {
      const OdnStationObsRow& v = row.stationObs;
      Line(Format("L15,%d,%d,%.4f,%.4f,%.4f,%.4f,%s,%s,%s,%d,%d,", n, side, v.slopeDistance, v.hAngle, v.vAngle,
                  v.targetHeight, StakeField(v.stakeKind, v.stakeValue, v.targetHeight).c_str(),
                  std::string(FieldText(v.memo2)).c_str(), std::string(FieldText(v.memo)).c_str(), keep, lineNumber));
      break;
    }
    default: {
      const OdnPoleObsRow& v = row.poleObs;
      Line(Format("L16,%d,%d,%.4f,%.4f,%s,%s,%d,%d,", n, side, v.distance, v.heightDiff,
                  std::string(FieldText(v.memo2)).c_str(), std::string(FieldText(v.memo)).c_str(), keep,
                  lineNumber));
      break;
    }
  }
}

// 21 and the position of the name among the section's named points; empty
// for a name that is not among them.
std::string ObsWriter::ReferenceNumber(std::string_view refName) const {
  // If two observations share a name, the earlier one's number is returned.
  for (std::size_t k = 0; k < tpNames_.size(); ++k)
    if (tpNames_[k] == refName) return Format("%d", 21 + static_cast<int>(k));
  return {};
}

void ObsWriter::BackSight(const OdnSyubo& row) {
  switch (row.type) {
    case 11:
    case 13: {
      std::string_view name = FieldText(row.bmBack.name);
      const OdnPtInfo* bm = FindPoint(s_, name, true);
      // The bench mark's kl goes out as its height. When the name isn't among the bench marks, the
      // field stays empty.
      std::string height = Optional(bm != nullptr, bm ? bm->kl : 0.0);
      if (row.type == 11) {
        Line(Format("L04,%s,%s,%.4f,", std::string(name).c_str(), height.c_str(), row.bmBack.reading));
      } else {
        const OdnBmStationBackRow& v = row.bmStationBack;
        Line(Format("L11,%s,%s,%.4f,%.4f,%.4f,", std::string(name).c_str(), height.c_str(), v.slopeDistance,
                    v.vAngle, v.targetHeight));
      }
      break;
    }
    case 12: {
      const OdnTurnBackRow& v = row.turnBack;
      // Negative only for a subtracted offset, as the reduction reads refSide.
      double signedOffset = v.refSide == 2 ? -v.offset : v.offset;
      // The turning point's own name isn't written. The reader works it out again from the
      // reference number and the order of the observations.
      Line(Format("L05,%.4f,%.4f,%s,,", v.reading, signedOffset, ReferenceNumber(FieldText(v.refName)).c_str()));
      break;
    }
    default: {
      const OdnTurnStationBackRow& v = row.turnStationBack;
      double signedOffset = v.refSide == 2 ? -v.offset : v.offset;
      Line(Format("L12,%.4f,%.4f,%.4f,%.4f,%.4f,%s,,", v.slopeDistance, v.hAngle, v.vAngle, v.targetHeight,
                  signedOffset, ReferenceNumber(FieldText(v.refName)).c_str()));
      break;
    }
  }
}

}  // namespace

// Each call reads one section and carries on from where the file stands.
int ReadSimaObs(OdnStore& s) { return ObsReader(s).Run(); }

void StartSimaObs(OdnStore& s) {
  WriteLine(s.file, kBanner);
  // Comes once, before the sections that WriteSimaObs writes; the line number and name are those
  // held in the file state.
  WriteLine(s.file, Format("L00,%d,%s,", s.file.readLineNo, s.file.readLineName.c_str()));
}

void WriteSimaObs(OdnStore& s) { ObsWriter(s).Run(); }

void FinishSimaObs(OdnStore& s) { WriteLine(s.file, "L99,"); }

}  // namespace brennic
