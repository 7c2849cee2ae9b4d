#include "Wistrel/namedb.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Kovrel/kovrel.h"
#include "win/cp932.h"

namespace {

// The seven survey kinds and their default tables, in the kind list's order
// (the order of CNameDB::m_DefSvyTbl).
struct SurveyKind {
  const char* name;
  const char* table;
};
constexpr SurveyKind kSurveyKinds[7] = {
    {"基準点測量", "Def_基準点測量"}, {"水準測量", "Def_水準測量"}, {"地形測量", "Def_地形測量"},
    {"路線測量", "Def_路線測量"},     {"河川測量", "Def_河川測量"}, {"用地測量", "Def_用地測量"},
    {"地籍調査", "Def_地籍調査"},
};

bool SameText(const CString& a, const CString& b) { return cp932::CompareNoCase(a.View(), b.View()) == 0; }

WORD Count16(INT_PTR size) { return static_cast<WORD>(std::min<INT_PTR>(size, 0xFFFF)); }

// Field `field` of entry `index` of `table` into `out`: 1, or 0 (out
// unchanged) when the index is not below the table's size.
int EntryField(const CalsinfoArray& table, WORD index, CString Calsinfo::*field, CString& out) {
  if (index >= table.GetSize()) return 0;
  out = table[index].*field;
  return 1;
}

WORD FirstIndexOf(const CalsinfoArray& table, const CString& name) {
  for (INT_PTR i = 0; i < table.GetSize() && i <= 0xFFFF; ++i) {
    if (SameText(table[i].name, name)) return static_cast<WORD>(i);
  }
  return 0;
}

const CalsinfoArray& Code2Table(WORD selector, const CalsinfoArray& code2, const CalsinfoArray& code3) {
  return selector == 0 || selector == 1 ? code2 : code3;
}

// Drops entries without code and repeated keys; the first of each key
// stays. Keys are compared as cp932::CompareNoCase does, through their
// upper-case form. On failure (memory) the table is as it was.
void Compact(CalsinfoArray& table, bool byCode) {
  INT_PTR n = table.GetSize();
  std::vector<bool> keep(static_cast<std::size_t>(n), false);
  std::unordered_set<std::string> seen;
  for (INT_PTR i = 0; i < n; ++i) {
    const Calsinfo& e = table[i];
    if (e.code.IsEmpty()) continue;
    keep[static_cast<std::size_t>(i)] = seen.insert(cp932::ToUpper((byCode ? e.code : e.name).View())).second;
  }
  INT_PTR kept = 0;
  for (INT_PTR i = 0; i < n; ++i) {
    if (!keep[static_cast<std::size_t>(i)]) continue;
    if (kept != i) table[kept] = std::move(table[i]);
    ++kept;
  }
  table.SetSize(kept);
}

// `text` without the bytes of `drop` into `out`. The bytes dropped ('*' and
// the blank 0x20) are never the trail byte of a character.
void CopyWithout(const CString& text, std::string_view drop, std::string& out) {
  out.clear();
  for (char c : text.View()) {
    if (drop.find(c) == std::string_view::npos) out.push_back(c);
  }
}

// Texts compare without case; equal texts have equal lengths, since only
// one-byte letters change.
bool Matches(const CString& text, const CString& key) {
  return text.GetLength() == key.GetLength() && (text.View() == key.View() || SameText(text, key));
}

}  // namespace

// The hashes of the upper-case forms of the keys of every row of a default
// table (t2, t4, t5, t6): texts that compare equal without case have equal
// hashes, so a row whose hashes differ from a key's is passed over without
// reading it. A table of 10^5 rows is over 30 MB; its hashes are 1.6 MB.
struct NameDbRowKeys {
  struct Row {
    std::uint32_t t2, t4, t5, t6;
  };
  const CalsinfoSvy* data = nullptr;  // the rows they were made from
  INT_PTR size = 0;
  std::vector<Row> rows;
};

