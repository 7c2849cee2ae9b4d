// The J58 field-book text import: a header block per section, then marker
// lines ("/JLKIKAI", "/JLSIJYUN", "/JTKIKAI", "/JTSIJYUN"), each followed by
// the one or two lines of one observation. There is no writer.
//
// A section header selects the new section's list of the open run, so a
// second section's observations never land in the first section's list. A
// header whose section cannot be added (99 sections) returns -1; the
// observations after it are skipped until the next header.
#include <string>
#include <vector>

#include "Colvane/colvane.h"
#include "field_book.h"
#include "numeric.h"
#include "survey/record_fields.h"
#include "text_io.h"
#include "win/files.h"

using namespace colvane;
using survey::FieldAt;
using survey::LeadingInteger;
using survey::LeadingNumber;
using survey::SplitFields;

namespace {

enum class State { Waiting, Header, LevelSetup, LevelSight, StationSetup, StationSight };
enum class Run { None, Outward, Return };

struct Parser {
  State state = State::Waiting;
  int lineCount = 0;
  int version = 0;
  Run run = Run::None;
  int sectionId = 0;
  bool sectionMissing = false;  // the last header's section could not be added
  bool sawBlock = false;        // a header or marker line of the format was read
  std::string startName;
  double startDistance = 0.0;
  std::string endName;
  double endDistance = 0.0;
  std::string saved[3];
};

Parser parser;

int BlockLines(State state) {
  switch (state) {
    case State::Header:
      return 3;
    case State::StationSetup:
      return parser.version == 1 ? 1 : 2;
    case State::StationSight:
      return 2;
    default:
      return 1;
  }
}

std::string Name(std::string_view field) { return cp932::Cut(field, kNameBytes); }

int Header() {
  const auto l1 = SplitFields(parser.saved[0]);
  const auto l2 = SplitFields(parser.saved[1]);
  const auto l3 = SplitFields(parser.saved[2]);
  JdnSokInf info = Defaults<JdnSokInf>();
  CopyText(info.routeName, FieldAt(l1, 1), kNameBytes);
  info.j03Number1 = LeadingInteger(FieldAt(l1, 2));
  info.j03Number2 = info.j03Number1;

  parser.startName = Name(FieldAt(l2, 0));
  const double startHeight = LeadingNumber(FieldAt(l2, 1));
  parser.startDistance = LeadingNumber(FieldAt(l2, 2));
  parser.endName = Name(FieldAt(l3, 0));
  const double endHeight = LeadingNumber(FieldAt(l3, 1));
  parser.endDistance = LeadingNumber(FieldAt(l3, 2));
  int kind = 0;
  if (parser.startName == parser.endName)
    kind = 1;
  else if (parser.endName.empty())
    kind = 2;
  Appended appended;  // all of the header's stores, or none of them
  AddBenchMark(parser.startName, startHeight);
  if (kind == 0) AddBenchMark(parser.endName, endHeight);
  int id = 0;
  const bool missing = !AddSection(kind, parser.startName, parser.endName, id);
  if (!missing && parser.run != Run::None) OpenList(id, parser.run == Run::Outward ? 1 : 0, 0);
  appended.Keep();
  Book().info = info;
  parser.sectionMissing = missing;
  if (missing) {
    parser.run = Run::None;
    return -1;
  }
  parser.sectionId = id;
  return 0;
}

void OpenRun(int direction) {
  const Run run = direction == 1 ? Run::Outward : Run::Return;
  if (parser.run == run) return;
  OpenList(parser.sectionId, run == Run::Outward ? 1 : 0, 0);
  parser.run = run;
}

void Add(const JdnSokDat& record) {
  if (ObsList* list = CurrentList()) list->records.push_back(StoredRecord(record));
}

// A setup on the bench mark the run starts from is the start bench mark.
void MarkStart(JdnSokDat& r) {
  const std::string_view name = survey::FieldText(r.name);
  if (parser.run == Run::Outward && name == parser.startName) {
    r.kind = JDN_KIND_START_BM;
    r.distance = parser.startDistance;
  } else if (parser.run == Run::Return && name == parser.endName) {
    r.kind = JDN_KIND_START_BM;
    r.distance = parser.endDistance;
  }
}

// A sight on the bench mark the run closes on is the end bench mark.
void MarkEnd(JdnSokDat& r) {
  const std::string_view name = survey::FieldText(r.name);
  if (parser.run == Run::Outward && name == parser.endName) {
    r.kind = JDN_KIND_END_BM;
    r.distance = parser.endDistance;
  } else if (parser.run == Run::Return && name == parser.startName) {
    r.kind = JDN_KIND_END_BM;
    r.distance = parser.startDistance;
  }
}

void SetMain(JdnSokDat& r, int& mainPoint, std::string_view flag) {
  const bool main = LeadingInteger(flag) == 1;
  r.kind = main ? JDN_KIND_ROUTE : JDN_KIND_OFF_ROUTE;
  mainPoint = main ? 1 : 0;
}

// A levelling line: [direction], name, reading, stake, distance, ...
JdnSokDat LevelRecord(const survey::Fields& f) {
  JdnSokDat r = NewRecord(0);
  CopyText(r.name, FieldAt(f, 1), kNameBytes);
  r.u.lv.reading = LeadingNumber(FieldAt(f, 2));
  r.u.lv.stakeIsDiff = 1;
  r.u.lv.stake = LeadingNumber(FieldAt(f, 3));
  r.distance = LeadingNumber(FieldAt(f, 4));
  return r;
}

int LevelSetup() {
  const auto f = SplitFields(parser.saved[0]);
  JdnSokDat r = LevelRecord(f);
  r.kind = JDN_KIND_TURNING;
  OpenRun(LeadingInteger(FieldAt(f, 0)));
  MarkStart(r);
  Add(r);
  return 0;
}

int LevelSight() {
  if (parser.run == Run::None) return -3;
  const auto f = SplitFields(parser.saved[0]);
  JdnSokDat r = LevelRecord(f);
  CopyText(r.u.lv.remark, FieldAt(f, 5), kNameBytes);
  int mainPoint = 0;
  SetMain(r, mainPoint, FieldAt(f, 6));
  r.u.lv.mainPoint = mainPoint;
  MarkEnd(r);
  Add(r);
  return 0;
}

// Line 1 of a total-station block: [direction], name, target height, stake,
// horizontal angle, slope distance, vertical angle, distance.
JdnSokDat StationRecord(const survey::Fields& f) {
  JdnSokDat r = NewRecord(1);
  CopyText(r.name, FieldAt(f, 1), kNameBytes);
  r.u.ts.targetHeight = LeadingNumber(FieldAt(f, 2));
  r.u.ts.stake = LeadingNumber(FieldAt(f, 3));
  r.u.ts.hAngle = LeadingNumber(FieldAt(f, 4));
  r.u.ts.slopeDistance = LeadingNumber(FieldAt(f, 5));
  r.u.ts.vAngle1 = LeadingNumber(FieldAt(f, 6));
  r.distance = LeadingNumber(FieldAt(f, 7));
  r.u.ts.mainPoint = 0;
  return r;
}

int StationSetup() {
  const auto f = SplitFields(parser.saved[0]);
  JdnSokDat r = StationRecord(f);
  r.kind = JDN_KIND_TURNING;
  if (parser.version != 1) {
    const auto g = SplitFields(parser.saved[1]);
    if (LeadingInteger(FieldAt(g, 0)) == 1) r.u.ts.vAngle2 = LeadingNumber(FieldAt(g, 2));
  }
  OpenRun(LeadingInteger(FieldAt(f, 0)));
  MarkStart(r);
  Add(r);
  return 0;
}

int StationSight() {
  if (parser.run == Run::None) return -3;
  const auto f = SplitFields(parser.saved[0]);
  const auto g = SplitFields(parser.saved[1]);
  JdnSokDat r = StationRecord(f);
  CopyText(r.u.ts.remark, FieldAt(g, 0), kNameBytes);
  int mainPoint = 0;
  SetMain(r, mainPoint, FieldAt(g, 1));
  r.u.ts.mainPoint = mainPoint;
  if (parser.version == 3 && LeadingInteger(FieldAt(g, 3)) == 1) r.u.ts.vAngle2 = LeadingNumber(FieldAt(g, 5));
  MarkEnd(r);
  Add(r);
  return 0;
}

int Complete(State block) {
  if (block == State::Header) return Header();
  if (parser.sectionMissing) return 0;
  switch (block) {
    case State::LevelSetup:
      return LevelSetup();
    case State::LevelSight:
      return LevelSight();
    case State::StationSetup:
      return StationSetup();
    case State::StationSight:
      return StationSight();
    default:
      return 0;
  }
}

int Marker(std::string_view line) {
  parser.lineCount = 0;
  const auto f = SplitFields(line);
  const std::string_view first = FieldAt(f, 0);
  if (first == "/HEAD") {
    const std::string_view format = FieldAt(f, 1), version = FieldAt(f, 2);
    if (format == "JUDAN(LEBEL)") {
      if (version != "1.0") return -2;
      parser.version = 1;
    } else if (format == "JUDAN(TS)") {
      if (version != "1.0" && version != "3.0") return -2;
      parser.version = version == "1.0" ? 1 : 3;
    } else {
      return 0;
    }
    parser.state = State::Header;
  } else if (first == "/JLKIKAI") {
    parser.state = State::LevelSetup;
  } else if (first == "/JLSIJYUN") {
    parser.state = State::LevelSight;
  } else if (first == "/JTKIKAI") {
    parser.state = State::StationSetup;
  } else if (first == "/JTSIJYUN") {
    parser.state = State::StationSight;
  } else {
    return 0;
  }
  parser.sawBlock = true;
  return 0;
}

int PutLine(std::string_view line) {
  if (parser.state == State::Waiting) return Marker(line);
  parser.saved[parser.lineCount] = std::string(line);
  if (parser.lineCount + 1 < BlockLines(parser.state)) {
    ++parser.lineCount;
    return 0;
  }
  const State block = parser.state;
  const int count = parser.lineCount;
  parser.state = State::Waiting;
  parser.lineCount = 0;
  try {
    return Complete(block);
  } catch (...) {  // out of memory: the block stays open, so the line can be given again
    parser.state = block;
    parser.lineCount = count;
    throw;
  }
}

int EndLines() {
  if (parser.run != Run::None) {
    Jdn_ClsSokDat();
    parser.run = Run::None;
  }
  return 0;
}

}  // namespace

