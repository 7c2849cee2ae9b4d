/*
 * Serves folder databases from memory and notes the calls made on them. Text goes line by line
 * through ParseLine into a FolderData, or a test supplies one ready-made; Create takes either,
 * builds one Carvik per division and keeps both in an Open. The getters then look names up by
 * upper-cased key and copy the rows out, so they find something only after a successful Create.
 * Filled folders, the call list and the failure countdown sit in one process-wide State shared by
 * all CarvikEx objects.
 */
#include "Carvik/carvik.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Carvik/testing.h"
#include "win/cp932.h"
#include "win/files.h"

namespace {

struct State {
  std::map<std::string, carvik::FolderData> filled;  // by folder, as given
  std::vector<std::string> calls;
  // Counts down the Create calls up to and including the one that fails; 0 means no failure is
  // pending.
  int failCreate = 0;
};

// The state is allocated once and not freed, so a CarvikEx destroyed during program exit can still
// record its destructor call.
State& S() {
  static auto* state = new State;
  return *state;
}

// Exceptions are swallowed and the entry is lost, because the destructor records too and an
// exception leaving it would end the program. With an empty `a` and a filled `b` the line holds
// two blanks, which shows that the first argument was empty.
void Record(std::string_view call, std::string_view a = {}, std::string_view b = {}) {
  try {
    std::string line(call);
    if (!a.empty() || !b.empty()) line.append(" ").append(a);
    if (!b.empty()) line.append(" ").append(b);
    S().calls.push_back(std::move(line));
  } catch (...) {
  }
}

std::string Key(std::string_view name) { return cp932::ToUpper(name); }

// The NUL keeps pairs apart that would otherwise join to the same text: "ab" with "c" and "a" with
// "bc" would both give "ABC".
std::string InfoKey(std::string_view division, std::string_view table) {
  std::string key = Key(division);
  key.push_back('\0');
  key.append(Key(table));
  return key;
}

// The trail byte check is needed because the second byte of a CP932 character can equal '\', and
// cutting it would break the name. "C:\Cals\" becomes "C:\Cals"; case is kept, so "C:\cals" is
// another folder.
std::string FolderKey(const char* folder) {
  std::string key = folder != nullptr ? folder : "";
  while (!key.empty() && (key.back() == '\\' || key.back() == '/') && !cp932::IsTrailByteAt(key, key.size() - 1)) {
    key.pop_back();
  }
  return key;
}

// The fields of one line, split at every comma.
std::vector<std::string_view> SplitFields(std::string_view line) {
  // The views point into `line` and live only as long as its text. There is at least one field,
  // even for an empty line, and "a," gives "a" and an empty one.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

bool ParseValue(std::string_view text, DWORD* out) {
  // Ten digits are enough for 4294967295, and ten nines still fit 64 bits, so the sum below cannot
  // overflow. Longer texts fail even when they are only leading zeros.
  if (text.size() > 10) return false;
  unsigned long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned long long>(c - '0');
  }
  if (v > 0xFFFFFFFFull) return false;
  *out = static_cast<DWORD>(v);
  return true;
}

// One record's fields: those of the line after its kind, padded with empty
// ones to `count`; false when the line has more.
bool RecordFields(const std::vector<std::string_view>& line, std::size_t count, std::vector<std::string_view>* out) {
  // The subtraction is unsigned and relies on `line` holding at least the kind, which SplitFields
  // ensures. "DEF,t" with a count of 2 passes and yields "t" and an empty field.
  if (line.size() - 1 > count) return false;
  out->assign(line.begin() + 1, line.end());
  out->resize(count);
  return true;
}

// Expects six fields. The value is checked before anything is assigned, so a bad one leaves `out`
// untouched.
bool ParseInfo(const std::vector<std::string_view>& f, Calsinfo* out) {
  DWORD value = 0;
  if (!ParseValue(f[5], &value)) return false;
  out->name = CString(f[0]);
  out->code = CString(f[1]);
  out->text3 = CString(f[2]);
  out->text4 = CString(f[3]);
  out->text5 = CString(f[4]);
  out->value = value;
  return true;
}

bool ParseSvy(const std::vector<std::string_view>& f, CalsinfoSvy* out) {
  DWORD v1 = 0;
  DWORD v2 = 0;
  // Expects 13 fields: value1 at 0, the eleven texts at 1 to 11 and value2 at 12.
  if (!ParseValue(f[0], &v1) || !ParseValue(f[12], &v2)) return false;
  CString* texts[] = {&out->t1, &out->t2, &out->t3, &out->t4, &out->t5, &out->t6,
                      &out->t7, &out->t8, &out->t9, &out->t10, &out->t11};
  for (std::size_t i = 0; i < 11; ++i) *texts[i] = CString(f[i + 1]);
  out->value1 = v1;
  out->value2 = v2;
  return true;
}

void ParseLine(std::string_view line, carvik::FolderData& data) {
  if (line.empty() || line.front() == '#') return;
  std::vector<std::string_view> fields = SplitFields(line);
  std::vector<std::string_view> f;
  std::string_view kind = fields[0];
  if (kind == "KIND") {
    Calsinfo entry;
    // RecordFields must run first, since ParseInfo indexes `f` without checking its size.
    if (RecordFields(fields, 6, &f) && ParseInfo(f, &entry)) data.AddKind(entry);
  } else if (kind == "DIV") {
    if (RecordFields(fields, 2, &f) && !f[0].empty()) {
      // A view has no terminating NUL, so the names are copied to strings that last until the call
      // returns.
      data.AddDivision(std::string(f[0]).c_str(), std::string(f[1]).c_str());
    }
  } else if (kind == "INFO") {
    std::vector<std::string_view> entryFields;
    Calsinfo entry;
    if (RecordFields(fields, 8, &f) && !f[0].empty() && !f[1].empty()) {
      // Dropping division and table from the eight fields leaves the six that ParseInfo reads.
      entryFields.assign(f.begin() + 2, f.end());
      if (ParseInfo(entryFields, &entry)) data.AddInfo(std::string(f[0]).c_str(), std::string(f[1]).c_str(), entry);
    }
  } else if (kind == "DEF") {
    if (RecordFields(fields, 2, &f) && !f[0].empty() && !f[1].empty()) {
      data.AddDef(std::string(f[0]).c_str(), std::string(f[1]).c_str());
    }
  } else if (kind == "SVY") {
    std::vector<std::string_view> rowFields;
    CalsinfoSvy row;
    if (RecordFields(fields, 14, &f) && !f[0].empty()) {
      // Without the table name, 13 of the 14 fields remain for ParseSvy.
      rowFields.assign(f.begin() + 1, f.end());
      if (ParseSvy(rowFields, &row)) data.AddSvy(std::string(f[0]).c_str(), row);
    }
  }
}

template <class T>
void Replace(CArray<T, T>& out, const std::vector<T>& rows) {
  // The rows are gathered apart first, so a failure while copying them leaves `out` as it was.
  CArray<T, T> fresh;
  for (const T& row : rows) fresh.Add(row);
  out.RemoveAll();
  out.Append(fresh);
}

}  // namespace

