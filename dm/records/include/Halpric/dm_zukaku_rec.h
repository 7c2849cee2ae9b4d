// The map-sheet header: parts a, b and c and a list of repeated groups, each
// with parts d and e and a list of part-f texts. The header travels as one
// block; the parts only inside it.
//
// Each part writes its version byte and then its fields in declaration order
// (texts as a length byte and the bytes, corners as three doubles each); a
// list is a signed 32-bit count and its items. Reading appends the stored
// groups and part-f records to those the object already holds, and a record
// read keeps the version byte it was stored with.
//
// Nested parts: MakeBuff(buffer, pos) writes at pos and advances it (the
// buffer was sized by the header) and returns GetBuffSize(); GetBuff(cursor,
// remaining) reads and advances, 1 read, 0 short or malformed.
#pragma once

#include "Halpric/dm_base.h"

// Part a: 10 bytes plus the three texts.
class SUITE_EXPORT CDMZukaku_ARec : public CObject {
 public:
  CDMZukaku_ARec();
  ~CDMZukaku_ARec() override;
  CDMZukaku_ARec(const CDMZukaku_ARec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukaku_ARec& operator=(const CDMZukaku_ARec& source);
  void CopyData(const CDMZukaku_ARec& source);  // fields id to dataVersion
  void init();                                  // every field
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  char id[9];
  char name[21];
  int mapLevel;
  char title[31];
  BYTE revisions;
  BYTE dataVersion;
};

// Part b: always 107 bytes.
class SUITE_EXPORT CDMZukaku_BRec : public CObject {
 public:
  CDMZukaku_BRec();
  ~CDMZukaku_BRec() override;
  CDMZukaku_BRec(const CDMZukaku_BRec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukaku_BRec& operator=(const CDMZukaku_BRec& source);
  void CopyData(const CDMZukaku_BRec& source);  // corners to coordUnit
  // version, the totals and the unit back to their defaults; the corners
  // keep their values.
  void init();
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  PT corners[4];
  int elementTotal;
  int recordTotal;
  WORD coordUnit;
};

// Part c: 9 bytes plus the eight texts.
class SUITE_EXPORT CDMZukaku_CRec : public CObject {
 public:
  CDMZukaku_CRec();
  ~CDMZukaku_CRec() override;
  CDMZukaku_CRec(const CDMZukaku_CRec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukaku_CRec& operator=(const CDMZukaku_CRec& source);
  void CopyData(const CDMZukaku_CRec& source);  // the eight names
  void init();
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  char adjacent[8][9];
};

// Part d: 10 bytes plus the four texts.
class SUITE_EXPORT CDMZukaku_DRec : public CObject {
 public:
  CDMZukaku_DRec();  // geodeticCode 1, every other field 0 or empty
  ~CDMZukaku_DRec() override;
  CDMZukaku_DRec(const CDMZukaku_DRec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukaku_DRec& operator=(const CDMZukaku_DRec& source);
  void CopyData(const CDMZukaku_DRec& source);  // fields made to conversionCode
  void init();
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  char made[5];      // YYMM
  char surveyed[5];  // YYMM
  BYTE photoCourses;
  BYTE recordCount;
  char device[31];
  char approvalNo[31];
  BYTE geodeticCode;
  BYTE sheetCode;
  BYTE conversionCode;
};

// Part e: 3 bytes plus the two texts.
class SUITE_EXPORT CDMZukaku_ERec : public CObject {
 public:
  CDMZukaku_ERec();
  ~CDMZukaku_ERec() override;
  CDMZukaku_ERec(const CDMZukaku_ERec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukaku_ERec& operator=(const CDMZukaku_ERec& source);
  void CopyData(const CDMZukaku_ERec& source);  // both texts
  void init();
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  char organisation[41];
  char omitted[45];
};

// Part f: 2 bytes plus the text.
class SUITE_EXPORT CDMZukaku_FRec : public CObject {
 public:
  CDMZukaku_FRec();
  CDMZukaku_FRec(const CDMZukaku_FRec& source);  // defaults, then CopyData
  ~CDMZukaku_FRec() override;
  // As CopyData; version stays as it was.
  CDMZukaku_FRec& operator=(const CDMZukaku_FRec& source);
  void CopyData(const CDMZukaku_FRec& source);  // the text
  void init();
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  char omitted[85];
};

// A repeated group: part d, part e and its part-f records, which it owns
// (heap objects in fRecs, deleted by RemoveAllRec and the destructor).
// 5 bytes plus the parts.
class SUITE_EXPORT CDMZukaku_Rep : public CObject {
 public:
  CDMZukaku_Rep();
  CDMZukaku_Rep(const CDMZukaku_Rep& source);  // defaults, then Copy
  // Takes everything (the part-f records themselves), versions
  // included, so that an array that relocates its
  // records leaves them as they were.
  CDMZukaku_Rep(CDMZukaku_Rep&& source) noexcept;
  ~CDMZukaku_Rep() override;
  // As Copy; version stays as it was.
  CDMZukaku_Rep& operator=(const CDMZukaku_Rep& source);
  // Replaces the part-f records by copies of the source's, then assigns
  // dRec and eRec. Copying a group onto itself changes nothing.
  void Copy(const CDMZukaku_Rep& source);
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  // Appends a heap copy of `rec`: 1, or 0 (list unchanged) when the copy
  // cannot be made.
  int AddRec(CDMZukaku_FRec& rec);
  // The record at `index`, owned by the group; NULL outside 0 to count - 1.
  CDMZukaku_FRec* GetRec(int index) const;
  // Deletes every part-f record and empties the list.
  void RemoveAllRec();

  BYTE version;
  CDMZukaku_DRec dRec;
  CDMZukaku_ERec eRec;
  CPtrArray fRecs;  // of CDMZukaku_FRec*

 private:
  void init();  // version 100 and no part-f records; d and e keep theirs
};

// The map-sheet header, the block of kind 258: a + b + c + 5 bytes plus the
// groups.
class SUITE_EXPORT CDMZukakuRec : public CObject {
 public:
  CDMZukakuRec();
  ~CDMZukakuRec() override;
  CDMZukakuRec(const CDMZukakuRec&) = delete;
  // Copies the data and sets version to 100.
  CDMZukakuRec& operator=(const CDMZukakuRec& source);
  // Assigns the parts and replaces the groups by copies of the source's.
  void CopyData(const CDMZukakuRec& source);
  // version 100 and no groups; parts a, b and c keep their values.
  void init();
  void DebugString();
  int GetBuffSize();
  // A new block in *out (free it with delete[]); its size, or 0 with *out
  // NULL when it cannot be made.
  int MakeBuff(char** out);
  // 1 read; 0 for NULL data, a short or malformed block. Groups completed
  // before the fault stay appended; a group that failed half-way does not.
  int GetBuff(char* data, int size);

  BYTE version;
  CDMZukaku_ARec aRec;
  CDMZukaku_BRec bRec;
  CDMZukaku_CRec cRec;
  CArray<CDMZukaku_Rep, CDMZukaku_Rep&> reps;
};
