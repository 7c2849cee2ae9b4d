// The result-name tables of electronic delivery: the survey kinds, the result
// categories, three code tables and, for a survey kind under the current
// result category, a three-level hierarchy of result names with their codes.
//
// A CNameDB loads every table from the host's folder database (Carvik) of the
// folder the host's settings name (KORVAPATH_DELIVERY) when it is
// constructed, and answers every lookup from its copies. Afterwards only the
// current kind (with its copy of the kind's default table), the database
// name with the category and code tables (reloaded when a kind lands in
// another division's database) and the category selector change.
//
// Rules every lookup keeps:
//  - Indexes are 16-bit; a lookup gives 1 and writes its out argument, or 0
//    with the argument as it was (an index not below its table's size, a
//    table the folder database did not fill). Counts above 65535 read
//    65535.
//  - Names and codes compare without case (cp932::CompareNoCase); database
//    names byte for byte.
//  - The level lookups (GetCount, GetString, GetCode) first select their kind
//    (_SetDefSvy with force false), then answer 0 unless the kind is below
//    the number of kinds and the selector below the number of categories.
//    Their lists are filtered afresh from the current default table for
//    every call: the first level by the kind's code K and the category's
//    code S, the second under a first-level name, the third under a
//    second-level name.
//  - GetSokIdx and GetSekaIdx give 0 for the first entry and for a name that
//    is not there.
// No member throws or shows a message.
#pragma once

#include <memory>

#include "Carvik/carvik.h"
#include "mfc/collections.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

struct NameDbRowKeys;

class SUITE_EXPORT CNameDB {
 public:
  // Opens the folder database and loads every table; a table that cannot be
  // loaded (no database, no memory) stays empty.
  CNameDB();
  ~CNameDB();
  CNameDB(const CNameDB&) = delete;
  CNameDB& operator=(const CNameDB&) = delete;

  // Survey kinds.
  WORD GetSokCnt();
  int GetSokString(WORD index, CString& name);
  int GetSokCode(WORD index, CString& code);
  WORD GetSokIdx(CString name);

  // The result-category selector: set unchecked, always 1.
  int SetSeKbn(WORD category);
  WORD GetSeKbn();

  // Result categories.
  WORD GetSekaCnt();
  int GetSekaString(WORD index, CString& name);
  int GetSekaCode(WORD index, CString& code);
  WORD GetSekaIdx(CString name);

  // Code table 1; code table 2 for selector 0 or 1, code table 3 for any
  // other. GetCode2Code takes the index first, GetCode2String the selector.
  WORD GetCode1Cnt();
  int GetCode1String(WORD index, CString& name);
  int GetCode1Code(WORD index, CString& code);
  WORD GetCode2Cnt(WORD selector);
  int GetCode2String(WORD selector, WORD index, CString& name);
  int GetCode2Code(WORD index, WORD selector, CString& code);

  // First level of `kind`.
  WORD GetCount(WORD kind);
  int GetString(WORD kind, WORD index, CString& name);
  int GetCode(WORD kind, WORD index, CString& code);
  // Second level under first-level entry `first`.
  WORD GetCount(WORD kind, WORD first);
  int GetString(WORD kind, WORD first, WORD index, CString& name);
  int GetCode(WORD kind, WORD first, WORD index, CString& code);
  // Third level under second-level entry `second`: the code and the entry's
  // second text.
  WORD GetCount(WORD kind, WORD first, WORD second);
  int GetString(WORD kind, WORD first, WORD second, WORD index, CString& name);
  int GetCode(WORD kind, WORD first, WORD second, WORD index, CString& code, CString& text);

 protected:
  // Makes `kind` the current kind: nothing when it is the current one and
  // force is false, or when it is not below the number of kinds. Otherwise
  // its default table (when its name is one of the seven kinds) becomes the
  // current one, and when its division's database has another name, the
  // category and code tables are reloaded from that division.
  void _SetDefSvy(WORD kind, bool force);
  // Fills `out` with the entries that the rows of the current default table
  // matching the keys give (one key: categories; two: first level; three:
  // second level; four: third level), compacted by code.
  void _SetDefArrayTbl(CString key1, CalsinfoArray& out);
  void _SetDefArrayTbl(CString key1, CString key2, CalsinfoArray& out);
  void _SetDefArrayTbl(CString key1, CString key2, CString key3, CalsinfoArray& out);
  void _SetDefArrayTbl(CString key1, CString key2, CString key3, CString key4, CalsinfoArray& out);
  // Drops the entries without a code and every entry whose key (its code,
  // or its name when byCode is false) an earlier entry has; the first of
  // each key stays, in order.
  void CompactTbl(CalsinfoArray& table, bool byCode);
  // Replaces `target` by a copy of `source` (the same array: unchanged).
  // The level lookups read the rows of m_DefTbl as this or a change of its
  // size last left them: a class that changes rows of m_DefTbl in place
  // copies the table in with CopySvyArray.
  void CopyInfoArray(CalsinfoArray& source, CalsinfoArray& target);
  void CopySvyArray(CalsinfoSvyArray& source, CalsinfoSvyArray& target);

  CarvikEx* m_pCarvik = nullptr;  // owned; NULL when it could not be made
  CalsinfoArray m_SokTbl;         // survey kinds
  CalsinfoArray m_SekaTbl;        // result categories ("InfoTbl2")
  CalsinfoArray m_Code1Tbl;       // "InfoTblCode1"
  CalsinfoArray m_Code2Tbl;       // "InfoTblCode2"
  CalsinfoArray m_Code3Tbl;       // "InfoTblCode3"
  CalsinfoSvyArray m_DefTbl;      // the current kind's default table
  // The default tables of the seven kinds, in the order of the kind list
  // ("基準点測量", "水準測量", "地形測量", "路線測量", "河川測量", "用地測量",
  // "地籍調査").
  CalsinfoSvyArray m_DefSvyTbl[7];
  CString m_strDbName;  // the name of the current division's database
  WORD m_nSok = 0;      // the current kind
  WORD m_nSeKbn = 0;    // the result-category selector

 private:
  // The keys of m_DefTbl's rows as short hashes, read by the level lookups
  // in place of the large rows; made again after CopySvyArray filled
  // m_DefTbl or when its rows moved. NULL until needed or without memory
  // (the lookups then read the rows).
  std::unique_ptr<NameDbRowKeys> m_pRowKeys;
};
