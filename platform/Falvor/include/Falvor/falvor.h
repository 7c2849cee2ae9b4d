// The host's part database: the definition of a part type (FalvorDef: its
// record types, each a FalvorStruct with its columns) and the parts of a
// part system's database (CFalvor).
//
// A database is named by the handle of a part system (any non-NULL pointer
// the host gives). It keeps, for each part type, parts under record numbers
// from 1 up, in the order they were appended; a record is active until the
// host deletes it (falvor::SetRecordActive in Falvor/testing.h). A CFalvor
// opened on a handle with a definition reads and writes the parts of that
// definition's part type. It does not own the database: copies of it are
// independent views of the same parts.
#pragma once

#include <string>
#include <vector>

#include "Gimrel/partdata.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// A column of a record type. The code, the two values and the number are
// the host's; the title is the column's heading (NULL: none).
struct PLATFORM_API FieldType {
  ULONG nCode;
  double dValue1;
  double dValue2;
  ULONG nValue;
  char* pszTitle;
};

// A record type: fixed (PART_FIXED) or repeated (PART_REPEATED), its title,
// the most records, and its columns (copied, titles included).
class PLATFORM_API FalvorStruct {
 public:
  // REQUIRES: `columns` entries at `table` (NULL: no columns).
  FalvorStruct(int kind, const char* title, ULONG maxRecords, int columns, const FieldType* table);
  FalvorStruct(const FalvorStruct&);
  FalvorStruct(FalvorStruct&&) noexcept;
  FalvorStruct& operator=(const FalvorStruct&);
  FalvorStruct& operator=(FalvorStruct&&) noexcept;
  ~FalvorStruct();

  int GetKind() const { return m_nKind; }
  const char* GetTitle() const { return m_strTitle; }
  ULONG GetMaxRecords() const { return m_nMaxRecords; }
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // The column's code, values and number; its title through GetColumnTitle.
  // A column outside the type gives a zero entry and "".
  FieldType GetColumn(int column) const;
  const char* GetColumnTitle(int column) const;

 private:
  struct Column {
    FieldType field;
    std::string title;
  };
  int m_nKind;
  CString m_strTitle;
  ULONG m_nMaxRecords;
  std::vector<Column> m_columns;
};

// The definition of a part type: its number, three values of the host's and
// its record types in order (type 0 first).
class PLATFORM_API FalvorDef : public PartLayout {
 public:
  FalvorDef();
  FalvorDef(int partType, int version, int attr, int kind);
  FalvorDef(const FalvorDef&);
  FalvorDef(FalvorDef&&) noexcept;
  FalvorDef& operator=(const FalvorDef&);
  FalvorDef& operator=(FalvorDef&&) noexcept;
  ~FalvorDef() override;

  int GetVersion() const { return m_nVersion; }
  int GetAttr() const { return m_nAttr; }
  int GetKind() const { return m_nKind; }

  // Adds the next record type (a copy). FALSE when its kind is neither
  // fixed nor repeated, or memory fails.
  BOOL AddType(const FalvorStruct& type);
  // The record type, or NULL.
  const FalvorStruct* GetType(int type) const;

  // Writes the definition's grid file at `path`: a grid template in the
  // format of Nurvel/template.h (CP932, CRLF), one column titled
  // `firstTitle` and then one column for each column of each record type in
  // order, titled by its FieldType, each 96 pixels wide; a comment line
  // names the part type. TRUE when written; FALSE for a NULL path or title,
  // or when the file cannot be written (it is then not left half-written).
  BOOL MakeGridFile(const char* path, const char* firstTitle) const;

 private:
  int m_nVersion = 0;
  int m_nAttr = 0;
  int m_nKind = 0;
  std::vector<FalvorStruct> m_structs;
};

class PLATFORM_API CFalvor {
 public:
  CFalvor();
  CFalvor(const CFalvor&);
  CFalvor& operator=(const CFalvor&);
  virtual ~CFalvor();

  // Opens the database of `handle` for the definition's part type (the
  // definition is copied). FALSE, and the object unopened, for a NULL handle
  // or definition or when the host refuses (falvor::FailOpen).
  BOOL Open(void* handle, const FalvorDef* def);
  BOOL IsOpen() const { return m_pHandle != nullptr; }
  void* GetHandle() const { return m_pHandle; }
  const FalvorDef& GetDef() const { return m_def; }

  // A new part of the definition, for the caller to free; NULL when memory
  // fails. A database of a part type of its own makes its own data class.
  virtual PartData* NewPartData() const;

  // Stores a copy of `data` (of the definition's part type) under a new
  // record number, which `data` then carries: 1, or 0 (nothing stored).
  int Append(PartData& data, ULONG flags);
  // Replaces the active record `recNo` with a copy of `data`: 1 or 0.
  int Set(ULONG recNo, PartData& data, ULONG flags);
  // Copies the active record `recNo` into `data` (of the part type, or of
  // none: it takes the record's): 1 or 0, `data` unchanged then.
  int Get(ULONG recNo, PartData& data, ULONG flags);
  // The first record number, and the one after `recNo`, active or not;
  // 0xFFFFFFFF (-1) when there is none.
  ULONG GetTopRecNo() const;
  ULONG GetNextRecNo(ULONG recNo) const;
  BOOL IsActive(ULONG recNo) const;

 private:
  void* m_pHandle = nullptr;
  FalvorDef m_def;
};

// The name of the host's program `prgNo` in the database of `handle`: TRUE
// and `name`, or FALSE and an empty `name`.
PLATFORM_API BOOL Falvor_GetPrgName(void* handle, unsigned short prgNo, CString& name);