extern "C" {

SUITE_EXPORT int Jdn_PutJ58Stt(void) {
  parser.state = State::Waiting;
  parser.lineCount = 0;
  parser.run = Run::None;
  parser.version = 0;
  parser.sectionMissing = false;
  parser.sawBlock = false;
  return 0;
}

SUITE_EXPORT int Jdn_PutJ58(const char* line) {
  if (line == nullptr) return -1;
  try {
    return PutLine(line);
  } catch (...) {
    return JDN_ERR_MEMORY;
  }
}

SUITE_EXPORT int Jdn_PutJ58End(void) { return EndLines(); }

SUITE_EXPORT int Jdn_RedJ58(const char* path) {
  Jdn_PutJ58Stt();
  if (path == nullptr || !win::FileExists(path)) return -1;
  if (!win::FileReadable(path)) return -3;
  std::FILE* file = win::OpenFile(path, "rb");
  if (file == nullptr) return -2;
  int result;
  try {
    FieldBook saved = Book();  // put back when an allocation fails part way
    try {
      bool lines = false;
      result = ForEachLine(file, [&](std::string_view line) {
        lines = true;
        return PutLine(line);
      });
      // Lines but no J58 block in them (a coordinate file, say): nothing was
      // stored, and the caller can tell it from a good file.
      if (result == 0 && lines && !parser.sawBlock) result = -2;
    } catch (...) {
      Book() = std::move(saved);
      throw;
    }
  } catch (...) {
    result = JDN_ERR_MEMORY;
  }
  std::fclose(file);
  EndLines();
  return result;
}

}  // extern "C"
