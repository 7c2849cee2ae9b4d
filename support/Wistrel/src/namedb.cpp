#include "Wistrel/namedb.h"

#include <algorithm>
#include <string>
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

// The code of a first- or second-level entry loses every '*' and blank
// (0x20), that of a third-level entry and its text only the blanks. Neither
// byte is ever the trail byte of a character.
CString WithoutStarsAndBlanks(CString text) {
  text.Remove('*');
  text.Remove(' ');
  return text;
}

CString WithoutBlanks(CString text) {
  text.Remove(' ');
  return text;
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

// The filtered list of one to four keys (see CNameDB::_SetDefArrayTbl) into
// `out`, compacted by code. On failure `out` is empty.
void FilterRows(const CalsinfoSvyArray& rows, const CString* keys, int count, CalsinfoArray& out) {
  out.RemoveAll();
  try {
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
      const CalsinfoSvy& r = rows[i];
      if (!SameText(r.t2, keys[0])) continue;
      if (count >= 2 && !SameText(r.t4, keys[1])) continue;
      if (count >= 3 && !SameText(r.t5, keys[2])) continue;
      if (count >= 4 && !SameText(r.t6, keys[3])) continue;
      Calsinfo e;
      switch (count) {
        case 1:
          e.name = r.t3;
          e.code = r.t4;
          break;
        case 2:
          e.name = r.t5;
          e.code = WithoutStarsAndBlanks(r.t7);
          break;
        case 3:
          e.name = r.t6;
          e.code = WithoutStarsAndBlanks(r.t7);
          break;
        default:
          e.name = r.t8;
          e.code = WithoutBlanks(r.t9);
          e.text3 = WithoutBlanks(r.t10);
          break;
      }
      out.Add(e);
    }
    Compact(out, true);
  } catch (...) {
    out.RemoveAll();
  }
}

// The list of level `depth` (1 to 3) of `kind` under the current category
// `category`, below first-level entry `first` and second-level entry
// `second`, into `out`: false when the kind or the category does not exist
// or a list on the way does not.
bool LevelList(const CalsinfoArray& kinds, const CalsinfoArray& categories, const CalsinfoSvyArray& rows, WORD kind,
               WORD category, int depth, WORD first, WORD second, CalsinfoArray& out) {
  if (kind >= kinds.GetSize() || category >= categories.GetSize()) return false;
  CString keys[4] = {kinds[kind].code, categories[category].code};
  FilterRows(rows, keys, 2, out);
  if (depth == 1) return true;
  if (first >= out.GetSize()) return false;
  keys[2] = out[first].name;
  FilterRows(rows, keys, 3, out);
  if (depth == 2) return true;
  if (second >= out.GetSize()) return false;
  keys[3] = out[second].name;
  FilterRows(rows, keys, 4, out);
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
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 1, 0, 0, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 1, 0, 0, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD index, CString& code) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 1, 0, 0, list)) return 0;
    return EntryField(list, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCount(WORD kind, WORD first) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 2, first, 0, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD first, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 2, first, 0, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD first, WORD index, CString& code) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 2, first, 0, list)) return 0;
    return EntryField(list, index, &Calsinfo::code, code);
  } catch (...) {
    return 0;
  }
}

WORD CNameDB::GetCount(WORD kind, WORD first, WORD second) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 3, first, second, list)) return 0;
    return Count16(list.GetSize());
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetString(WORD kind, WORD first, WORD second, WORD index, CString& name) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 3, first, second, list)) return 0;
    return EntryField(list, index, &Calsinfo::name, name);
  } catch (...) {
    return 0;
  }
}

int CNameDB::GetCode(WORD kind, WORD first, WORD second, WORD index, CString& code, CString& text) {
  try {
    _SetDefSvy(kind, false);
    CalsinfoArray list;
    if (!LevelList(m_SokTbl, m_SekaTbl, m_DefTbl, kind, m_nSeKbn, 3, first, second, list) ||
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
  try {
    target.Copy(source);
  } catch (...) {
    target.RemoveAll();
  }
}
