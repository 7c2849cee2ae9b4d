// Two more element records: the group record (the classification of a group
// of elements and how many members of each kind it has, the block of kind
// 262) and the attribute table (kind 263), whose records each hold an
// attribute division, a format and a list of attribute texts. Reading
// appends records and texts to those the objects already hold; a record
// read keeps the version byte it was stored with.
#pragma once

#include "Halpric/dm_base.h"

// The group record: 55 bytes plus the three texts, at most 67. Stored at
// fixed offsets 0 (version), 1, 3, 5, 7 (the 16-bit fields), 9 (level), 10
// to 46 (the ten counts), 50 (grid), 51 (acquired), then updated, deleted
// and digitising.
class SUITE_EXPORT CDMGrupRec : public CObject {
 public:
  CDMGrupRec();
  ~CDMGrupRec() override;
  CDMGrupRec(const CDMGrupRec&) = delete;
  // Copies fields classCode to digitising and sets version to 100.
  CDMGrupRec& operator=(const CDMGrupRec& source);
  void CopyData(const CDMGrupRec& source);  // fields classCode to digitising
  void init();                              // every field to its default
  void DebugString();
  int GetBuffSize();
  // A new block in *out (free it with delete[]); its size, or 0 with *out
  // NULL when it cannot be made.
  int MakeBuff(char** out);
  // 1 when every field was read; 0 for NULL data, a short or malformed
  // block (the fields read before the fault keep their new values).
  int GetBuff(char* data, int size);

  BYTE version;
  WORD classCode;
  WORD areaClass;
  WORD infoClass;
  WORD elementId;
  BYTE level;
  int total;
  int groups;
  int faces;
  int lines;
  int circles;
  int arcs;
  int points;
  int directions;
  int annotations;
  int attributes;
  BYTE grid;
  char acquired[5];  // YYMM
  char updated[5];   // YYMM
  char deleted[5];   // YYMM
  BYTE digitising;
};

// One attribute text: at most 84 bytes and a NUL.
struct DMAttrText {
  char text[85];
};
static_assert(sizeof(DMAttrText) == 85);

// An attribute record: 8 bytes plus the format's length plus, per text, 1
// byte and its length.
class SUITE_EXPORT CDMAttrRec : public CObject {
 public:
  CDMAttrRec();
  CDMAttrRec(const CDMAttrRec& source);  // defaults, then CopyData
  // Takes everything, version included, so that an array that relocates its
  // records leaves them as they were.
  CDMAttrRec(CDMAttrRec&& source) noexcept;
  ~CDMAttrRec() override;
  // CopyData from another record; version stays as it was.
  CDMAttrRec& operator=(const CDMAttrRec& source);
  // attrDiv and attrFormat, then the texts replaced by copies of the
  // source's.
  void CopyData(const CDMAttrRec& source);
  void init();  // every field to its default, no texts
  void DebugString();
  int GetBuffSize();
  int MakeBuff(char** buffer, int& pos);
  int GetBuff(char** cursor, int& remaining);

  BYTE version;
  WORD attrDiv;
  char attrFormat[8];
  CArray<DMAttrText, DMAttrText&> texts;
};

// The attribute table: 5 bytes plus the records.
class SUITE_EXPORT CDMAttrRecTbl : public CObject {
 public:
  CDMAttrRecTbl();
  CDMAttrRecTbl(const CDMAttrRecTbl& source);  // defaults, then CopyData
  ~CDMAttrRecTbl() override;
  // CopyData from another table; version stays as it was.
  CDMAttrRecTbl& operator=(const CDMAttrRecTbl& source);
  void CopyData(const CDMAttrRecTbl& source);  // the records replaced by copies of the source's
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
  CArray<CDMAttrRec, CDMAttrRec&> recs;
};
