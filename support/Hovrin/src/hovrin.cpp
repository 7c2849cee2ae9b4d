/*
 * Gives typed access to the records of part type 2378 on top of the untyped calls of PartData and
 * CFalvor. Each accessor adds a record type number and the size of its struct, so callers never
 * pass either. The database constructor opens the handle with a freshly built definition, and the
 * two interface classes read the fixed records of a part they are given, with a fallback result
 * when the read fails.
 */
#include "Hovrin/hovrin.h"

#include <cstring>

#include "definition.h"

namespace {

// These numbers are the positions at which BuildPartDef adds the types, so the two places must
// agree.
constexpr int kRefType = 0;
constexpr int kFormType = 1;
constexpr int kAddrType = 2;

// Takes a plain const PartData because the interface classes receive that and not a HovrinData;
// GetRefF shares it.
int ReadRef(const PartData& part, ROAD02378_ODNSDK_REF_F& ref) {
  return part.GetFixData(kRefType, &ref, sizeof ref);
}

int ReadForm(const PartData& part, ROAD02378_ODNSDK_F& form) {
  return part.GetFixData(kFormType, &form, sizeof form);
}

}  // namespace

HovrinData::HovrinData() = default;
HovrinData::HovrinData(const PartData& data) : PartData(data) {}
HovrinData::HovrinData(const FalvorDef& def) : PartData(def) {}
HovrinData::HovrinData(const HovrinData& other) = default;
HovrinData::~HovrinData() = default;

int HovrinData::GetRefF(ROAD02378_ODNSDK_REF_F& ref) { return ReadRef(*this, ref); }
int HovrinData::PutRefF(ROAD02378_ODNSDK_REF_F& ref) { return SetFixData(kRefType, &ref, sizeof ref); }
int HovrinData::GetF(ROAD02378_ODNSDK_F& form) { return ReadForm(*this, form); }
int HovrinData::PutF(ROAD02378_ODNSDK_F& form) { return SetFixData(kFormType, &form, sizeof form); }

int HovrinData::GetDataCnt() { return PartData::GetDataCnt(kAddrType); }
int HovrinData::AppendAddr(ANYADDR& addr) { return AppendData(kAddrType, &addr, sizeof addr); }
int HovrinData::GetAddr(int index, ANYADDR& addr) { return GetData(kAddrType, index, &addr, sizeof addr); }
int HovrinData::PutAddr(int index, ANYADDR& addr) { return PutData(kAddrType, index, &addr, sizeof addr); }
// Any nonzero result of the base becomes 1 here, as in DelAddr; the calls above pass the base's
// result through unchanged.
int HovrinData::InsAddr(int index, ANYADDR& addr) { return InsData(kAddrType, index, &addr, sizeof addr) ? 1 : 0; }
int HovrinData::DelAddr(int index, int count) { return DelData(kAddrType, index, count) ? 1 : 0; }
void HovrinData::ClearAddr() { ClearData(kAddrType); }

// Scans from the front and stops at the first match: with addresses 5, 9, 9 a search for 9 ends at
// index 1. An empty part gives 0, and an entry that cannot be read is skipped, so its placeholder
// -1 never counts as a match.
int HovrinData::SrchAddr(const ANYADDR& addr) {
  const int count = GetDataCnt();
  for (int i = 0; i < count; ++i) {
    ANYADDR entry{-1};
    if (GetAddr(i, entry) && entry.addr == addr.addr) return 1;
  }
  return 0;
}

void HovrinData::Clear() { PartData::Clear(); }

CHovrinDB::CHovrinDB(void* handle) {
  FalvorDef* def = BuildPartDef();
  if (def == nullptr) return;  // stays unopened
  // The definition is deleted right after this call, so it serves only while Open runs.
  Open(handle, def);
  delete def;
}
CHovrinDB::CHovrinDB(const CHovrinDB& other) = default;
CHovrinDB::~CHovrinDB() = default;

int CHovrinDB::Append(HovrinData& data, ULONG flags) { return CFalvor::Append(data, flags); }
int CHovrinDB::Set(ULONG recNo, HovrinData& data, ULONG flags) { return CFalvor::Set(recNo, data, flags); }
int CHovrinDB::Get(ULONG recNo, HovrinData& data, ULONG flags) { return CFalvor::Get(recNo, data, flags); }

COlbrin02378::COlbrin02378() = default;
COlbrin02378::~COlbrin02378() = default;

// A part number of 12 comes back as 12. A stored -1 converts to 0xFFFFFFFF, the same value as a
// failed read, so callers cannot tell the two apart.
ULONG COlbrin02378::GetLinkingRoadPartNo(const PartData& part) {
  ROAD02378_ODNSDK_REF_F ref{-1, 0};
  return ReadRef(part, ref) ? static_cast<ULONG>(ref.roadPartNo) : 0xFFFFFFFFu;
}

int COlbrin02378::GetRMTListColumnCount() { return 1; }

int COlbrin02378::GetRMTListColumn(int index, OLBRIN_COLUMN& column) {
  if (index != 0) return 0;
  OLBRIN_COLUMN c{};
  std::strcpy(c.title, "区分");
  c.format = 2;
  c.width = 80;
  // The column is filled in a zeroed local and copied whole, so no old bytes of the caller's
  // struct remain; for an index other than 0 it is left untouched.
  std::memcpy(&column, &c, sizeof c);
  return 1;
}

int COlbrin02378::GetRMTListItemText(const PartData& part, int index, CString& text) {
  ROAD02378_ODNSDK_F form{};
  // The index is tested first, so a wrong one costs no read. Either failure leaves the caller's
  // text as it was.
  if (index != 0 || !ReadForm(part, form)) return 0;
  text = form.terrain == 1 ? "平地" : "山地";
  return 1;
}

CDelvar02378::CDelvar02378() = default;
CDelvar02378::~CDelvar02378() = default;

int CDelvar02378::GetLinkingGpsWorkNo(const PartData& part) {
  ROAD02378_ODNSDK_REF_F ref{-1, 0};
  return ReadRef(part, ref) ? ref.gpsWorkNo : -1;
}

// With a count of 0 there is no valid index, hence the two calls below refuse every one and leave
// their output arguments alone.
int CDelvar02378::GetRMTListColumnCount() { return 0; }
int CDelvar02378::GetRMTListColumn(int, OLBRIN_COLUMN&) { return 0; }
int CDelvar02378::GetRMTListItemText(const PartData&, int, CString&) { return 0; }
