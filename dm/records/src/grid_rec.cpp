#include <cstring>

#include "Halpric/dm_grid_rec.h"
#include "buffer.h"
#include "debug_line.h"
#include "items.h"

using namespace dmbuf;

namespace {
int GetBuffTriple(char** cursor, DMTriangValue* value, int& remaining) {
  return GetBuffPoint(cursor, &value->x, &value->y, &value->z, remaining);
}
}  // namespace

// --- grid record ----------------------------------------------------------

CDMGridRec::CDMGridRec() { init(); }
CDMGridRec::CDMGridRec(const CDMGridRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMGridRec::CDMGridRec(CDMGridRec&& source) noexcept : CObject() {
  init();
  CopyData(source);
  version = source.version;
}
CDMGridRec::~CDMGridRec() = default;

CDMGridRec& CDMGridRec::operator=(const CDMGridRec& source) {
  CopyData(source);
  return *this;
}

void CDMGridRec::CopyData(const CDMGridRec& source) {
  if (&source == this) return;
  classCode = source.classCode;
  areaClass = source.areaClass;
  infoClass = source.infoClass;
  elementId = source.elementId;
  level = source.level;
  rows = source.rows;
  columns = source.columns;
  recordCount = source.recordCount;
  rowSize = source.rowSize;
  columnSize = source.columnSize;
  originX = source.originX;
  originY = source.originY;
  std::memcpy(acquired, source.acquired, sizeof acquired);
  std::memcpy(updated, source.updated, sizeof updated);
  std::memcpy(deleted, source.deleted, sizeof deleted);
  CopyItems(values, source.values);
}

void CDMGridRec::init() {
  version = 100;
  classCode = areaClass = infoClass = elementId = level = rows = columns = recordCount = 0;
  rowSize = columnSize = originX = originY = 0.0;
  std::memset(acquired, 0, sizeof acquired);
  std::memset(updated, 0, sizeof updated);
  std::memset(deleted, 0, sizeof deleted);
  values.RemoveAll();
}

void CDMGridRec::DebugString() {
  DebugLine(
      "分類ｺｰﾄﾞ[%d] 地域分類[%d] 情報分類[%d] 要素識別番号[%d] 階層ﾚﾍﾞﾙ[%d] 行数[%d] 列数[%d] ﾚｺｰﾄﾞ数[%d] "
      "ｸﾞﾘｯﾄﾞｻｲｽﾞ（行）[%16.4f] ｸﾞﾘｯﾄﾞｻｲｽﾞ（列）[%16.4f] ｸﾞﾘｯﾄﾞ原点座標X[%16.4f] ｸﾞﾘｯﾄﾞ原点座標Y[%16.4f] "
      "取得年月[%s] 更新取得年月[%s] 消去年月[%s]",
      classCode, areaClass, infoClass, elementId, level, rows, columns, recordCount, rowSize, columnSize, originX,
      originY, Shown(acquired).c_str(), Shown(updated).c_str(), Shown(deleted).c_str());
  for (int i = 0; i < values.GetSize(); ++i) DebugLine("value:[%16.4f]", values[i]);
}

int CDMGridRec::GetBuffSize() {
  return 56 + TextLength(acquired) + TextLength(updated) + TextLength(deleted) +
         8 * static_cast<int>(values.GetSize());
}

int CDMGridRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffShort(buffer, classCode, pos);
  PutBuffShort(buffer, areaClass, pos);
  PutBuffShort(buffer, infoClass, pos);
  PutBuffShort(buffer, elementId, pos);
  PutBuffShort(buffer, level, pos);
  PutBuffShort(buffer, rows, pos);
  PutBuffShort(buffer, columns, pos);
  PutBuffShort(buffer, recordCount, pos);
  PutBuffDouble(buffer, rowSize, pos);
  PutBuffDouble(buffer, columnSize, pos);
  PutBuffDouble(buffer, originX, pos);
  PutBuffDouble(buffer, originY, pos);
  PutBuffText(buffer, acquired, pos);
  PutBuffText(buffer, updated, pos);
  PutBuffText(buffer, deleted, pos);
  PutBuffInt(buffer, static_cast<int>(values.GetSize()), pos);
  for (int i = 0; i < values.GetSize(); ++i) PutBuffDouble(buffer, values[i], pos);
  return GetBuffSize();
}

