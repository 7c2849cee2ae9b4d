// The host's electronic-delivery folder database: the database kept in one
// folder (CarvikEx), its kind-division databases (Carvik) and the records of
// its tables (Calsinfo, CalsinfoSvy).
//
// What a folder holds: a kind table, kind divisions (each a database with a
// name), name/code tables that belong to a division, and default tables
// (the survey kinds' tables of result names), each filed under the division
// that holds it. Names of tables and divisions compare without case
// (cp932::CompareNoCase).
//
// The database of a folder is what a test filled for that folder
// (carvik::FillFolder, Carvik/testing.h) or else the text file "CarvikDb.txt"
// in it: CP932, one record a line (CRLF or LF), fields separated by commas (a
// field holds no comma), the first field the record's kind:
//
//   KIND,name,code,text3,text4,text5,value      an entry of the kind table
//   DIV,division,database name                  a kind division's database
//   INFO,division,table,name,code,text3,text4,text5,value
//                                               an entry of a division's
//                                               name/code table
//   DEF,table,division                          a default table and the
//                                               division that holds it
//   SVY,table,value1,t1,...,t11,value2          a row of a default table
//
//  - Fields left off at the end of a line are empty (values 0); a line with
//    more fields than its record has is skipped.
//  - A value is a decimal number 0 to 4294967295 (empty: 0); a line with any
//    other value is skipped.
//  - DIV, INFO, DEF and SVY lines need their division and table names (not
//    empty); a later DIV line of a division gives its database name anew.
//  - Empty lines, lines starting with '#' and lines of another kind are
//    skipped. A file of more than kMaxFileSize bytes is not read.
// Entries keep the order of their lines.
#pragma once

#include <cstddef>
#include <memory>

#include "mfc/collections.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// An entry of a name/code table.
struct Calsinfo {
  CString name;
  CString code;
  CString text3;
  CString text4;
  CString text5;
  DWORD value = 0;
};

// A row of a default table.
struct CalsinfoSvy {
  DWORD value1 = 0;
  CString t1;
  CString t2;
  CString t3;
  CString t4;
  CString t5;
  CString t6;
  CString t7;
  CString t8;
  CString t9;
  CString t10;
  CString t11;
  DWORD value2 = 0;
};

using CalsinfoArray = CArray<Calsinfo, Calsinfo>;
using CalsinfoSvyArray = CArray<CalsinfoSvy, CalsinfoSvy>;

namespace carvik {
class FolderData;
}

// The database of one kind division. Owned by the folder database that
// handed it out.
class PLATFORM_API Carvik {
 public:
  virtual ~Carvik();
  Carvik(const Carvik&) = delete;
  Carvik& operator=(const Carvik&) = delete;
  // The division database's name.
  virtual CString GetDbName();

 private:
  friend class CarvikEx;
  explicit Carvik(const CString& dbName);
  CString m_strDbName;
};

class PLATFORM_API CarvikEx {
 public:
  static constexpr std::size_t kMaxFileSize = 64u << 20;

  CarvikEx();
  virtual ~CarvikEx();
  CarvikEx(const CarvikEx&) = delete;
  CarvikEx& operator=(const CarvikEx&) = delete;

  // Compacts the database kept in `folder` (nothing to do here): true when
  // the folder exists.
  bool CompactDatabase(const char* folder);
  // Opens the database kept in `folder` in place of the one open: true when
  // it was read; false (nothing open) when the folder holds none or it cannot
  // be read.
  bool Create(const char* folder);

  // Replaces `out` by the kind table.
  void GetDefKbnTbl(CalsinfoArray& out);
  // The division that holds default table `table`; empty when none does.
  CString GetKbnName(CString table);
  // The database of `division`, owned by this object and valid until the
  // next Create; NULL when there is no such division.
  Carvik* GetDbByKbnName(CString division);
  // Replaces `out` by the name/code table `table` of `division`: 1; 0 with
  // `out` as it was when the division holds no such table.
  int GetDefTbl(CString division, CString table, CalsinfoArray& out);
  // Replaces `out` by default table `table`: 1; 0 with `out` as it was when
  // there is no such table.
  int GetDefTblSvy(CString table, CalsinfoSvyArray& out);

 private:
  struct Open;
  std::unique_ptr<Open> m_pOpen;
};
