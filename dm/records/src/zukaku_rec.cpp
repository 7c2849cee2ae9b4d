#include <cstring>
#include <memory>
#include <new>

#include "Halpric/dm_zukaku_rec.h"
#include "buffer.h"
#include "debug_line.h"
#include "items.h"

using namespace dmbuf;

// --- part a ---------------------------------------------------------------

CDMZukaku_ARec::CDMZukaku_ARec() { init(); }
CDMZukaku_ARec::~CDMZukaku_ARec() = default;

CDMZukaku_ARec& CDMZukaku_ARec::operator=(const CDMZukaku_ARec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukaku_ARec::CopyData(const CDMZukaku_ARec& source) {
  std::memmove(id, source.id, sizeof id);
  std::memmove(name, source.name, sizeof name);
  mapLevel = source.mapLevel;
  std::memmove(title, source.title, sizeof title);
  revisions = source.revisions;
  dataVersion = source.dataVersion;
}

void CDMZukaku_ARec::init() {
  version = 100;
  std::memset(id, 0, sizeof id);
  std::memset(name, 0, sizeof name);
  mapLevel = 0;
  std::memset(title, 0, sizeof title);
  revisions = 0;
  dataVersion = 0;
}

void CDMZukaku_ARec::DebugString() {
  DebugLine("a:識別番号\t        [%s]", Shown(id).c_str());
  DebugLine("a:名称\t            [%s]", Shown(name).c_str());
  DebugLine("a:地図情報ﾚﾍﾞﾙ\t    [%d]", mapLevel);
  DebugLine("a:ﾀｲﾄﾙ名\t        [%s]", Shown(title).c_str());
  DebugLine("a:修正回数\t        [%d]", revisions);
  DebugLine("a:バージョン        [%d]", dataVersion);
}

int CDMZukaku_ARec::GetBuffSize() { return 10 + TextLength(id) + TextLength(name) + TextLength(title); }

int CDMZukaku_ARec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffText(buffer, id, pos);
  PutBuffText(buffer, name, pos);
  PutBuffInt(buffer, mapLevel, pos);
  PutBuffText(buffer, title, pos);
  PutBuffByte(buffer, revisions, pos);
  PutBuffByte(buffer, dataVersion, pos);
  return GetBuffSize();
}

int CDMZukaku_ARec::GetBuff(char** cursor, int& remaining) {
  return GetBuffByte(cursor, &version, remaining) &&
         GetBuffText(cursor, id, remaining) &&
         GetBuffText(cursor, name, remaining) &&
         GetBuffInt(cursor, &mapLevel, remaining) &&
         GetBuffText(cursor, title, remaining) &&
         GetBuffByte(cursor, &revisions, remaining) &&
         GetBuffByte(cursor, &dataVersion, remaining);
}

// --- part b ---------------------------------------------------------------

CDMZukaku_BRec::CDMZukaku_BRec() : elementTotal(0), recordTotal(0), coordUnit(0) { init(); }
CDMZukaku_BRec::~CDMZukaku_BRec() = default;

CDMZukaku_BRec& CDMZukaku_BRec::operator=(const CDMZukaku_BRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukaku_BRec::CopyData(const CDMZukaku_BRec& source) {
  for (int i = 0; i < 4; ++i) corners[i] = source.corners[i];
  elementTotal = source.elementTotal;
  recordTotal = source.recordTotal;
  coordUnit = source.coordUnit;
}

void CDMZukaku_BRec::init() {
  version = 100;
  elementTotal = 0;
  recordTotal = 0;
  coordUnit = 0;
}

void CDMZukaku_BRec::DebugString() {
  for (const PT& corner : corners) DebugLine("b:図郭座標          [%16.4f][%16.4f]", corner.x, corner.y);
  DebugLine("b:全要素数\t        [%d]", elementTotal);
  DebugLine("b:全レコード数      [%d]", recordTotal);
  DebugLine("b:座標系の単位      [%d]", coordUnit);
}

int CDMZukaku_BRec::GetBuffSize() { return 107; }

int CDMZukaku_BRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  for (const PT& corner : corners) PutBuffPoint(buffer, corner.x, corner.y, corner.z, pos);
  PutBuffInt(buffer, elementTotal, pos);
  PutBuffInt(buffer, recordTotal, pos);
  PutBuffShort(buffer, coordUnit, pos);
  return GetBuffSize();
}

int CDMZukaku_BRec::GetBuff(char** cursor, int& remaining) {
  if (!GetBuffByte(cursor, &version, remaining)) return 0;
  for (PT& corner : corners) {
    if (!GetBuffPoint(cursor, &corner.x, &corner.y, &corner.z, remaining)) return 0;
  }
  return GetBuffInt(cursor, &elementTotal, remaining) &&
         GetBuffInt(cursor, &recordTotal, remaining) &&
         GetBuffShort(cursor, &coordUnit, remaining);
}

