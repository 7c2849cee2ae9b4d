/*
 * Survey points live in a process-wide map from handle to point number to record. A CYelmor keeps
 * only the handle and looks it up on every read, so records put in after its construction are
 * found, and reads fail once ResetDatabases has run.
 */
#include "Yelmor/yelmor.h"
#include "Yelmor/testing.h"

#include <cstring>
#include <map>
#include <string>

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
  // Counted before any lookup, so a read of a missing point uses up a count too. With 2, the next
  // read goes on, the one after fails, and the counter then rests at 0, which is off.
  if (g_failGetRecAt > 0 && --g_failGetRecAt == 0) return 0;
  auto db = Databases().find(m_nHandle);
  if (m_nHandle == 0 || db == Databases().end()) return 0;
  auto it = db->second.find(no);
  if (it == db->second.end()) return 0;
  rec = it->second;
  return 1;
}

BOOL CYelmor::GetReportNoName(int kind, ULONG no, CString& name) {
  name = "";
  SvyZaRec rec;
  if ((kind < 1 || kind > 3) || !GetRec(no, rec)) return FALSE;
  std::string number = std::to_string(rec.no);
  // A name may fill all 20 bytes without a NUL, so the field bounds the length.
  std::string text(rec.name, strnlen(rec.name, sizeof rec.name));
  if (kind == 1) {
    name = number.c_str();
  } else if (kind == 2) {
    name = text.c_str();
  } else {
    // The joined temporary lives until this statement ends, long enough to be copied.
    name = text.empty() ? number.c_str() : (number + " " + text).c_str();
  }
  return TRUE;
}

namespace yelmor {

ULONG NewDatabase() {
  ULONG handle = g_nextHandle++;
  // operator[] inserts the empty database, which the constructor's count and PutRec need to find.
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
