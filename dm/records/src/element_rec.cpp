#include <cstring>

#include "Halpric/dm_element_rec.h"
#include "buffer.h"
#include "debug_line.h"

using namespace dmbuf;

namespace {
constexpr int kElementFixedSize = 62;
constexpr double kNoValue = 1e-16;
}  // namespace

CDMElementRec::CDMElementRec() { init(); }

CDMElementRec::~CDMElementRec() = default;

CDMElementRec& CDMElementRec::operator=(const CDMElementRec& source) {
  Copy(source);
  version = 100;
  return *this;
}

void CDMElementRec::Copy(const CDMElementRec& source) {
  type = source.type;
  classCode = source.classCode;
  areaClass = source.areaClass;
  infoClass = source.infoClass;
  elementId = source.elementId;
  level = source.level;
  figureDiv = source.figureDiv;
  realData = source.realData;
  accuracy = source.accuracy;
  annotation = source.annotation;
  shift = source.shift;
  interruption = source.interruption;
  dataCount = source.dataCount;
  recordCount = source.recordCount;
  x = source.x;
  y = source.y;
  attribute = source.attribute;
  attrDiv = source.attrDiv;
  std::memmove(attrFormat, source.attrFormat, sizeof attrFormat);
  std::memmove(acquired, source.acquired, sizeof acquired);
  std::memmove(updated, source.updated, sizeof updated);
  std::memmove(deleted, source.deleted, sizeof deleted);
  count = source.count;
}

void CDMElementRec::init() {
  version = 100;
  type = classCode = areaClass = infoClass = elementId = 0;
  level = 0;
  figureDiv = realData = accuracy = annotation = 0;
  shift = 0;
  interruption = dataCount = recordCount = 0;
  x = y = 0.0;
  attribute = kNoValue;
  attrDiv = 0;
  std::memset(attrFormat, 0, sizeof attrFormat);
  std::memset(acquired, 0, sizeof acquired);
  std::memset(updated, 0, sizeof updated);
  std::memset(deleted, 0, sizeof deleted);
  count = 0;
}

void CDMElementRec::DebugString() {
  DebugLine(
      "Type[%d] 分類:[%4d] 地域:[%2d] 情報:[%2d] 要素識別:[%2d] 階層:[%2d] 図形区分:[%2d] 実ﾃﾞｰﾀ:[%2d] 精度:[%2d] "
      "注記:[%2d] 転移:[%2d] 間断:[%2d] ",
      type, classCode, areaClass, infoClass, elementId, level, figureDiv, realData, accuracy, annotation, shift,
      interruption);
  DebugLine(
      "ﾃﾞｰﾀ数:[%2d] ﾚｺｰﾄﾞ数:[%2d] X:[%8.4f] Y:[%8.4f] 属性:[%8.4f] 属性区分[%d] 属性書式[%s] 取得:[%s] 更新:[%s] "
      "削除:[%s] 数[%d]",
      dataCount, recordCount, x, y, attribute, attrDiv, Shown(attrFormat).c_str(), Shown(acquired).c_str(),
      Shown(updated).c_str(), Shown(deleted).c_str(), count);
}

int CDMElementRec::GetBuffSize() {
  return kElementFixedSize + TextLength(attrFormat) + TextLength(acquired) + TextLength(updated) +
         TextLength(deleted);
}

int CDMElementRec::MakeBuff(char** out) {
  return MakeTopBuff(GetBuffSize(), out, [this](char** b, int& pos) {
    PutBuffByte(b, version, pos);
    PutBuffShort(b, type, pos);
    PutBuffShort(b, classCode, pos);
    PutBuffShort(b, areaClass, pos);
    PutBuffShort(b, infoClass, pos);
    PutBuffShort(b, elementId, pos);
    PutBuffByte(b, level, pos);
    PutBuffShort(b, figureDiv, pos);
    PutBuffShort(b, realData, pos);
    PutBuffShort(b, accuracy, pos);
    PutBuffShort(b, annotation, pos);
    PutBuffInt(b, shift, pos);
    PutBuffShort(b, interruption, pos);
    PutBuffShort(b, dataCount, pos);
    PutBuffShort(b, recordCount, pos);
    PutBuffDouble(b, x, pos);
    PutBuffDouble(b, y, pos);
    PutBuffDouble(b, attribute, pos);
    PutBuffShort(b, attrDiv, pos);
    PutBuffText(b, attrFormat, pos);
    PutBuffText(b, acquired, pos);
    PutBuffText(b, updated, pos);
    PutBuffText(b, deleted, pos);
    PutBuffShort(b, count, pos);
  });
}

int CDMElementRec::GetBuff(char* data, int size) {
  if (data == nullptr) return 0;
  char* cursor = data;
  char** c = &cursor;
  int& r = size;
  return GetBuffByte(c, &version, r) &&
         GetBuffShort(c, &type, r) &&
         GetBuffShort(c, &classCode, r) &&
         GetBuffShort(c, &areaClass, r) &&
         GetBuffShort(c, &infoClass, r) &&
         GetBuffShort(c, &elementId, r) &&
         GetBuffByte(c, &level, r) &&
         GetBuffShort(c, &figureDiv, r) &&
         GetBuffShort(c, &realData, r) &&
         GetBuffShort(c, &accuracy, r) &&
         GetBuffShort(c, &annotation, r) &&
         GetBuffInt(c, &shift, r) &&
         GetBuffShort(c, &interruption, r) &&
         GetBuffShort(c, &dataCount, r) &&
         GetBuffShort(c, &recordCount, r) &&
         GetBuffDouble(c, &x, r) &&
         GetBuffDouble(c, &y, r) &&
         GetBuffDouble(c, &attribute, r) &&
         GetBuffShort(c, &attrDiv, r) &&
         GetBuffText(c, attrFormat, r) &&
         GetBuffText(c, acquired, r) &&
         GetBuffText(c, updated, r) &&
         GetBuffText(c, deleted, r) &&
         GetBuffShort(c, &count, r);
}
