// J records of the field book. Written in this order: J00 header, J01 to J03
// survey information, one J04 per section, then per observation list a J05
// (outward) or J06 (return) and one J07 (levelling) or J08 (total station)
// line per record (two for a point with a ground reading), and J99.
#include <cmath>
#include <string>
#include <vector>

#include "field_book.h"
#include "numeric.h"
#include "sima.h"
#include "survey/record_fields.h"
#include "text_io.h"

namespace colvane {

using survey::FieldAt;
using survey::Format;
using survey::LeadingInteger;
using survey::LeadingNumber;
using survey::SplitFields;
using survey::Fields;

namespace {

// The position in the table plus one is the code in J02, for reading and writing alike: the third
// entry is code 3. Reordering the entries would change the meaning of existing files.
const char* const kWeather[] = {"晴れ", "曇り", "雨", "雪", "霧"};
const char* const kWind[] = {"無風", "軟風", "和風", "疾風", "強風"};

// The J04 number of each section read, with the resurvey marks of its two
// directions. A section that could not be added has id 0.
struct SectionNumber {
  // The id in the field book, which need not equal the number used in the file.
  int sectionId;
  int number;
  // Becomes 1 once a list with flag 2 has been read for the direction; later lists with another
  // flag then open as superseded.
  unsigned char outwardMark;
  unsigned char returnMark;
};

// State carried from one ReadJLine call to the next. There is a single reader, so two reads cannot
// be interleaved.
struct JReader {
  std::vector<SectionNumber> map;
  bool selected = false;  // a J05 or J06 has selected the list records go to
  bool missing = false;   // a J04 could not add its section
};

SimaVariants variants;
JReader reader;

// Gives the code of a weather or wind text, or an empty field when the trimmed text is not in the
// table, so free text is not written.
std::string Code(const char* const (&table)[5], std::string_view text) {
  const std::string trimmed = TrimName(text);
  for (int i = 0; i < 5; ++i)
    if (trimmed == table[i]) return std::to_string(i + 1);
  return {};
}

std::string IntAsNumber(int value) { return IsSet(value) ? Number3(static_cast<double>(value)) : std::string(); }

// YY/MM/DD: years 71 to 99 are 1900s, 0 to 70 2000s; the month and day are
// read only with a valid month.
void ReadDate(JdnSokInf& info, std::string_view date) {
  // "98/4/7" gives 1998, 4 and 7. "05/13/20" sets the year 2005 and stops at the month, leaving
  // the earlier month and day. Without a slash nothing changes, not even the year.
  const std::size_t first = date.find('/');
  if (date.empty() || first == std::string_view::npos) return;
  const std::string_view yy = date.substr(0, first);
  if (!yy.empty()) {
    const int y = LeadingInteger(yy);
    if (y >= 71 && y <= 99)
      info.year = 1900 + y;
    else if (y >= 0 && y <= 70)
      info.year = 2000 + y;
  }
  const std::string_view rest = date.substr(first + 1);
  const std::size_t second = rest.find('/');
  if (second == std::string_view::npos) return;
  const std::string_view mm = rest.substr(0, second);
  const int m = LeadingInteger(mm);
  if (mm.empty() || m < 1 || m > 12) return;
  info.month = m;
  const int d = LeadingInteger(rest.substr(second + 1));
  if (d >= 1 && d <= 31) info.day = d;
}

// Texts are copied even when their field is empty, while numbers and codes that are missing or out
// of range leave the present value alone.
void ReadInfo(std::string_view code, const Fields& f) {
  FieldBook& b = Book();
  JdnSokInf& info = b.info;
  if (code == "J00") {
    CopyText(info.routeName, FieldAt(f, 2), kNameBytes);
  } else if (code == "J01") {
    const int angleKind = LeadingInteger(FieldAt(f, 1));
    if (angleKind == 1 || angleKind == 2) b.conditions.angleKind = angleKind;
    CopyText(info.j01Text1, FieldAt(f, 2), kJ01TextBytes);
    CopyText(info.j01Text2, FieldAt(f, 3), kJ01TextBytes);
    CopyText(info.j01Text3, FieldAt(f, 4), kNameBytes);
    ReadDate(info, FieldAt(f, 5));
  } else if (code == "J02") {
    const int weather = LeadingInteger(FieldAt(f, 1));
    const int wind = LeadingInteger(FieldAt(f, 2));
    if (weather >= 1 && weather <= 5) survey::SetField(info.weather, kWeather[weather - 1]);
    if (wind >= 1 && wind <= 5) survey::SetField(info.wind, kWind[wind - 1]);
    if (!FieldAt(f, 3).empty()) info.temperature = LeadingNumber(FieldAt(f, 3));
    // The second number is looked at only when the first is present, and is taken only as 1 or 2.
    if (!FieldAt(f, 4).empty()) {
      info.j02Number1 = LeadingInteger(FieldAt(f, 4));
      const int second = LeadingInteger(FieldAt(f, 5));
      if (second == 1 || second == 2) info.j02Number2 = second;
    }
  } else if (code == "J03") {
    if (!FieldAt(f, 1).empty()) info.j03Value = LeadingNumber(FieldAt(f, 1));
    if (!FieldAt(f, 2).empty()) info.j03Number1 = LeadingInteger(FieldAt(f, 2));
    if (!FieldAt(f, 3).empty()) info.j03Number2 = LeadingInteger(FieldAt(f, 3));
  }
}

// A bench mark of a J04: its name only with a height, added to the store
// unless there (an existing one keeps its height).
std::string J04BenchMark(std::string_view name, std::string_view height) {
  if (height.empty()) return {};
  // Cut before the name is stored, so that the bench mark and the section that refers to it carry
  // the same name.
  std::string kept = cp932::Cut(name, kNameBytes);
  if (!kept.empty()) AddBenchMark(kept, LeadingNumber(height));
  return kept;
}

// false when the section could not be added.
bool ReadSection(const Fields& f) {
  // The section kind is worked out from the bench marks, not from fields 2 and 3 of the record.
  // Different start and end give 0, the same name at both ends gives 1, and a missing start or end
  // gives 2. A name without a height counts as missing here.
  const int number = LeadingInteger(FieldAt(f, 1));
  Appended appended;  // the record's bench marks and section, or none of them
  const std::string start = J04BenchMark(FieldAt(f, 4), FieldAt(f, 5));
  const std::string end = J04BenchMark(FieldAt(f, 6), FieldAt(f, 7));
  int kind = 0;
  if (start.empty())
    kind = 2;
  else if (start == end)
    kind = 1;
  else if (end.empty())
    kind = 2;
  int id = 0;
  const bool added = AddSection(kind, start, end, id);
  // A failed section is entered too, with id 0. Without the entry its J05 would match nothing and
  // leave the previous list selected, and the records would land there.
  reader.map.push_back({added ? id : 0, number, 0, 0});
  // Comes after the map entry, so that an exception while growing the map does not leave a section
  // the reader has no number for.
  appended.Keep();
  if (!added) reader.missing = true;
  return added;
}

// J05 (outward) and J06 (return). Flag 2 makes this list the valid one and
// every other list of the section and direction superseded.
void SelectList(const Fields& f, int direction) {
  const int number = LeadingInteger(FieldAt(f, 1));
  const int flag = LeadingInteger(FieldAt(f, 2));
  // Searched from the back, so when a number occurs in more than one J04 the latest one counts.
  for (auto it = reader.map.rbegin(); it != reader.map.rend(); ++it) {
    if (it->number != number) continue;
    if (it->sectionId == 0) {
      reader.selected = false;
      return;
    }
    unsigned char& mark = direction == 1 ? it->outwardMark : it->returnMark;
    Book().lists.reserve(Book().lists.size() + 1);  // nothing below throws
    // Existing lists are marked before the new one is opened, so the new one is not marked itself.
    // J05 flags 1, 2, 1 for one section open lists with 0, 0 and 1, and the first is then
    // superseded by the second.
    if (flag == 2) {
      MarkResurvey(it->sectionId, direction);
      mark = 1;
      OpenList(it->sectionId, direction, 0);
    } else {
      OpenList(it->sectionId, direction, mark);
    }
    reader.selected = true;
    return;
  }
}

// Records are dropped silently while no list is selected, which is how the lines of a section that
// could not be added are skipped.
void Add(const JdnSokDat& record) {
  if (!reader.selected) return;
  if (ObsList* list = CurrentList()) list->records.push_back(StoredRecord(record));
}

// A "J07,2" line gives the ground reading of the point on the line before;
// without one it is a route point of its own. An empty distance matches a
// point written without one.
void JoinGround(const Fields& f) {
  // Cut to the length at which names are stored; a longer name would otherwise never equal that of
  // the record before.
  const std::string name = cp932::Cut(FieldAt(f, 2), kNameBytes);
  const double distance = FieldAt(f, 3).empty() ? kUnset : LeadingNumber(FieldAt(f, 3));
  const double ground = LeadingNumber(FieldAt(f, 4));
  ObsList* list = reader.selected ? CurrentList() : nullptr;
  if (list != nullptr && !list->records.empty()) {
    JdnSokDat& last = list->records.back();
    // Bench marks, turning points and height differences take no ground reading. The record must
    // also have no stake value yet, so a second ground line for the same point becomes a point of
    // its own.
    const bool point = last.kind == JDN_KIND_ROUTE || last.kind == JDN_KIND_PLUS || last.kind == JDN_KIND_OFF_ROUTE;
    if (last.mode == 0 && point && survey::FieldText(last.name) == name &&
        std::fabs(last.distance - distance) < 1e-7 && !IsSet(last.u.lv.stake)) {
      // A ground reading of zero below the staff reading counts as none: 0 against 1.5 is not
      // stored, while 0 against -0.2 is. The line is used up either way and adds no record.
      if (!(ground < last.u.lv.reading && std::fabs(ground) < 1e-7)) {
        // Marks the stake value as a ground reading, not a difference; WriteLevelling then puts it
        // out as a line with code 2.
        last.u.lv.stakeIsDiff = 0;
        last.u.lv.stake = ground;
      }
      return;
    }
  }
  JdnSokDat r = NewRecord(0);
  r.kind = JDN_KIND_ROUTE;
  CopyText(r.name, name, kNameBytes);
  r.distance = LeadingNumber(FieldAt(f, 3));
  r.u.lv.reading = ground;
  CopyText(r.u.lv.remark, FieldAt(f, 6), kNameBytes);
  r.u.lv.mainPoint = 1;
  Add(r);
}

// The kind of the record a J07 or J08 code gives, or 0 for none.
int KindOfCode(int code) {
  // Codes 0 and 1 are both route points; the readers take a stake value only with code 0. For J07,
  // code 2 goes to JoinGround before this is asked.
  switch (code) {
    case 0:
    case 1:
    case 2:
      return JDN_KIND_ROUTE;
    case 3:
      return JDN_KIND_PLUS;
    case 4:
      return JDN_KIND_OFF_ROUTE;
    case 5:
      return JDN_KIND_END_BM;
    case 10:
      return JDN_KIND_TURNING;
    case 11:
      return JDN_KIND_START_BM;
    case 20:
      return JDN_KIND_HEIGHT_DIFF;
    default:
      return 0;
  }
}

void ReadLevelling(const Fields& f) {
  const int code = LeadingInteger(FieldAt(f, 1));
  // Handled before the kind lookup, which would make every ground reading a separate route point.
  if (code == 2) return JoinGround(f);
  const int kind = KindOfCode(code);
  if (kind == 0) return;
  // Off-route and turning points may come without a distance; the record then keeps the one
  // NewRecord gave it.
  const bool optionalDistance = code == 4 || code == 10;
  JdnSokDat r = NewRecord(0);
  r.kind = kind;
  CopyText(r.name, FieldAt(f, 2), kNameBytes);
  if (!optionalDistance || !FieldAt(f, 3).empty()) r.distance = LeadingNumber(FieldAt(f, 3));
  r.u.lv.reading = LeadingNumber(FieldAt(f, 4));
  if (code == 0 && !FieldAt(f, 5).empty()) r.u.lv.stake = LeadingNumber(FieldAt(f, 5));
  CopyText(r.u.lv.remark, FieldAt(f, 6), kNameBytes);
  r.u.lv.mainPoint = kind == JDN_KIND_ROUTE ? 1 : 0;
  Add(r);
}

void ReadStation(const Fields& f) {
  const int code = LeadingInteger(FieldAt(f, 1));
  const int kind = KindOfCode(code);
  if (kind == 0) return;
  JdnSokDat r = NewRecord(1);
  r.kind = kind;
  CopyText(r.name, FieldAt(f, 2), kNameBytes);
  r.u.ts.targetHeight = LeadingNumber(FieldAt(f, 4));
  const std::string_view distance = FieldAt(f, 3);
  // A height difference uses just the name, distance, target height and remark; angles and slope
  // distance stay as NewRecord set them.
  if (code == 20) {
    r.distance = LeadingNumber(distance);
    CopyText(r.u.ts.remark, FieldAt(f, 9), kNameBytes);
    Add(r);
    return;
  }
  // Three rules for the distance: a route point always reads the field, a bench mark gets 0 unless
  // a J59 read finds a value, and the other kinds keep the value from NewRecord when the field is
  // empty.
  if (kind == JDN_KIND_ROUTE)
    r.distance = LeadingNumber(distance);
  else if (kind == JDN_KIND_END_BM || kind == JDN_KIND_START_BM)
    r.distance = variants.readJ59 && !distance.empty() ? LeadingNumber(distance) : 0.0;
  else if (!distance.empty())
    r.distance = LeadingNumber(distance);
  if (!FieldAt(f, 5).empty()) r.u.ts.hAngle = LeadingNumber(FieldAt(f, 5));
  r.u.ts.vAngle1 = LeadingNumber(FieldAt(f, 6));
  r.u.ts.slopeDistance = LeadingNumber(FieldAt(f, 7));
  if (code == 0 && !FieldAt(f, 8).empty()) r.u.ts.stake = LeadingNumber(FieldAt(f, 8));
  CopyText(r.u.ts.remark, FieldAt(f, 9), kNameBytes);
  r.u.ts.mainPoint = kind == JDN_KIND_ROUTE ? 1 : 0;
  // Field 10 exists only in the J59 variant; a plain read ignores it even when the line has one.
  if (variants.readJ59 && !FieldAt(f, 10).empty()) r.u.ts.vAngle2 = LeadingNumber(FieldAt(f, 10));
  Add(r);
}

// Collects the outcome of a series of writes, so callers can put line after line and ask once at
// the end. The file is not closed here; that stays with the caller.
class Writer {
 public:
  explicit Writer(std::FILE* file) : file_(file) {}
  // The write comes before "&& ok_", so lines after a failure are still attempted and the failure
  // is kept.
  void Put(const std::string& line) { ok_ = survey::WriteLine(file_, line) && ok_; }
  bool ok() const { return ok_; }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

// Empty when the store has no such bench mark. J04BenchMark then drops the name when the file is
// read back, since it accepts a name only with a height.
std::string BenchMarkHeight(const std::string& name) {
  double height;
  if (name.empty() || !FindBenchMark(name, height)) return {};
  return Number3(height);
}

void WriteInfo(Writer& w, int number) {
  const FieldBook& b = Book();
  const JdnSokInf& info = b.info;
  const std::string route(survey::FieldText(info.routeName));
  w.Put(variants.writeJ59 ? Format("J00,%d,%s,1.0,", number, route.c_str())
                          : Format("J00,%d,%s,", number, route.c_str()));
  std::string date;
  // An unset month or day is written as 00, which ReadDate rejects, so it stays unset on reading:
  // 2005 alone becomes "05/00/00". Without a year the whole date is left empty.
  if (IsSet(info.year))
    date = Format("%02d/%02d/%02d", info.year % 100, IsSet(info.month) ? info.month : 0,
                  IsSet(info.day) ? info.day : 0);
  w.Put(Format("J01,%d,%s,%s,%s,%s,", b.conditions.angleKind, std::string(survey::FieldText(info.j01Text1)).c_str(),
               std::string(survey::FieldText(info.j01Text2)).c_str(),
               std::string(survey::FieldText(info.j01Text3)).c_str(), date.c_str()));
  std::string text = Code(kWeather, survey::FieldText(info.weather)) + "," +
                     Code(kWind, survey::FieldText(info.wind)) + "," +
                     (IsSet(info.temperature) ? Format("%.1f", info.temperature) : std::string()) + ",";
  // Both branches yield exactly one comma, which keeps the second number in field 5, where
  // ReadInfo looks for it.
  text += IsSet(info.j02Number1) ? Format("%d.0,%d", info.j02Number1, info.j02Number2) : std::string(",");
  w.Put("J02," + text + ",");
  w.Put("J03," + Number3(info.j03Value) + "," + IntAsNumber(info.j03Number1) + "," + IntAsNumber(info.j03Number2) +
        ",");
}

// Writes one line per record, or two when the point has a ground reading. Both lines repeat the
// name and distance, because JoinGround matches on them.
void WriteLevelling(Writer& w, const JdnSokDat& r) {
  const std::string name(survey::FieldText(r.name));
  const std::string remark(survey::FieldText(r.u.lv.remark));
  const std::string distance = Number3(r.distance);
  const std::string reading = Number3(r.u.lv.reading);
  const std::string stake = Number3(r.u.lv.stake);
  auto line = [&](int code, const std::string& value, const std::string& second) {
    w.Put(Format("J07,%d,%s,%s,%s,%s,%s,", code, name.c_str(), distance.c_str(), value.c_str(), second.c_str(),
                 remark.c_str()));
  };
  const double s = r.u.lv.stake;
  const bool groundReading = r.u.lv.stakeIsDiff == 0;
  switch (r.kind) {
    case JDN_KIND_START_BM:
      return line(11, reading, {});
    case JDN_KIND_TURNING:
      return line(10, reading, {});
    case JDN_KIND_ROUTE:
      // A stake value that is unset or practically zero gives code 1. A difference goes into the
      // stake field of code 0. A ground reading leaves that field empty and follows at once as
      // code 2, since JoinGround looks only at the last record read.
      if (IsSet(s) && std::fabs(s) >= 1e-7) {
        line(0, reading, groundReading ? std::string() : stake);
        if (groundReading) line(2, stake, {});
      } else {
        line(1, reading, {});
      }
      return;
    case JDN_KIND_PLUS:
    case JDN_KIND_OFF_ROUTE:
      line(r.kind == JDN_KIND_PLUS ? 3 : 4, reading, {});
      // Codes 3 and 4 are written without a stake field, so just a ground reading goes out, on its
      // own line.
      if (IsSet(s) && groundReading && std::fabs(s) > 1e-7) line(2, stake, {});
      return;
    case JDN_KIND_HEIGHT_DIFF:
      return line(20, reading, stake);
    case JDN_KIND_END_BM:
      return line(5, reading, {});
    default:
      return;
  }
}

void WriteStation(Writer& w, const JdnSokDat& r) {
  const std::string name(survey::FieldText(r.name));
  const std::string remark(survey::FieldText(r.u.ts.remark));
  const std::string target = Number3(r.u.ts.targetHeight);
  if (r.kind == JDN_KIND_HEIGHT_DIFF) {
    // The empty fields stand for angles, slope distance and stake, and keep the remark in field 9
    // as in the other J08 lines.
    w.Put(Format("J08,20,%s,%s,%s,,,,,%s,", name.c_str(), Number3(r.distance).c_str(), target.c_str(),
                 remark.c_str()));
    return;
  }
  int code;
  switch (r.kind) {
    case JDN_KIND_START_BM:
      code = 11;
      break;
    case JDN_KIND_TURNING:
      code = 10;
      break;
    case JDN_KIND_ROUTE:
      // The code tells the reader whether to look at the stake field, so it must follow from the
      // stake being set.
      code = IsSet(r.u.ts.stake) ? 0 : 1;
      break;
    case JDN_KIND_PLUS:
      code = 3;
      break;
    case JDN_KIND_OFF_ROUTE:
      code = 4;
      break;
    case JDN_KIND_END_BM:
      code = 5;
      break;
    default:
      return;
  }
  const bool benchMark = r.kind == JDN_KIND_START_BM || r.kind == JDN_KIND_END_BM;
  // The plain format leaves the distance of a bench mark empty, and ReadStation takes it as 0; the
  // J59 variant writes it out.
  const std::string distance = benchMark && !variants.writeJ59 ? std::string() : Number3(r.distance);
  std::string line = Format("J08,%d,%s,%s,%s,%s,%s,%s,%s,%s,", code, name.c_str(), distance.c_str(), target.c_str(),
                            Angle4(r.u.ts.hAngle).c_str(), Angle4(r.u.ts.vAngle1).c_str(),
                            Number3(r.u.ts.slopeDistance).c_str(), code == 0 ? Number3(r.u.ts.stake).c_str() : "",
                            remark.c_str());
  // Appended after the remark, so the fields before it keep the same positions in both variants.
  if (variants.writeJ59) line += Angle4(r.u.ts.vAngle2) + ",";
  w.Put(line);
}

}  // namespace

SimaVariants& Variants() { return variants; }

void StartJRead() {
  reader.map.clear();
  // Only room set aside in advance; more than 50 sections still fit.
  reader.map.reserve(50);
  reader.selected = false;
  reader.missing = false;
}

int EndJRead() {
  // Saved before the reset below clears it. Afterwards the reader is empty, so a J05 matches no
  // section until new J04 lines are read.
  const bool missing = reader.missing;
  reader.map.clear();
  reader.map.shrink_to_fit();
  reader.selected = false;
  reader.missing = false;
  return missing ? -5 : 0;
}

int ReadJLine(std::string_view line) {
  const Fields f = SplitFields(line);
  const std::string_view code = FieldAt(f, 0);
  if (code == "J00" || code == "J01" || code == "J02" || code == "J03") {
    ReadInfo(code, f);
  } else if (code == "J04") {
    // The caller may go on after -5: the section's lists are then skipped, and EndJRead reports
    // the failure once more.
    if (!ReadSection(f)) return -5;
  } else if (code == "J05") {
    SelectList(f, 1);
  } else if (code == "J06") {
    SelectList(f, 0);
  } else if (code == "J07") {
    ReadLevelling(f);
  } else if (code == "J08") {
    ReadStation(f);
  } else if (code != "J99") {
    return -1;
  }
  return 0;
}

bool WriteJ(std::FILE* file, int number) {
  const FieldBook& b = Book();
  Writer w(file);
  WriteInfo(w, number);
  // Sections are numbered 1, 2, 3 by their place in the book, so gaps in the ids do not reach the
  // file.
  std::vector<std::pair<int, int>> positions;  // section id -> its number in the file
  for (std::size_t i = 0; i < b.sections.size(); ++i) {
    const Section& s = b.sections[i];
    const int k = static_cast<int>(i) + 1;
    positions.emplace_back(s.id, k);
    w.Put(Format("J04,%d,%d,%d,", k, s.kind == 2 ? 2 : 1, HasBothDirections(s.id) ? 1 : 2) + s.start + "," +
          BenchMarkHeight(s.start) + "," + s.end + "," + BenchMarkHeight(s.end) + ",");
  }
  for (const ObsList& list : b.lists) {
    int k = 0;
    for (const auto& [id, position] : positions)
      if (id == list.sectionId) k = position;
    // A list whose section is not in the book is left out together with its records, as no J04
    // number could refer to it.
    if (k == 0) continue;
    // Flag 2 goes to the valid list when superseded ones exist beside it. On reading, SelectList
    // then marks the lists before it and opens those after it as superseded, so the order of lists
    // in the file does not matter.
    const int flag = list.resurvey == 0 && HasResurveyList(list.sectionId, list.direction) ? 2 : 1;
    w.Put(Format(list.direction == 1 ? "J05,%d,%d," : "J06,%d,%d,", k, flag));
    for (const JdnSokDat& r : list.records) {
      if (r.mode == 0)
        WriteLevelling(w, r);
      else
        WriteStation(w, r);
    }
  }
  w.Put("J99,");
  return w.ok();
}

}  // namespace colvane