// --- part c ---------------------------------------------------------------

CDMZukaku_CRec::CDMZukaku_CRec() { init(); }
CDMZukaku_CRec::~CDMZukaku_CRec() = default;

CDMZukaku_CRec& CDMZukaku_CRec::operator=(const CDMZukaku_CRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukaku_CRec::CopyData(const CDMZukaku_CRec& source) {
  std::memmove(adjacent, source.adjacent, sizeof adjacent);
}

void CDMZukaku_CRec::init() {
  version = 100;
  std::memset(adjacent, 0, sizeof adjacent);
}

void CDMZukaku_CRec::DebugString() {
  for (const auto& sheet : adjacent) DebugLine("c:隣接図郭名称      [%s]", Shown(sheet).c_str());
}

int CDMZukaku_CRec::GetBuffSize() {
  int size = 9;
  for (const auto& sheet : adjacent) size += TextLength(sheet);
  return size;
}

int CDMZukaku_CRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  for (const auto& sheet : adjacent) PutBuffText(buffer, sheet, pos);
  return GetBuffSize();
}

int CDMZukaku_CRec::GetBuff(char** cursor, int& remaining) {
  if (!GetBuffByte(cursor, &version, remaining)) return 0;
  for (auto& sheet : adjacent) {
    if (!GetBuffText(cursor, sheet, remaining)) return 0;
  }
  return 1;
}

// --- part d ---------------------------------------------------------------

CDMZukaku_DRec::CDMZukaku_DRec() { init(); }
CDMZukaku_DRec::~CDMZukaku_DRec() = default;

CDMZukaku_DRec& CDMZukaku_DRec::operator=(const CDMZukaku_DRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukaku_DRec::CopyData(const CDMZukaku_DRec& source) {
  std::memmove(made, source.made, sizeof made);
  std::memmove(surveyed, source.surveyed, sizeof surveyed);
  photoCourses = source.photoCourses;
  recordCount = source.recordCount;
  std::memmove(device, source.device, sizeof device);
  std::memmove(approvalNo, source.approvalNo, sizeof approvalNo);
  geodeticCode = source.geodeticCode;
  sheetCode = source.sheetCode;
  conversionCode = source.conversionCode;
}

void CDMZukaku_DRec::init() {
  version = 100;
  std::memset(made, 0, sizeof made);
  std::memset(surveyed, 0, sizeof surveyed);
  photoCourses = 0;
  recordCount = 0;
  std::memset(device, 0, sizeof device);
  std::memset(approvalNo, 0, sizeof approvalNo);
  geodeticCode = 1;
  sheetCode = 0;
  conversionCode = 0;
}

void CDMZukaku_DRec::DebugString() {
  DebugLine("d:作成年月          [%s]", Shown(made).c_str());
  DebugLine("d:現地調査年月      [%s]", Shown(surveyed).c_str());
  DebugLine("d:撮影コース数      [%d]", photoCourses);
  DebugLine("d:レコード数        [%d]", recordCount);
  DebugLine("d:入力機器名        [%s]", Shown(device).c_str());
  DebugLine("d:公共測量承認番号  [%s]", Shown(approvalNo).c_str());
  DebugLine("d:測地成果識別コード[%d]", geodeticCode);
  DebugLine("d:図郭識別コード    [%d]", sheetCode);
  DebugLine("d:変換手法コード    [%d]", conversionCode);
}

int CDMZukaku_DRec::GetBuffSize() {
  return 10 + TextLength(made) + TextLength(surveyed) + TextLength(device) + TextLength(approvalNo);
}

int CDMZukaku_DRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffText(buffer, made, pos);
  PutBuffText(buffer, surveyed, pos);
  PutBuffByte(buffer, photoCourses, pos);
  PutBuffByte(buffer, recordCount, pos);
  PutBuffText(buffer, device, pos);
  PutBuffText(buffer, approvalNo, pos);
  PutBuffByte(buffer, geodeticCode, pos);
  PutBuffByte(buffer, sheetCode, pos);
  PutBuffByte(buffer, conversionCode, pos);
  return GetBuffSize();
}

int CDMZukaku_DRec::GetBuff(char** cursor, int& remaining) {
  return GetBuffByte(cursor, &version, remaining) &&
         GetBuffText(cursor, made, remaining) &&
         GetBuffText(cursor, surveyed, remaining) &&
         GetBuffByte(cursor, &photoCourses, remaining) &&
         GetBuffByte(cursor, &recordCount, remaining) &&
         GetBuffText(cursor, device, remaining) &&
         GetBuffText(cursor, approvalNo, remaining) &&
         GetBuffByte(cursor, &geodeticCode, remaining) &&
         GetBuffByte(cursor, &sheetCode, remaining) &&
         GetBuffByte(cursor, &conversionCode, remaining);
}

