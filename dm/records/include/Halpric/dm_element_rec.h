// The DM element record: the DM attributes of one drawing element. The DM
// commands construct one, fill the members they know and hand it on with the
// element's geometry.
//
// Buffer form (62 bytes plus the four texts, at most 81): version, type,
// classCode, areaClass, infoClass, elementId (16-bit each after the version
// byte), level (byte), figureDiv, realData, accuracy, annotation (16-bit),
// shift (32-bit), interruption, dataCount, recordCount (16-bit), x, y,
// attribute (doubles), attrDiv (16-bit), attrFormat, acquired, updated,
// deleted (texts), count (16-bit).
#pragma once

#include "Halpric/dm_base.h"

class SUITE_EXPORT CDMElementRec : public CObject {
 public:
  // Every field to its default: numbers 0, attribute 1e-16 (no value), texts
  // empty, version 100.
  CDMElementRec();
  ~CDMElementRec() override;
  CDMElementRec(const CDMElementRec&) = delete;

  // Copies fields type to count and sets version to 100.
  CDMElementRec& operator=(const CDMElementRec& source);
  // Copies fields type to count; version stays as it was.
  void Copy(const CDMElementRec& source);
  // Back to the defaults of the constructor.
  void init();

  // Two lines of the fields through the command message output.
  void DebugString();

  // 62 + the lengths of the four texts.
  int GetBuffSize();
  // A new block of GetBuffSize() bytes in *out (free it with delete[]);
  // returns its size, or 0 with *out NULL when it cannot be made.
  int MakeBuff(char** out);
  // Reads a block: 1 when every field was read; 0 for NULL data or a block
  // that is short or whose text does not fit its field. The fields read
  // before the fault keep their new values.
  int GetBuff(char* data, int size);

  BYTE version;
  WORD type;  // 0 lines, polylines and splines, 3 texts
  WORD classCode;
  WORD areaClass;
  WORD infoClass;
  WORD elementId;
  BYTE level;
  WORD figureDiv;
  WORD realData;
  WORD accuracy;
  WORD annotation;
  int shift;
  WORD interruption;
  WORD dataCount;
  WORD recordCount;
  double x;
  double y;
  double attribute;  // 1e-16: none
  WORD attrDiv;
  char attrFormat[8];
  char acquired[5];  // YYMM
  char updated[5];   // YYMM
  char deleted[5];   // YYMM
  WORD count;
};
