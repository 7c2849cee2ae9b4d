#include "Yelmor/yelmor.h"
#include "Yelmor/testing.h"

#include <map>

namespace {

std::map<ULONG, std::map<ULONG, SvyZaRec>>& Databases() {
  static std::map<ULONG, std::map<ULONG, SvyZaRec>> databases;
  return databases;
}
ULONG g_nextHandle = 1;
int g_failGetRecAt = 0;

}  // namespace

CYelmor::CYelmor(ULONG handle) : m_nHandle(Databases().count(handle) != 0 ? handle : 0) {}

CYelmor::~CYelmor() = default;

int CYelmor::GetRec(ULONG no, SvyZaRec& rec) {
  if (g_failGetRecAt > 0 && --g_failGetRecAt == 0) return 0;
  auto db = Databases().find(m_nHandle);
  if (m_nHandle == 0 || db == Databases().end()) return 0;
  auto it = db->second.find(no);
  if (it == db->second.end()) return 0;
  rec = it->second;
  return 1;
}

namespace yelmor {

ULONG NewDatabase() {
  ULONG handle = g_nextHandle++;
  Databases()[handle];
  return handle;
}

void PutRec(ULONG handle, const SvyZaRec& rec) {
  auto db = Databases().find(handle);
  if (db != Databases().end()) db->second[rec.no] = rec;
}

void ResetDatabases() { Databases().clear(); }

void FailGetRecAt(int nth) { g_failGetRecAt = nth > 0 ? nth : 0; }

}  // namespace yelmor