// Both maps use the same division keys. Carvik objects are held by pointer, so the addresses
// handed out stay good until this struct is destroyed.
struct CarvikEx::Open {
  carvik::FolderData data;
  std::map<std::string, std::unique_ptr<Carvik>> databases;  // by the division's key
};

Carvik::Carvik(const CString& dbName) : m_strDbName(dbName) {}
Carvik::~Carvik() = default;

CString Carvik::GetDbName() {
  Record("GetDbName", m_strDbName.View());
  return m_strDbName;
}

CarvikEx::CarvikEx() = default;

CarvikEx::~CarvikEx() { Record("~CarvikEx"); }

bool CarvikEx::CompactDatabase(const char* folder) {
  Record("CompactDatabase", folder != nullptr ? folder : "");
  return folder != nullptr && win::DirectoryExists(folder);
}

bool CarvikEx::Create(const char* folder) {
  Record("Create", folder != nullptr ? folder : "");
  // Closing comes before any check, so a failed Create also leaves nothing open and ends the
  // Carvik pointers given out earlier.
  m_pOpen.reset();
  State& s = S();
  // After FailCreateAt(2) the first call lowers the count to 1 and goes on, the second reaches 0
  // and fails, and later ones skip the test. Calls with a null or empty folder count as well.
  if (s.failCreate > 0 && --s.failCreate == 0) return false;
  if (folder == nullptr || *folder == '\0') return false;
  try {
    auto open = std::make_unique<Open>();
    auto filled = s.filled.find(FolderKey(folder));
    if (filled != s.filled.end()) {
      // This is a copy: refilling or resetting folders later does not change a database already
      // open.
      open->data = filled->second;
    } else {
      std::string text;
      if (!win::ReadFileBytes(FolderKey(folder) + "\\CarvikDb.txt", kMaxFileSize, &text)) return false;
      open->data = carvik::ParseDatabase(text);
    }
    for (const auto& [key, division] : open->data.divisions) {
      // The constructor is private and open to CarvikEx as a friend, which std::make_unique is
      // not.
      open->databases.emplace(key, std::unique_ptr<Carvik>(new Carvik(division.dbName)));
    }
    // Set only once complete, so an exception on the way cannot leave a half-built database open.
    m_pOpen = std::move(open);
    return true;
  } catch (...) {
    m_pOpen.reset();
    return false;
  }
}