// --- part e ---------------------------------------------------------------

CDMZukaku_ERec::CDMZukaku_ERec() { init(); }
CDMZukaku_ERec::~CDMZukaku_ERec() = default;

CDMZukaku_ERec& CDMZukaku_ERec::operator=(const CDMZukaku_ERec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukaku_ERec::CopyData(const CDMZukaku_ERec& source) {
  std::memmove(organisation, source.organisation, sizeof organisation);
  std::memmove(omitted, source.omitted, sizeof omitted);
}

void CDMZukaku_ERec::init() {
  version = 100;
  std::memset(organisation, 0, sizeof organisation);
  std::memset(omitted, 0, sizeof omitted);
}

void CDMZukaku_ERec::DebugString() {
  DebugLine("e:作業機関名        [%s]", Shown(organisation).c_str());
  DebugLine("e:省略              [%s]", Shown(omitted).c_str());
}

int CDMZukaku_ERec::GetBuffSize() { return 3 + TextLength(organisation) + TextLength(omitted); }

int CDMZukaku_ERec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffText(buffer, organisation, pos);
  PutBuffText(buffer, omitted, pos);
  return GetBuffSize();
}

int CDMZukaku_ERec::GetBuff(char** cursor, int& remaining) {
  return GetBuffByte(cursor, &version, remaining) &&
         GetBuffText(cursor, organisation, remaining) &&
         GetBuffText(cursor, omitted, remaining);
}

// --- part f ---------------------------------------------------------------

CDMZukaku_FRec::CDMZukaku_FRec() { init(); }
CDMZukaku_FRec::CDMZukaku_FRec(const CDMZukaku_FRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMZukaku_FRec::~CDMZukaku_FRec() = default;

CDMZukaku_FRec& CDMZukaku_FRec::operator=(const CDMZukaku_FRec& source) {
  CopyData(source);
  return *this;
}

void CDMZukaku_FRec::CopyData(const CDMZukaku_FRec& source) {
  std::memmove(omitted, source.omitted, sizeof omitted);
}

void CDMZukaku_FRec::init() {
  version = 100;
  std::memset(omitted, 0, sizeof omitted);
}

void CDMZukaku_FRec::DebugString() { DebugLine("f:省略              [%s]", Shown(omitted).c_str()); }

int CDMZukaku_FRec::GetBuffSize() { return 2 + TextLength(omitted); }

int CDMZukaku_FRec::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  PutBuffText(buffer, omitted, pos);
  return GetBuffSize();
}

int CDMZukaku_FRec::GetBuff(char** cursor, int& remaining) {
  return GetBuffByte(cursor, &version, remaining) && GetBuffText(cursor, omitted, remaining);
}

// --- repeated group -------------------------------------------------------

CDMZukaku_Rep::CDMZukaku_Rep() { init(); }
CDMZukaku_Rep::CDMZukaku_Rep(const CDMZukaku_Rep& source) : CObject() {
  init();
  Copy(source);
}
CDMZukaku_Rep::CDMZukaku_Rep(CDMZukaku_Rep&& source) noexcept : CObject() {
  init();
  version = source.version;
  dRec = source.dRec;
  dRec.version = source.dRec.version;
  eRec = source.eRec;
  eRec.version = source.eRec.version;
  INT_PTR taken = 0;
  try {
    for (; taken < source.fRecs.GetSize(); ++taken) fRecs.Add(source.fRecs[taken]);
  } catch (...) {
    for (INT_PTR i = taken; i < source.fRecs.GetSize(); ++i) delete static_cast<CDMZukaku_FRec*>(source.fRecs[i]);
  }
  source.fRecs.RemoveAll();
}
CDMZukaku_Rep::~CDMZukaku_Rep() { RemoveAllRec(); }

CDMZukaku_Rep& CDMZukaku_Rep::operator=(const CDMZukaku_Rep& source) {
  Copy(source);
  return *this;
}

void CDMZukaku_Rep::Copy(const CDMZukaku_Rep& source) {
  if (&source == this) return;
  RemoveAllRec();
  for (int i = 0; i < source.fRecs.GetSize(); ++i) {
    if (!AddRec(*source.GetRec(i))) break;
  }
  dRec = source.dRec;
  eRec = source.eRec;
}

void CDMZukaku_Rep::init() {
  version = 100;
  RemoveAllRec();
}