namespace {

std::uint32_t KeyHash(const CString& text) {
  return static_cast<std::uint32_t>(std::hash<std::string>{}(cp932::ToUpper(text.View())));
}

// The hashes of `table`, made again when they are missing or were made from
// other rows; NULL when there is no memory for them.
const NameDbRowKeys* RowKeysOf(std::unique_ptr<NameDbRowKeys>& keys, const CalsinfoSvyArray& table) {
  if (keys && keys->data == table.GetData() && keys->size == table.GetSize()) return keys.get();
  keys.reset();
  try {
    auto made = std::make_unique<NameDbRowKeys>();
    made->data = table.GetData();
    made->size = table.GetSize();
    made->rows.reserve(static_cast<std::size_t>(table.GetSize()));
    for (INT_PTR i = 0; i < table.GetSize(); ++i) {
      const CalsinfoSvy& r = table[i];
      made->rows.push_back({KeyHash(r.t2), KeyHash(r.t4), KeyHash(r.t5), KeyHash(r.t6)});
    }
    keys = std::move(made);
  } catch (...) {
  }
  return keys.get();
}

// False when the hashes of row `i` rule out the keys' hashes `k`.
bool MayMatch(const NameDbRowKeys* keys, INT_PTR i, const std::uint32_t* k, int count) {
  if (keys == nullptr) return true;
  const NameDbRowKeys::Row& h = keys->rows[static_cast<std::size_t>(i)];
  return h.t2 == k[0] && (count < 2 || h.t4 == k[1]) && (count < 3 || h.t5 == k[2]) && (count < 4 || h.t6 == k[3]);
}

// The filtered list of one to four keys (see CNameDB::_SetDefArrayTbl) into
// `out`, compacted by code as it is built: an entry is made only for the
// first row of each code, which gives what compacting the whole list would.
// With a `limit` above 0 the list stops after that many entries (a lookup
// of entry i needs no more than i + 1).
// The codes of the first and second levels lose every '*' and blank, those
// of the third level and their texts only the blanks. On failure `out` is
// empty.
// `rowKeys`, when given, are the hashes of `rows`.
void FilterRows(const CalsinfoSvyArray& rows, const CString* keys, int count, CalsinfoArray& out,
                INT_PTR limit = -1, const NameDbRowKeys* rowKeys = nullptr) {
  out.RemoveAll();
  try {
    std::uint32_t hashes[4] = {};
    if (rowKeys != nullptr) {
      for (int k = 0; k < count; ++k) hashes[k] = KeyHash(keys[k]);
    }
    std::unordered_set<std::string> seen;
    std::string code;
    for (INT_PTR i = 0; i < rows.GetSize() && out.GetSize() != limit; ++i) {
      if (!MayMatch(rowKeys, i, hashes, count)) continue;
      const CalsinfoSvy& r = rows[i];
      if (!Matches(r.t2, keys[0])) continue;
      if (count >= 2 && !Matches(r.t4, keys[1])) continue;
      if (count >= 3 && !Matches(r.t5, keys[2])) continue;
      if (count >= 4 && !Matches(r.t6, keys[3])) continue;
      if (count == 1) {
        code.assign(r.t4.View());
      } else if (count < 4) {
        CopyWithout(r.t7, "* ", code);
      } else {
        CopyWithout(r.t9, " ", code);
      }
      if (code.empty() || !seen.insert(cp932::ToUpper(code)).second) continue;
      Calsinfo e;
      e.name = count == 1 ? r.t3 : count == 2 ? r.t5 : count == 3 ? r.t6 : r.t8;
      e.code = CString(std::string_view(code));
      if (count == 4) {
        CopyWithout(r.t10, " ", code);
        e.text3 = CString(std::string_view(code));
      }
      out.Add(e);
    }
  } catch (...) {
    out.RemoveAll();
  }
}

// The list of level `depth` (1 to 3) of `kind` under the current category
// `category`, below first-level entry `first` and second-level entry
// `second`, into `out`, at most `limit` entries of it when `limit` is above
// 0: false when the kind or the category does not exist or a list on the way
// does not.
bool LevelList(const CalsinfoArray& kinds, const CalsinfoArray& categories, const CalsinfoSvyArray& rows,
               const NameDbRowKeys* rowKeys, WORD kind, WORD category, int depth, WORD first, WORD second,
               INT_PTR limit, CalsinfoArray& out) {
  if (kind >= kinds.GetSize() || category >= categories.GetSize()) return false;
  CString keys[4] = {kinds[kind].code, categories[category].code};
  FilterRows(rows, keys, 2, out, depth == 1 ? limit : first + 1, rowKeys);
  if (depth == 1) return true;
  if (first >= out.GetSize()) return false;
  keys[2] = out[first].name;
  FilterRows(rows, keys, 3, out, depth == 2 ? limit : second + 1, rowKeys);
  if (depth == 2) return true;
  if (second >= out.GetSize()) return false;
  keys[3] = out[second].name;
  FilterRows(rows, keys, 4, out, limit, rowKeys);
  return true;
}

// Reloads the category and code tables from `division`.
void LoadInfoTables(CarvikEx& db, const CString& division, CalsinfoArray& categories, CalsinfoArray& code1,
                    CalsinfoArray& code2, CalsinfoArray& code3) {
  db.GetDefTbl(division, "InfoTbl2", categories);
  db.GetDefTbl(division, "InfoTblCode1", code1);
  db.GetDefTbl(division, "InfoTblCode2", code2);
  db.GetDefTbl(division, "InfoTblCode3", code3);
}

}  // namespace

