// The host's part data: one part of the survey-part framework, with the
// records of its part type.
//
// A part type's layout (PartLayout; the part database's definition,
// FalvorDef of Falvor/falvor.h, is one) numbers its record types from 0;
// each is fixed (PART_FIXED: one record) or repeated (PART_REPEATED: up to
// its limit of entries). A record is a byte block that the part keeps as
// given: a type's records all have the size its first record had, and a
// call with another size (or for a type the layout lacks, or of the other
// kind) fails with 0 and changes nothing. Fixed data that was never set
// cannot be read.
//
// Besides its records a part carries the host's head: its record number in
// the part database (0 while it has none), a change mark, the number of the
// program that calculates it, two texts of at most PART_TEXT_MAX bytes
// (kept in 65-byte fields: a longer text is cut at a character boundary)
// and a flag word.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr int PART_FIXED = 1;
inline constexpr int PART_REPEATED = 2;
inline constexpr int PART_TEXT_MAX = 64;

// What a part needs of its part type: the number and the record types.
class PLATFORM_API PartLayout {
 public:
  PartLayout();
  explicit PartLayout(int partType);
  PartLayout(const PartLayout&);
  PartLayout(PartLayout&&) noexcept;
  PartLayout& operator=(const PartLayout&);
  PartLayout& operator=(PartLayout&&) noexcept;
  virtual ~PartLayout();

  int GetPartType() const { return m_nPartType; }
  int GetTypeCount() const { return static_cast<int>(m_types.size()); }
  // PART_FIXED or PART_REPEATED; 0 for a type the layout lacks.
  int GetTypeKind(int type) const;
  // The most records of the type (1 for a fixed type); 0 for none.
  ULONG GetTypeLimit(int type) const;

 protected:
  // Adds the next record type.
  void AddLayoutType(int kind, ULONG limit);

 private:
  int m_nPartType = 0;
  std::vector<std::pair<int, ULONG>> m_types;
};

class PLATFORM_API PartData {
 public:
  // A part without record types (every record call fails).
  PartData();
  explicit PartData(const PartLayout& layout);
  PartData(const PartData&);
  PartData& operator=(const PartData&);
  virtual ~PartData();

  int GetPartType() const { return m_layout.GetPartType(); }
  const PartLayout& GetLayout() const { return m_layout; }

  // The head.
  ULONG GetRecNo() const { return m_nRecNo; }
  void SetRecNo(ULONG recNo) { m_nRecNo = recNo; }
  BOOL IsChanged() const { return m_bChanged; }
  void SetChanged(BOOL changed) { m_bChanged = changed; }
  unsigned short GetPrgNo() const { return m_nPrgNo; }
  void SetPrgNo(unsigned short prgNo) { m_nPrgNo = prgNo; }
  // The part's name and memo (read within their fields).
  CString GetName() const;
  void SetName(const char* text);
  CString GetMemo() const;
  void SetMemo(const char* text);
  DWORD GetFlag() const { return m_dwFlag; }
  void SetFlag(DWORD flag) { m_dwFlag = flag; }

  // The part as reports name it: kind 1 its record number ("%u"), 2 its name,
  // 3 both ("<number> <name>", the number alone when it has no name); other
  // kinds give "".
  CString GetReportNoName(int kind) const;

  // Fixed records: 1 and copied, or 0 (see the top of this file).
  int GetFixData(int type, void* out, int size) const;
  int SetFixData(int type, const void* data, int size);

  // Repeated records. GetDataCnt gives 0 for a type that is not repeated.
  int GetDataCnt(int type) const;
  int GetData(int type, int index, void* out, int size) const;
  int PutData(int type, int index, const void* data, int size);
  // At the end; 0 once the type holds its limit.
  int AppendData(int type, const void* data, int size);
  // Before `index` (0..count); 0 once the type holds its limit.
  int InsData(int type, int index, const void* data, int size);
  // `count` entries from `index`; 0 unless all of them exist.
  int DelData(int type, int index, int count);
  void ClearData(int type);

  // Every record and the head's texts and flag; the record number stays.
  void Clear();

 private:
  struct Records {
    int size = -1;  // -1 until the first record
    std::vector<std::string> entries;
  };
  // The records of `type` when it is of `kind`, else NULL.
  const Records* Find(int type, int kind) const;
  Records* Find(int type, int kind);
  static bool Fits(const Records& r, int size, const void* data);

  PartLayout m_layout;
  ULONG m_nRecNo = 0;
  BOOL m_bChanged = FALSE;
  unsigned short m_nPrgNo = 0;
  char m_szName[PART_TEXT_MAX + 1] = {};
  char m_szMemo[PART_TEXT_MAX + 1] = {};
  DWORD m_dwFlag = 0;
  std::vector<Records> m_records;
};