int CDMZukaku_Rep::AddRec(CDMZukaku_FRec& rec) {
  try {
    std::unique_ptr<CDMZukaku_FRec> copy(new CDMZukaku_FRec(rec));
    fRecs.Add(copy.get());
    copy.release();
    return 1;
  } catch (...) {
    return 0;
  }
}

CDMZukaku_FRec* CDMZukaku_Rep::GetRec(int index) const {
  if (index < 0 || index >= fRecs.GetSize()) return nullptr;
  return static_cast<CDMZukaku_FRec*>(fRecs.GetAt(index));
}

void CDMZukaku_Rep::RemoveAllRec() {
  for (int i = 0; i < fRecs.GetSize(); ++i) delete static_cast<CDMZukaku_FRec*>(fRecs.GetAt(i));
  fRecs.RemoveAll();
}

void CDMZukaku_Rep::DebugString() {
  dRec.DebugString();
  eRec.DebugString();
  for (int i = 0; i < fRecs.GetSize(); ++i) GetRec(i)->DebugString();
}

int CDMZukaku_Rep::GetBuffSize() {
  int size = 5 + dRec.GetBuffSize() + eRec.GetBuffSize();
  for (int i = 0; i < fRecs.GetSize(); ++i) size += GetRec(i)->GetBuffSize();
  return size;
}

int CDMZukaku_Rep::MakeBuff(char** buffer, int& pos) {
  PutBuffByte(buffer, version, pos);
  dRec.MakeBuff(buffer, pos);
  eRec.MakeBuff(buffer, pos);
  PutBuffInt(buffer, static_cast<int>(fRecs.GetSize()), pos);
  for (int i = 0; i < fRecs.GetSize(); ++i) GetRec(i)->MakeBuff(buffer, pos);
  return GetBuffSize();
}

int CDMZukaku_Rep::GetBuff(char** cursor, int& remaining) {
  if (!GetBuffByte(cursor, &version, remaining) || !dRec.GetBuff(cursor, remaining) ||
      !eRec.GetBuff(cursor, remaining))
    return 0;
  int count = 0;
  if (!GetBuffInt(cursor, &count, remaining)) return 0;
  try {
    for (int i = 0; i < count; ++i) {
      // Read in place, so that the record keeps its stored version byte.
      auto rec = std::make_unique<CDMZukaku_FRec>();
      if (!rec->GetBuff(cursor, remaining)) return 0;
      fRecs.Add(rec.get());
      rec.release();
    }
  } catch (...) {
    return 0;
  }
  return 1;
}

// --- map-sheet header -----------------------------------------------------

CDMZukakuRec::CDMZukakuRec() { init(); }
CDMZukakuRec::~CDMZukakuRec() = default;

CDMZukakuRec& CDMZukakuRec::operator=(const CDMZukakuRec& source) {
  CopyData(source);
  version = 100;
  return *this;
}

void CDMZukakuRec::CopyData(const CDMZukakuRec& source) {
  if (&source == this) return;
  aRec = source.aRec;
  bRec = source.bRec;
  cRec = source.cRec;
  CopyItems(reps, source.reps);
}

void CDMZukakuRec::init() {
  version = 100;
  reps.RemoveAll();
}

void CDMZukakuRec::DebugString() {
  aRec.DebugString();
  bRec.DebugString();
  cRec.DebugString();
  for (int i = 0; i < reps.GetSize(); ++i) reps[i].DebugString();
}

int CDMZukakuRec::GetBuffSize() {
  int size = 5 + aRec.GetBuffSize() + bRec.GetBuffSize() + cRec.GetBuffSize();
  for (int i = 0; i < reps.GetSize(); ++i) size += reps[i].GetBuffSize();
  return size;
}

int CDMZukakuRec::MakeBuff(char** out) {
  return MakeTopBuff(GetBuffSize(), out, [this](char** b, int& pos) {
    PutBuffByte(b, version, pos);
    aRec.MakeBuff(b, pos);
    bRec.MakeBuff(b, pos);
    cRec.MakeBuff(b, pos);
    PutBuffInt(b, static_cast<int>(reps.GetSize()), pos);
    for (int i = 0; i < reps.GetSize(); ++i) reps[i].MakeBuff(b, pos);
  });
}

int CDMZukakuRec::GetBuff(char* data, int size) {
  if (data == nullptr) return 0;
  char* cursor = data;
  try {
    return GetBuffByte(&cursor, &version, size) && aRec.GetBuff(&cursor, size) &&
           bRec.GetBuff(&cursor, size) && cRec.GetBuff(&cursor, size) &&
           GetBuffRecords(&cursor, size, reps, [](CDMZukaku_Rep& rep, char** c, int& r) { return rep.GetBuff(c, r); });
  } catch (...) {
    return 0;
  }
}