void CarvikEx::GetDefKbnTbl(CalsinfoArray& out) {
  Record("GetDefKbnTbl");
  try {
    // Unlike the name lookups, this empties `out` when nothing is open.
    Replace(out, m_pOpen != nullptr ? m_pOpen->data.kinds : std::vector<Calsinfo>());
  } catch (...) {
  }
}

CString CarvikEx::GetKbnName(CString table) {
  Record("GetKbnName", table.View());
  try {
    if (m_pOpen == nullptr) return CString();
    auto it = m_pOpen->data.svyTables.find(Key(table.View()));
    // A table known only from SVY lines is found here but has an empty division.
    return it != m_pOpen->data.svyTables.end() ? it->second.division : CString();
  } catch (...) {
    return CString();
  }
}

Carvik* CarvikEx::GetDbByKbnName(CString division) {
  Record("GetDbByKbnName", division.View());
  try {
    if (m_pOpen == nullptr) return nullptr;
    auto it = m_pOpen->databases.find(Key(division.View()));
    return it != m_pOpen->databases.end() ? it->second.get() : nullptr;
  } catch (...) {
    return nullptr;
  }
}

int CarvikEx::GetDefTbl(CString division, CString table, CalsinfoArray& out) {
  Record("GetDefTbl", division.View(), table.View());
  try {
    if (m_pOpen == nullptr) return 0;
    auto it = m_pOpen->data.infoTables.find(InfoKey(division.View(), table.View()));
    if (it == m_pOpen->data.infoTables.end()) return 0;
    Replace(out, it->second.rows);
    return 1;
  } catch (...) {
    return 0;
  }
}

int CarvikEx::GetDefTblSvy(CString table, CalsinfoSvyArray& out) {
  Record("GetDefTblSvy", table.View());
  try {
    if (m_pOpen == nullptr) return 0;
    auto it = m_pOpen->data.svyTables.find(Key(table.View()));
    if (it == m_pOpen->data.svyTables.end()) return 0;
    // A table named only by a DEF line has no rows, so `out` becomes empty and the result is still
    // 1.
    Replace(out, it->second.rows);
    return 1;
  } catch (...) {
    return 0;
  }
}

namespace carvik {

void FolderData::AddKind(const Calsinfo& entry) { kinds.push_back(entry); }

void FolderData::AddDivision(const char* division, const char* dbName) {
  Division& d = divisions[Key(division != nullptr ? division : "")];
  d.name = division;
  d.dbName = dbName;
}

void FolderData::AddInfo(const char* division, const char* table, const Calsinfo& entry) {
  std::string_view div = division != nullptr ? division : "";
  std::string_view tbl = table != nullptr ? table : "";
  InfoTable& t = infoTables[InfoKey(div, tbl)];
  // No rows means the table was just created; the spelling of its first entry is then kept for
  // later ones.
  if (t.rows.empty()) {
    t.division = CString(div);
    t.table = CString(tbl);
  }
  t.rows.push_back(entry);
}

// AddDef and AddSvy can come in either order, as whichever is first creates the table and sets its
// spelling. A later AddDef moves the table to another division.
void FolderData::AddDef(const char* table, const char* division) {
  std::string_view tbl = table != nullptr ? table : "";
  SvyTable& t = svyTables[Key(tbl)];
  if (t.table.IsEmpty()) t.table = CString(tbl);
  t.division = division;
}

void FolderData::AddSvy(const char* table, const CalsinfoSvy& row) {
  std::string_view tbl = table != nullptr ? table : "";
  SvyTable& t = svyTables[Key(tbl)];
  if (t.table.IsEmpty()) t.table = CString(tbl);
  t.rows.push_back(row);
}

FolderData ParseDatabase(std::string_view text) {
  FolderData data;
  std::size_t pos = 0;
  std::string_view line;
  while (win::NextTextLine(text, &pos, &line)) ParseLine(line, data);
  return data;
}

// Data filled earlier under the same key is replaced as a whole, not merged.
void FillFolder(const char* folder, FolderData data) { S().filled[FolderKey(folder)] = std::move(data); }
void ResetFolders() { S().filled.clear(); }
void FailCreateAt(int nth) { S().failCreate = nth > 0 ? nth : 0; }
std::vector<std::string> Calls() { return S().calls; }
void ResetCalls() { S().calls.clear(); }

}  // namespace carvik