CNameDB::CNameDB() {
  try {
    CString folder = Kovrel().GetKorvaPath(KORVAPATH_DELIVERY);
    m_pCarvik = new CarvikEx;
    m_pCarvik->CompactDatabase(folder);
    m_pCarvik->Create(folder);
    m_pCarvik->GetDefKbnTbl(m_SokTbl);
    CString division = m_pCarvik->GetKbnName(kSurveyKinds[0].table);
    if (Carvik* db = m_pCarvik->GetDbByKbnName(division)) m_strDbName = db->GetDbName();
    LoadInfoTables(*m_pCarvik, division, m_SekaTbl, m_Code1Tbl, m_Code2Tbl, m_Code3Tbl);
    for (int i = 0; i < 7; ++i) m_pCarvik->GetDefTblSvy(kSurveyKinds[i].table, m_DefSvyTbl[i]);
    m_DefTbl.RemoveAll();
    _SetDefSvy(0, true);
  } catch (...) {
    // No memory: every table empty, so every lookup answers 0.
    for (CalsinfoArray* t : {&m_SokTbl, &m_SekaTbl, &m_Code1Tbl, &m_Code2Tbl, &m_Code3Tbl}) t->RemoveAll();
    m_DefTbl.RemoveAll();
    for (CalsinfoSvyArray& t : m_DefSvyTbl) t.RemoveAll();
    m_strDbName.Empty();
    m_nSok = 0;
  }
}

CNameDB::~CNameDB() { delete m_pCarvik; }

WORD CNameDB::GetSokCnt() { return Count16(m_SokTbl.GetSize()); }

int CNameDB::GetSokString(WORD index, CString& name) {
  try {
    return EntryField(m_SokTbl, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetSokCode(WORD index, CString& code) {
  try {
    return EntryField(m_SokTbl, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetSokIdx(CString name) { return FirstIndexOf(m_SokTbl, name); }

int CNameDB::SetSeKbn(WORD category) {
  m_nSeKbn = category;
  return 1;
}

WORD CNameDB::GetSeKbn() { return m_nSeKbn; }

WORD CNameDB::GetSekaCnt() { return Count16(m_SekaTbl.GetSize()); }

int CNameDB::GetSekaString(WORD index, CString& name) {
  try {
    return EntryField(m_SekaTbl, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetSekaCode(WORD index, CString& code) {
  try {
    return EntryField(m_SekaTbl, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetSekaIdx(CString name) { return FirstIndexOf(m_SekaTbl, name); }

WORD CNameDB::GetCode1Cnt() { return Count16(m_Code1Tbl.GetSize()); }

int CNameDB::GetCode1String(WORD index, CString& name) {
  try {
    return EntryField(m_Code1Tbl, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode1Code(WORD index, CString& code) {
  try {
    return EntryField(m_Code1Tbl, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCode2Cnt(WORD selector) { return Count16(Code2Table(selector, m_Code2Tbl, m_Code3Tbl).GetSize()); }

int CNameDB::GetCode2String(WORD selector, WORD index, CString& name) {
  try {
    return EntryField(Code2Table(selector, m_Code2Tbl, m_Code3Tbl), index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode2Code(WORD index, WORD selector, CString& code) {
  try {
    return EntryField(Code2Table(selector, m_Code2Tbl, m_Code3Tbl), index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCount(WORD kind) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 1, 0, 0, -1, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 1, 0, 0, index + 1, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD index, CString& code) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 1, 0, 0, index + 1, list)) return 0;
    return EntryField(list, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCount(WORD kind, WORD first) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 2, first, 0, -1, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD first, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 2, first, 0, index + 1, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD first, WORD index, CString& code) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 2, first, 0, index + 1, list)) return 0;
    return EntryField(list, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCount(WORD kind, WORD first, WORD second) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 3, first, second, -1, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD first, WORD second, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 3, first, second, index + 1, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD first, WORD second, WORD index, CString& code, CString& text) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, RowKeysOf(m_pRowKeys, m_DefTbl), kind, m_nSeKbn, 3, first, second, index + 1, list) ||
        index >= list.GetSize()) {
      return 0;
    }
    CString entryText = list[index].text3;
    code = list[index].code;
    text = std::move(entryText);
    return 1;
  } catch (...) {
    return 0;
  }
}

void CNameDB::_SetDefSvy(WORD kind, bool force) {
  try {
    if (kind == m_nSok && !force) return;
    if (kind >= m_SokTbl.GetSize() || m_pCarvik == nullptr) return;
    m_nSok = kind;
    CString name = m_SokTbl[kind].name;
    CString division;
    for (int i = 0; i < 7; ++i) {
      if (SameText(name, kSurveyKinds[i].name)) {
        CopySvyArray(m_DefSvyTbl[i], m_DefTbl);
        division = m_pCarvik->GetKbnName(kSurveyKinds[i].table);
        break;
      }
    }
    Carvik* db = m_pCarvik->GetDbByKbnName(division);
    if (db == nullptr) return;
    CString dbName = db->GetDbName();
    if (dbName.View() != m_strDbName.View()) {  // byte for byte
      m_strDbName = dbName;
      LoadInfoTables(*m_pCarvik, division, m_SekaTbl, m_Code1Tbl, m_Code2Tbl, m_Code3Tbl);
    }
  } catch (...) {
  }
}

void CNameDB::_SetDefArrayTbl(CString key1, CalsinfoArray& out) {
  CString keys[1] = {key1};
  FilterRows(m_DefTbl, keys, 1, out);
}

void CNameDB::_SetDefArrayTbl(CString key1, CString key2, CalsinfoArray& out) {
  CString keys[2] = {key1, key2};
  FilterRows(m_DefTbl, keys, 2, out);
}

void CNameDB::_SetDefArrayTbl(CString key1, CString key2, CString key3, CalsinfoArray& out) {
  CString keys[3] = {key1, key2, key3};
  FilterRows(m_DefTbl, keys, 3, out);
}

void CNameDB::_SetDefArrayTbl(CString key1, CString key2, CString key3, CString key4, CalsinfoArray& out) {
  CString keys[4] = {key1, key2, key3, key4};
  FilterRows(m_DefTbl, keys, 4, out);
}

void CNameDB::CompactTbl(CalsinfoArray& table, bool byCode) {
  try {
    Compact(table, byCode);
  } catch (...) {
  }
}

void CNameDB::CopyInfoArray(CalsinfoArray& source, CalsinfoArray& target) {
  try {
    target.Copy(source);
  } catch (...) {
    target.RemoveAll();
  }
}

void CNameDB::CopySvyArray(CalsinfoSvyArray& source, CalsinfoSvyArray& target) {
  if (&target == &m_DefTbl) m_pRowKeys.reset();
  try {
    target.Copy(source);
  } catch (...) {
    target.RemoveAll();
  }
}
