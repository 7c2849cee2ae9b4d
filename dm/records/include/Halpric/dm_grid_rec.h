// Surface data of a division: the grid table (one CDMGridRec per regular
// grid) and the TIN table (one CDMTriangRec per set of triangles), each
// travelling as one block. A table writes its version byte, a signed 32-bit
// record count and each record; a record its fixed fields and texts, a signed
// 32-bit value count and each value. Reading appends records and values to
// those the objects already hold; a record read keeps the version byte it
// was stored with.
#pragma once

#include "Halpric/dm_base.h"

// One TIN value triple: 24 bytes, stored as x, y, z.
struct DMTriangValue {
  double x;
  double y;
  double z;
};
static_assert(sizeof(DMTriangValue) == 24);

// A grid record: 56 bytes plus the three texts plus 8 per value.
class SUITE_EXPORT CDMGridRec : public CObject {
 public:
  CDMGridRec();
  CDMGridRec(const CDMGridRec& source);  // defaults, then CopyData
  // Takes everything, version included, so that an array that relocates its
  // records leaves them as they were.
  CDMGridRec(CDMGridRec&& source) noexcept;
  ~CDMGridRec() override;
  // CopyData from another record; version stays as it was.
  CDMGridRec& operator=(const CDMGridRec& source);
  // Fields classCode to deleted, then the values replaced by the source's.
  void CopyData(const CDMGridRec& source);
  void init();  // every field to its default, no values
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  WORD classCode;
  WORD areaClass;
  WORD infoClass;
  WORD elementId;
  WORD level;
  WORD rows;
  WORD columns;
  WORD recordCount;
  double rowSize;
  double columnSize;
  double originX;
  double originY;
  char acquired[5];  // YYMM
  char updated[5];   // YYMM
  char deleted[5];   // YYMM
  CArray<double, double> values;
};

// A TIN record: 28 bytes plus the three texts plus 24 per triple.
class SUITE_EXPORT CDMTriangRec : public CObject {
 public:
  CDMTriangRec();
  CDMTriangRec(const CDMTriangRec& source);  // defaults, then CopyData
  // Takes everything, version included, so that an array that relocates its
  // records leaves them as they were.
  CDMTriangRec(CDMTriangRec&& source) noexcept;
  ~CDMTriangRec() override;
  // CopyData from another record.
  CDMTriangRec& operator=(const CDMTriangRec& source);
  // Fields version to deleted (the source's version too), then the triples
  // replaced by the source's.
  void CopyData(const CDMTriangRec& source);
  void init();  // every field to its default, no triples
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  WORD classCode;
  WORD areaClass;
  WORD infoClass;
  WORD elementId;
  WORD level;
  WORD figureDiv;
  int triangles;
  int recordCount;
  char acquired[5];  // YYMM
  char updated[5];   // YYMM
  char deleted[5];   // YYMM
  CArray<DMTriangValue, DMTriangValue&> values;
};

// The grid table, the block of kind 259: 5 bytes plus the records.
class SUITE_EXPORT CDMGridRecTbl : public CObject {
 public:
  CDMGridRecTbl();
  CDMGridRecTbl(const CDMGridRecTbl& source);  // defaults, then CopyData
  ~CDMGridRecTbl() override;
  // CopyData from another table; version stays as it was.
  CDMGridRecTbl& operator=(const CDMGridRecTbl& source);
  void CopyData(const CDMGridRecTbl& source);  // the records replaced by copies of the source's
  void init();                                 // version 100, no records
  void DebugString();
  int GetBuffSize();
  // A new block in *out (free it with delete[]); its size, or 0 with *out
  // NULL when it cannot be made.
  int MakeBuff(char** out);
  // 1 read; 0 for NULL data, a short or malformed block. Records completed
  // before the fault stay appended; a record that failed half-way does not.
  int GetBuff(char* data, int size);

  BYTE version;
  CArray<CDMGridRec, CDMGridRec&> recs;
};

// The TIN table, the block of kind 260: 5 bytes plus the records.
class SUITE_EXPORT CDMTriangRecTbl : public CObject {
 public:
  CDMTriangRecTbl();
  CDMTriangRecTbl(const CDMTriangRecTbl& source);  // defaults, then CopyData
  ~CDMTriangRecTbl() override;
  // CopyData from another table; version stays as it was.
  CDMTriangRecTbl& operator=(const CDMTriangRecTbl& source);
  void CopyData(const CDMTriangRecTbl& source);  // the records replaced by copies of the source's
  void init();                                   // version 100, no records
  void DebugString();
  int GetBuffSize();
  // As CDMGridRecTbl::MakeBuff and GetBuff.
  int MakeBuff(char** out);
  int GetBuff(char* data, int size);

  BYTE version;
  CArray<CDMTriangRec, CDMTriangRec&> recs;
};
