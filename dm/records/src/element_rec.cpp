/*
 * Binds the element record's members to its field table, so size, layout, defaults and debug
 * output follow from the table.
 */
#include "Halpric/dm_element_rec.h"
#include "record_fields.h"

using namespace dmbuf;

CDMElementRec::CDMElementRec() { init(); }

CDMElementRec::~CDMElementRec() = default;

CDMElementRec& CDMElementRec::operator=(const CDMElementRec& source) {
  Copy(source);
  // CopyFields leaves the version byte alone by default, so assignment, unlike Copy, sets it.
  version = 100;
  return *this;
}

void CDMElementRec::Copy(const CDMElementRec& source) { CopyFields(*this, source); }
void CDMElementRec::init() { InitFields(*this); }
void CDMElementRec::DebugString() { ShowFields(*this); }
int CDMElementRec::GetBuffSize() { return SizeOf(*this); }
int CDMElementRec::MakeBuff(char** out) { return WriteTop(*this, out); }
int CDMElementRec::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }
