/*
 * Holds the process-wide field book and the operations that change its stores. Names are
 * normalised by StoredName on the way in and again on lookup, so both sides use the same key.
 * Observation lists are found by section id, direction and resurvey mark, and OpenList makes one
 * current for the record calls that follow. MergeSections replaces all sections and lists by a
 * single section with two runs. Changes that could fail half way either prepare everything first
 * or are rolled back through Appended.
 */
#include "field_book.h"

#include <cstring>

#include "numeric.h"
#include "survey/text.h"
#include "win/cp932.h"

namespace colvane {

namespace {
FieldBook book;

// A fixed set of ASCII blanks, independent of the locale. None of them can be the second byte of a
// CP932 character, so trimming from the end never splits one.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

JdnRule DefaultRule() {
  JdnRule rule{};
  rule.digits = 3;
  rule.method = 1;
  return rule;
}
}  // namespace

FieldBook::FieldBook() {
  conditions = Defaults<JdnCalJkn>();
  info = Defaults<JdnSokInf>();
  reducedConditions = conditions;
  outwardInf = JdnSyuboInf{};
  returnInf = JdnSyuboInf{};
}

FieldBook& Book() { return book; }

// Leading blanks stay, and text made only of blanks becomes empty. A view without a NUL is taken
// to its full size.
std::string TrimName(std::string_view name) {
  std::size_t end = name.find('\0');
  if (end == std::string_view::npos) end = name.size();
  while (end > 0 && IsBlank(name[end - 1])) --end;
  return std::string(name.substr(0, end));
}

// The second trim is needed because the cut can end on a blank: "ABCDEFGHIJKLMNO PQ" is cut to 15
// letters and a space, and then loses the space.
std::string StoredName(std::string_view name) { return TrimName(cp932::Cut(TrimName(name), kNameBytes)); }

// Leaves height alone when the mark is missing. Long names that agree after the cut to kNameBytes
// refer to the same mark.
bool FindBenchMark(std::string_view name, double& height) {
  auto it = book.benchMarkIndex.find(StoredName(name));
  if (it == book.benchMarkIndex.end()) return false;
  height = book.benchMarks[it->second].height;
  return true;
}

bool AddBenchMark(std::string_view name, double height) {
  std::string key = StoredName(name);
  if (book.benchMarkIndex.count(key) != 0) return false;
  book.benchMarks.reserve(book.benchMarks.size() + 1);  // the push_back below cannot throw
  // Copies the key before the next line moves it away. The index entry takes the current size,
  // which is the position the mark gets when it is pushed.
  BenchMark mark{key, height};
  book.benchMarkIndex.emplace(std::move(key), book.benchMarks.size());
  book.benchMarks.push_back(std::move(mark));
  return true;
}

// The index holds positions in the vector, so the two must be emptied together.
void ClearBenchMarks() {
  book.benchMarks.clear();
  book.benchMarkIndex.clear();
}

bool AddSection(int kind, std::string_view start, std::string_view end, int& id) {
  if (book.sections.size() >= kMaxSections) return false;
  // The counter advances only after the push has succeeded, so a throw uses up no id.
  book.sections.push_back({book.nextSectionId, kind, StoredName(start), StoredName(end)});
  id = book.nextSectionId++;
  return true;
}

// The pointer goes into the vector and holds only until the sections change.
const Section* FindSection(int id) {
  for (const Section& s : book.sections)
    if (s.id == id) return &s;
  return nullptr;
}

void ClearSections() {
  book.sections.clear();
  book.nextSectionId = 1;
}

// Several lists can share a key after MarkResurvey: with (1,1,0) and (1,1,1) stored, marking makes
// both (1,1,1), and the earlier one is found.
int FindList(int sectionId, int direction, int resurvey) {
  for (std::size_t i = 0; i < book.lists.size(); ++i) {
    const ObsList& l = book.lists[i];
    if (l.sectionId == sectionId && l.direction == direction && l.resurvey == resurvey) return static_cast<int>(i);
  }
  return -1;
}

// The list becomes current whether it was found or made. If the append throws, the earlier
// selection stays.
int OpenList(int sectionId, int direction, int resurvey) {
  int index = FindList(sectionId, direction, resurvey);
  if (index < 0) {
    book.lists.push_back({sectionId, direction, resurvey, {}});
    index = static_cast<int>(book.lists.size()) - 1;
  }
  book.current = index;
  return index;
}

void ClearLists() {
  book.lists.clear();
  book.current = -1;
}

// The static empty vector lets a missing list be returned by reference. A reference to real
// records holds only until the lists change.
const std::vector<JdnSokDat>& ListRecords(int sectionId, int direction, int resurvey) {
  static const std::vector<JdnSokDat> kNone;
  int index = FindList(sectionId, direction, resurvey);
  return index < 0 ? kNone : book.lists[index].records;
}

// The selection is kept as an index because appending a list may move the others in memory. For
// the same reason, do not keep the returned pointer across such a change.
ObsList* CurrentList() {
  if (book.current < 0 || book.current >= static_cast<int>(book.lists.size())) return nullptr;
  return &book.lists[book.current];
}

JdnSokDat StoredRecord(const JdnSokDat& in) {
  JdnSokDat out = in;
  survey::SetField(out.name, survey::FieldText(in.name));
  // The mode decides which union member holds the remark: 0 for lv, anything else for ts.
  if (in.mode == 0)
    survey::SetField(out.u.lv.remark, survey::FieldText(in.u.lv.remark));
  else
    survey::SetField(out.u.ts.remark, survey::FieldText(in.u.ts.remark));
  return out;
}

JdnSeika StoredResult(const JdnSeika& in) {
  JdnSeika out = in;
  survey::SetField(out.name, survey::FieldText(in.name));
  survey::SetField(out.remark, survey::FieldText(in.remark));
  return out;
}

void FillDefaults(JdnCalJkn& out) {
  const JdnRule rule = DefaultRule();
  for (JdnRule* r : {&out.stakeRule, &out.heightRule, &out.groundRule, &out.distanceRule, &out.readingRule}) {
    r->digits = rule.digits;
    r->method = rule.method;
  }
  out.angleKind = 1;
  out.distributeKind = 1;
}

void FillDefaults(JdnSokInf& out) {
  survey::SetField(out.routeName, "");
  out.j03Number1 = JDN_UNSET;
  out.j03Number2 = JDN_UNSET;
  out.j03Value = kUnset;
  survey::SetField(out.j01Text3, "");
  out.temperature = kUnset;
  out.j02Number1 = JDN_UNSET;
  out.j02Number2 = 2;
  survey::SetField(out.weather, "");
  survey::SetField(out.wind, "");
  survey::SetField(out.j01Text1, "");
  survey::SetField(out.j01Text2, "");
  out.year = JDN_UNSET;
  out.month = JDN_UNSET;
  out.day = JDN_UNSET;
}

// Writes only the union member that fits the mode. Any non-zero mode is stored as 1, so a call
// with 5 gives a ts record with mode 1.
void FillDefaults(int mode, JdnSokDat& out) {
  out.kind = 0;
  survey::SetField(out.name, "");
  out.distance = kUnset;
  if (mode == 0) {
    out.mode = 0;
    out.u.lv.reading = kUnset;
    out.u.lv.stakeIsDiff = 1;
    out.u.lv.stake = kUnset;
    survey::SetField(out.u.lv.remark, "");
    out.u.lv.mainPoint = 0;
  } else {
    out.mode = 1;
    out.u.ts.targetHeight = kUnset;
    out.u.ts.hAngle = kUnset;
    out.u.ts.vAngle1 = kUnset;
    out.u.ts.vAngle2 = kUnset;
    out.u.ts.slopeDistance = kUnset;
    out.u.ts.stake = kUnset;
    survey::SetField(out.u.ts.remark, "");
    out.u.ts.mainPoint = 0;
  }
}

void FillDefaults(JdnSeika& out) {
  survey::SetField(out.name, "");
  out.cumDistance = kUnset;
  out.groundHeight = kUnset;
  out.height = kUnset;
  survey::SetField(out.remark, "");
  out.isPlus = 0;
  out.mainPoint = 0;
}

// Superseded runs and empty lists count too, since only the direction is looked at.
bool HasBothDirections(int sectionId) {
  bool outward = false, back = false;
  for (const ObsList& l : book.lists) {
    if (l.sectionId != sectionId) continue;
    if (l.direction == 1) outward = true;
    if (l.direction == 0) back = true;
  }
  return outward && back;
}

bool HasResurveyList(int sectionId, int direction) {
  for (const ObsList& l : book.lists)
    if (l.sectionId == sectionId && l.direction == direction && l.resurvey != 0) return true;
  return false;
}

void MarkResurvey(int sectionId, int direction) {
  for (ObsList& l : book.lists)
    if (l.sectionId == sectionId && l.direction == direction) l.resurvey = 1;
}

namespace {
void AppendMerged(std::vector<JdnSokDat>& merged, const std::vector<JdnSokDat>& records) {
  merged.insert(merged.end(), records.begin(), records.end());
}

// Inside a merged run a start bench mark becomes a turning point and an end
// bench mark an off-route point, both without a distance.
void DemoteInnerEnds(std::vector<JdnSokDat>& merged) {
  // Only the first record may stay a start and only the last an end. For two joined sections with
  // kinds start, end, start, end, the second becomes off-route and the third turning.
  for (std::size_t i = 0; i < merged.size(); ++i) {
    JdnSokDat& r = merged[i];
    if (r.kind == JDN_KIND_START_BM && i != 0) {
      r.kind = JDN_KIND_TURNING;
      r.distance = kUnset;
    } else if (r.kind == JDN_KIND_END_BM && i + 1 != merged.size()) {
      r.kind = JDN_KIND_OFF_ROUTE;
      r.distance = kUnset;
    }
  }
}
}  // namespace

// Only lists with resurvey 0 are merged; superseded ones disappear when the lists are replaced.
bool MergeSections() {
  if (book.sections.empty()) return false;
  std::vector<JdnSokDat> outward, back;
  for (const Section& s : book.sections) AppendMerged(outward, ListRecords(s.id, 1, 0));
  // The return run walks the route backwards, so sections 1, 2, 3 contribute their return records
  // in the order 3, 2, 1.
  for (auto it = book.sections.rbegin(); it != book.sections.rend(); ++it)
    AppendMerged(back, ListRecords(it->id, 0, 0));
  DemoteInnerEnds(outward);
  DemoteInnerEnds(back);

  const std::string start = book.sections.front().start;
  const std::string end = book.sections.back().end;
  // Stays 2 when either outer end has no name. A route from A to A becomes 1, and one from A to C
  // becomes 0.
  int kind = 2;
  if (!start.empty() && !end.empty()) kind = start == end ? 1 : 0;

  // Everything is made before the stores change, so a throw changes nothing.
  std::vector<Section> sections{{1, kind, start, end}};
  std::vector<ObsList> lists;
  lists.reserve(2);
  lists.push_back({1, 1, 0, std::move(outward)});
  lists.push_back({1, 0, 0, std::move(back)});
  // From here on there are only moves and plain assignments, which cannot throw. The old selection
  // would index the replaced lists, so it is dropped and a list must be opened again.
  book.sections = std::move(sections);
  book.nextSectionId = 2;
  book.lists = std::move(lists);
  book.current = -1;
  return true;
}

// Remembers sizes rather than contents, so it can undo only additions at the end of the stores,
// not edits or removals.
Appended::Appended()
    : benchMarks_(book.benchMarks.size()),
      sections_(book.sections.size()),
      lists_(book.lists.size()),
      nextSectionId_(book.nextSectionId),
      current_(book.current) {}

Appended::~Appended() {
  if (keep_) return;
  // The index entry goes first, because its key is read from the mark that is then popped.
  while (book.benchMarks.size() > benchMarks_) {
    book.benchMarkIndex.erase(book.benchMarks.back().name);
    book.benchMarks.pop_back();
  }
  while (book.sections.size() > sections_) book.sections.pop_back();
  while (book.lists.size() > lists_) book.lists.pop_back();
  book.nextSectionId = nextSectionId_;
  book.current = current_;
}

}  // namespace colvane
