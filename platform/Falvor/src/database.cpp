/*
 * Keeps the parts in process memory, as maps from handle to part type to record number. A CFalvor
 * holds just a handle and a definition and looks its records up through Parts or Active, so copies
 * and separately opened objects with the same handle and part type see the same records. Open must
 * succeed first; without a handle the lookups find nothing and the calls return 0 or kNone. The
 * functions in falvor act on the same state from the host's side.
 */
#include <map>

#include "Falvor/falvor.h"
#include "Falvor/testing.h"

namespace {

struct Record {
  bool active = true;
  PartData data;
};

struct Database {
  std::map<int, std::map<ULONG, Record>> parts;  // by part type, by record number
  std::map<unsigned short, std::string> programs;
};

struct State {
  std::map<void*, Database> databases;
  int failOpen = 0;
  int failGetAfter = -1;
};

State& S() {
  static State* s = new State;
  return *s;
}

constexpr ULONG kNone = 0xFFFFFFFFu;

}  // namespace

CFalvor::CFalvor() = default;
CFalvor::CFalvor(const CFalvor&) = default;
CFalvor& CFalvor::operator=(const CFalvor&) = default;
CFalvor::~CFalvor() = default;

BOOL CFalvor::Open(void* handle, const FalvorDef* def) {
  if (handle == nullptr || def == nullptr) return FALSE;
  // NULL arguments return before this, so they do not use up a requested refusal.
  if (S().failOpen > 0) {
    --S().failOpen;
    return FALSE;
  }
  try {
    m_def = *def;
    // Creates the entry when absent and leaves an existing one with its parts untouched. The
    // handle is set after this, so IsOpen turns true once definition and entry both exist.
    S().databases[handle];
    m_pHandle = handle;
    return TRUE;
  } catch (...) {
    m_pHandle = nullptr;
    return FALSE;
  }
}

PartData* CFalvor::NewPartData() const {
  try {
    return new PartData(m_def);
  } catch (...) {
    return nullptr;
  }
}

namespace {

// Indexing by part type adds an empty map on first use, so NULL means there is no database, not
// that it has no parts.
std::map<ULONG, Record>* Parts(void* handle, int partType) {
  if (handle == nullptr) return nullptr;
  auto db = S().databases.find(handle);
  return db != S().databases.end() ? &db->second.parts[partType] : nullptr;
}

Record* Active(void* handle, int partType, ULONG recNo) {
  std::map<ULONG, Record>* parts = Parts(handle, partType);
  if (parts == nullptr) return nullptr;
  auto it = parts->find(recNo);
  return it != parts->end() && it->second.active ? &it->second : nullptr;
}

}  // namespace

int CFalvor::Append(PartData& data, ULONG) {
  std::map<ULONG, Record>* parts = Parts(m_pHandle, m_def.GetPartType());
  if (parts == nullptr || data.GetPartType() != m_def.GetPartType()) return 0;
  try {
    // One past the highest key. Deleted records stay in the map as inactive, so their numbers are
    // not reused: with 1 and 2 stored and 1 deleted, the next is 3.
    ULONG recNo = parts->empty() ? 1 : parts->rbegin()->first + 1;
    Record r{true, data};
    r.data.SetRecNo(recNo);
    parts->emplace(recNo, std::move(r));
    // The caller's part is numbered last, so a failure above leaves it unchanged.
    data.SetRecNo(recNo);
    return 1;
  } catch (...) {
    return 0;
  }
}

int CFalvor::Set(ULONG recNo, PartData& data, ULONG) {
  Record* r = Active(m_pHandle, m_def.GetPartType(), recNo);
  if (r == nullptr || data.GetPartType() != m_def.GetPartType()) return 0;
  try {
    // The copy is finished before the record is touched, so a failed copy keeps the old part. It
    // takes recNo whatever number data carried.
    PartData copy(data);
    copy.SetRecNo(recNo);
    r->data = std::move(copy);
    return 1;
  } catch (...) {
    return 0;
  }
}

int CFalvor::Get(ULONG recNo, PartData& data, ULONG) {
  Record* r = Active(m_pHandle, m_def.GetPartType(), recNo);
  if (r == nullptr || (data.GetPartType() != m_def.GetPartType() && data.GetPartType() != 0)) return 0;
  // Counts calls that passed the checks above. After FailGetAfter(2) the counter is compared at 2,
  // 1 and 0: two calls succeed, the third fails and leaves -1, which turns this off.
  if (S().failGetAfter >= 0 && S().failGetAfter-- == 0) return 0;
  try {
    data = r->data;
    return 1;
  } catch (...) {
    return 0;
  }
}

ULONG CFalvor::GetTopRecNo() const {
  std::map<ULONG, Record>* parts = Parts(m_pHandle, m_def.GetPartType());
  return parts != nullptr && !parts->empty() ? parts->begin()->first : kNone;
}

ULONG CFalvor::GetNextRecNo(ULONG recNo) const {
  std::map<ULONG, Record>* parts = Parts(m_pHandle, m_def.GetPartType());
  if (parts == nullptr) return kNone;
  // upper_bound does not need recNo to exist: with 1 and 2 stored, 0 gives 1, 1 gives 2 and 2
  // gives kNone.
  auto it = parts->upper_bound(recNo);
  return it != parts->end() ? it->first : kNone;
}

BOOL CFalvor::IsActive(ULONG recNo) const { return Active(m_pHandle, m_def.GetPartType(), recNo) != nullptr; }

BOOL Falvor_GetPrgName(void* handle, unsigned short prgNo, CString& name) {
  name.Empty();
  auto db = S().databases.find(handle);
  if (handle == nullptr || db == S().databases.end()) return FALSE;
  auto it = db->second.programs.find(prgNo);
  if (it == db->second.programs.end()) return FALSE;
  try {
    name = it->second.c_str();
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

namespace falvor {

void SetPrgName(void* handle, unsigned short prgNo, const char* name) {
  // Indexing creates the database if needed, so a name can be set before any Open.
  if (handle != nullptr) S().databases[handle].programs[prgNo] = name != nullptr ? name : "";
}

void SetRecordActive(void* handle, int partType, ULONG recNo, bool active) {
  if (handle == nullptr) return;
  auto& parts = S().databases[handle].parts[partType];
  auto it = parts.find(recNo);
  if (it != parts.end()) it->second.active = active;
}

void FailOpen(int count) { S().failOpen = count; }
void FailGetAfter(int count) { S().failGetAfter = count; }

void Reset() {
  // Opened CFalvor objects keep their handle and still report IsOpen, but find no parts until the
  // entry exists again.
  S().databases.clear();
  S().failOpen = 0;
  S().failGetAfter = -1;
}

}  // namespace falvor
