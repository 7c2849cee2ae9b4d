#include <cstring>

#include "Halpric/dm_grup_rec.h"
#include "buffer.h"
#include "debug_line.h"
#include "items.h"

using namespace dmbuf;

namespace {
int GetBuffAttrText(char** cursor, DMAttrText* text, int& remaining) {
  return GetBuffText(cursor, text->text, remaining);
}
}  // namespace

// --- group record ---------------------------------------------------------

CDMGrupRec::CDMGrupRec() { init(); }
CDMGrupRec::~CDMGrupRec() = default;

CDMGrupRec& CDMGrupRec::operator=(const CDMGrupRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMGrupRec::CopyData(const CDMGrupRec& source) {
  classCode = source.classCode;
  areaClass = source.areaClass;
  infoClass = source.infoClass;
  elementId = source.elementId;
  level = source.level;
  total = source.total;
  groups = source.groups;
  faces = source.faces;
  lines = source.lines;
  circles = source.circles;
  arcs = source.arcs;
  points = source.points;
  directions = source.directions;
  annotations = source.annotations;
  attributes = source.attributes;
  grid = source.grid;
  std::memmove(acquired, source.acquired, sizeof acquired);
  std::memmove(updated, source.updated, sizeof updated);
  std::memmove(deleted, source.deleted, sizeof deleted);
  digitising = source.digitising;
}

void CDMGrupRec::init() {
  version = 100;
  classCode = areaClass = infoClass = elementId = 0;
  level = 0;
  total = groups = faces = lines = circles = arcs = points = directions = annotations = attributes = 0;
  grid = 0;
  std::memset(acquired, 0, sizeof acquired);
  std::memset(updated, 0, sizeof updated);
  std::memset(deleted, 0, sizeof deleted);
  digitising = 0;
}

void CDMGrupRec::DebugString() {
  DebugLine(
      "分類ｺｰﾄﾞ:[%d] 地域分類:[%d] 情報分類:[%d] 要素識別番号:[%d] 階層ﾚﾍﾞﾙ:[%d] 総数:[%d] グループ:[%d] 面:[%d] "
      "線:[%d] 円:[%d] 円弧:[%d] 点:[%d] 方向:[%d] 注記:[%d] 属性:[%d] グリッド:[%d] 取得年月:[%s] "
      "更新の取得年月:[%s] 消去年月:[%s] 数値化区分:[%d]",
      classCode, areaClass, infoClass, elementId, level, total, groups, faces, lines, circles, arcs, points,
      directions, annotations, attributes, grid, Shown(acquired).c_str(), Shown(updated).c_str(),
      Shown(deleted).c_str(), digitising);
}

int CDMGrupRec::GetBuffSize() { return 55 + TextLength(acquired) + TextLength(updated) + TextLength(deleted); }

int CDMGrupRec::MakeBuff(char** out) {
  return MakeTopBuff(GetBuffSize(), out, [this](char** b, int& pos) {
    PutBuffByte(b, version, pos);
    PutBuffShort(b, classCode, pos);
    PutBuffShort(b, areaClass, pos);
    PutBuffShort(b, infoClass, pos);
    PutBuffShort(b, elementId, pos);
    PutBuffByte(b, level, pos);
    for (int count : {total, groups, faces, lines, circles, arcs, points, directions, annotations, attributes})
      PutBuffInt(b, count, pos);
    PutBuffByte(b, grid, pos);
    PutBuffText(b, acquired, pos);
    PutBuffText(b, updated, pos);
    PutBuffText(b, deleted, pos);
    PutBuffByte(b, digitising, pos);
  });
}

int CDMGrupRec::GetBuff(char* data, int size) {
  if (data == nullptr) return 0;
  char* cursor = data;
  char** c = &cursor;
  int& r = size;
  return GetBuffByte(c, &version, r) &&
         GetBuffShort(c, &classCode, r) &&
         GetBuffShort(c, &areaClass, r) &&
         GetBuffShort(c, &infoClass, r) &&
         GetBuffShort(c, &elementId, r) &&
         GetBuffByte(c, &level, r) &&
         GetBuffInt(c, &total, r) &&
         GetBuffInt(c, &groups, r) &&
         GetBuffInt(c, &faces, r) &&
         GetBuffInt(c, &lines, r) &&
         GetBuffInt(c, &circles, r) &&
         GetBuffInt(c, &arcs, r) &&
         GetBuffInt(c, &points, r) &&
         GetBuffInt(c, &directions, r) &&
         GetBuffInt(c, &annotations, r) &&
         GetBuffInt(c, &attributes, r) &&
         GetBuffByte(c, &grid, r) &&
         GetBuffText(c, acquired, r) &&
         GetBuffText(c, updated, r) &&
         GetBuffText(c, deleted, r) &&
         GetBuffByte(c, &digitising, r);
}

// --- attribute record -----------------------------------------------------

CDMAttrRec::CDMAttrRec() { init(); }
CDMAttrRec::CDMAttrRec(const CDMAttrRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMAttrRec::CDMAttrRec(CDMAttrRec&& source) noexcept : CObject() {
  init();
  CopyData(source);
  version = source.version;
}
CDMAttrRec::~CDMAttrRec() = default;

CDMAttrRec& CDMAttrRec::operator=(const CDMAttrRec& source) {
  CopyData(source);
  return *this;
}

void CDMAttrRec::CopyData(const CDMAttrRec& source) {
  if (&source == this) return;
  attrDiv = source.attrDiv;
  std::memcpy(attrFormat, source.attrFormat, sizeof attrFormat);
  CopyItems(texts, source.texts);
}

void CDMAttrRec::init() {
  version = 100;
  attrDiv = 0;
  std::memset(attrFormat, 0, sizeof attrFormat);
  texts.RemoveAll();
}

void CDMAttrRec::DebugString() {
  DebugLine("属性区分            [%d]", attrDiv);
  DebugLine("属性データの書式    [%s]", Shown(attrFormat).c_str());
  for (int i = 0; i < texts.GetSize(); ++i) DebugLine("[%s]", Shown(texts[i].text).c_str());
}

int CDMAttrRec::GetBuffSize() {
  int size = 8 + TextLength(attrFormat);
  for (int i = 0; i < texts.GetSize(); ++i) size += 1 + TextLength(texts[i].text);
  return size;
}

int CDMAttrRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffShort(buffer, attrDiv, pos);
  PutBuffText(buffer, attrFormat, pos);
  PutBuffInt(buffer, static_cast<int>(texts.GetSize()), pos);
  for (int i = 0; i < texts.GetSize(); ++i) PutBuffText(buffer, texts[i].text, pos);
  return GetBuffSize();
}

int CDMAttrRec::GetBuff(char** cursor, int& remaining) {
  try {
    return GetBuffByte(cursor, &version, remaining) &&
           GetBuffShort(cursor, &attrDiv, remaining) &&
           GetBuffText(cursor, attrFormat, remaining) &&
           GetBuffValues<DMAttrText>(cursor, remaining, texts, GetBuffAttrText);
  } catch (...) {
    return 0;
  }
}

// --- attribute table ------------------------------------------------------

CDMAttrRecTbl::CDMAttrRecTbl() { init(); }
CDMAttrRecTbl::CDMAttrRecTbl(const CDMAttrRecTbl& source) : CObject() {
  init();
  CopyData(source);
}
CDMAttrRecTbl::~CDMAttrRecTbl() = default;

CDMAttrRecTbl& CDMAttrRecTbl::operator=(const CDMAttrRecTbl& source) {
  CopyData(source);
  return *this;
}

void CDMAttrRecTbl::CopyData(const CDMAttrRecTbl& source) { CopyItems(recs, source.recs); }

void CDMAttrRecTbl::init() { InitTable(*this); }
void CDMAttrRecTbl::DebugString() { DebugTable(*this); }

int CDMAttrRecTbl::GetBuffSize() { return TableBuffSize(*this); }
int CDMAttrRecTbl::MakeBuff(char** out) { return MakeTableBuff(*this, out); }
int CDMAttrRecTbl::GetBuff(char* data, int size) { return GetTableBuff(*this, data, size); }