int CDMGridRec::GetBuff(char** cursor, int& remaining) {
  try {
    return GetBuffByte(cursor, &version, remaining) &&
           GetBuffShort(cursor, &classCode, remaining) &&
           GetBuffShort(cursor, &areaClass, remaining) &&
           GetBuffShort(cursor, &infoClass, remaining) &&
           GetBuffShort(cursor, &elementId, remaining) &&
           GetBuffShort(cursor, &level, remaining) &&
           GetBuffShort(cursor, &rows, remaining) &&
           GetBuffShort(cursor, &columns, remaining) &&
           GetBuffShort(cursor, &recordCount, remaining) &&
           GetBuffDouble(cursor, &rowSize, remaining) &&
           GetBuffDouble(cursor, &columnSize, remaining) &&
           GetBuffDouble(cursor, &originX, remaining) &&
           GetBuffDouble(cursor, &originY, remaining) &&
           GetBuffText(cursor, acquired, remaining) &&
           GetBuffText(cursor, updated, remaining) &&
           GetBuffText(cursor, deleted, remaining) &&
           GetBuffValues<double>(cursor, remaining, values, GetBuffDouble);
  } catch (...) {
    return 0;
  }
}

// --- TIN record -----------------------------------------------------------

CDMTriangRec::CDMTriangRec() { init(); }
CDMTriangRec::CDMTriangRec(const CDMTriangRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMTriangRec::CDMTriangRec(CDMTriangRec&& source) noexcept : CObject() {
  init();
  CopyData(source);
}
CDMTriangRec::~CDMTriangRec() = default;

CDMTriangRec& CDMTriangRec::operator=(const CDMTriangRec& source) {
  CopyData(source);
  return *this;
}

void CDMTriangRec::CopyData(const CDMTriangRec& source) {
  if (&source == this) return;
  version = source.version;
  classCode = source.classCode;
  areaClass = source.areaClass;
  infoClass = source.infoClass;
  elementId = source.elementId;
  level = source.level;
  figureDiv = source.figureDiv;
  triangles = source.triangles;
  recordCount = source.recordCount;
  std::memcpy(acquired, source.acquired, sizeof acquired);
  std::memcpy(updated, source.updated, sizeof updated);
  std::memcpy(deleted, source.deleted, sizeof deleted);
  CopyItems(values, source.values);
}

void CDMTriangRec::init() {
  version = 100;
  classCode = areaClass = infoClass = elementId = level = figureDiv = 0;
  triangles = recordCount = 0;
  std::memset(acquired, 0, sizeof acquired);
  std::memset(updated, 0, sizeof updated);
  std::memset(deleted, 0, sizeof deleted);
  values.RemoveAll();
}

void CDMTriangRec::DebugString() {
  DebugLine(
      "分類ｺｰﾄﾞ[%d] 地域分類[%d] 情報分類[%d] 要素識別番号[%d] 階層ﾚﾍﾞﾙ[%d] 図形区分[%d] 三角形数[%d] "
      "レコード数[%d]  取得年月[%s] 更新取得年月[%s] 消去年月[%s]",
      classCode, areaClass, infoClass, elementId, level, figureDiv, triangles, recordCount, Shown(acquired).c_str(),
      Shown(updated).c_str(), Shown(deleted).c_str());
  for (int i = 0; i < values.GetSize(); ++i)
    DebugLine("idx[%d] : x[%12.4lf] , x[%12.4lf] , x[%12.4lf]", i, values[i].x, values[i].y, values[i].z);
}

int CDMTriangRec::GetBuffSize() {
  return 28 + TextLength(acquired) + TextLength(updated) + TextLength(deleted) +
         24 * static_cast<int>(values.GetSize());
}

int CDMTriangRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffShort(buffer, classCode, pos);
  PutBuffShort(buffer, areaClass, pos);
  PutBuffShort(buffer, infoClass, pos);
  PutBuffShort(buffer, elementId, pos);
  PutBuffShort(buffer, level, pos);
  PutBuffShort(buffer, figureDiv, pos);
  PutBuffInt(buffer, triangles, pos);
  PutBuffInt(buffer, recordCount, pos);
  PutBuffText(buffer, acquired, pos);
  PutBuffText(buffer, updated, pos);
  PutBuffText(buffer, deleted, pos);
  PutBuffInt(buffer, static_cast<int>(values.GetSize()), pos);
  for (int i = 0; i < values.GetSize(); ++i) PutBuffPoint(buffer, values[i].x, values[i].y, values[i].z, pos);
  return GetBuffSize();
}

int CDMTriangRec::GetBuff(char** cursor, int& remaining) {
  try {
    return GetBuffByte(cursor, &version, remaining) &&
           GetBuffShort(cursor, &classCode, remaining) &&
           GetBuffShort(cursor, &areaClass, remaining) &&
           GetBuffShort(cursor, &infoClass, remaining) &&
           GetBuffShort(cursor, &elementId, remaining) &&
           GetBuffShort(cursor, &level, remaining) &&
           GetBuffShort(cursor, &figureDiv, remaining) &&
           GetBuffInt(cursor, &triangles, remaining) &&
           GetBuffInt(cursor, &recordCount, remaining) &&
           GetBuffText(cursor, acquired, remaining) &&
           GetBuffText(cursor, updated, remaining) &&
           GetBuffText(cursor, deleted, remaining) &&
           GetBuffValues<DMTriangValue>(cursor, remaining, values, GetBuffTriple);
  } catch (...) {
    return 0;
  }
}

// --- the tables -----------------------------------------------------------

CDMGridRecTbl::CDMGridRecTbl() { init(); }
CDMGridRecTbl::CDMGridRecTbl(const CDMGridRecTbl& source) : CObject() {
  init();
  CopyData(source);
}
CDMGridRecTbl::~CDMGridRecTbl() = default;

CDMGridRecTbl& CDMGridRecTbl::operator=(const CDMGridRecTbl& source) {
  CopyData(source);
  return *this;
}

void CDMGridRecTbl::CopyData(const CDMGridRecTbl& source) { CopyItems(recs, source.recs); }

void CDMGridRecTbl::init() { InitTable(*this); }
void CDMGridRecTbl::DebugString() { DebugTable(*this); }

int CDMGridRecTbl::GetBuffSize() { return TableBuffSize(*this); }
int CDMGridRecTbl::MakeBuff(char** out) { return MakeTableBuff(*this, out); }
int CDMGridRecTbl::GetBuff(char* data, int size) { return GetTableBuff(*this, data, size); }

CDMTriangRecTbl::CDMTriangRecTbl() { init(); }
CDMTriangRecTbl::CDMTriangRecTbl(const CDMTriangRecTbl& source) : CObject() {
  init();
  CopyData(source);
}
CDMTriangRecTbl::~CDMTriangRecTbl() = default;

CDMTriangRecTbl& CDMTriangRecTbl::operator=(const CDMTriangRecTbl& source) {
  CopyData(source);
  return *this;
}

void CDMTriangRecTbl::CopyData(const CDMTriangRecTbl& source) { CopyItems(recs, source.recs); }

void CDMTriangRecTbl::init() { InitTable(*this); }
void CDMTriangRecTbl::DebugString() { DebugTable(*this); }

int CDMTriangRecTbl::GetBuffSize() { return TableBuffSize(*this); }
int CDMTriangRecTbl::MakeBuff(char** out) { return MakeTableBuff(*this, out); }
int CDMTriangRecTbl::GetBuff(char* data, int size) { return GetTableBuff(*this, data, size); }
