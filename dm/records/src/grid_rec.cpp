/*
 * Connects the grid and TIN records and their tables to the shared field templates, which find
 * each class's fields through its Layout in record_fields.h. Constructors run init() first, and
 * copies then go through CopyData, so a new object starts from the defaults. A record is read and
 * written at a position it shares with its neighbours in the block, while a table handles the
 * block as a whole. The classes differ mainly in what a copy does with the version.
 */
#include "Halpric/dm_grid_rec.h"
#include "record_fields.h"

using namespace dmbuf;

// --- grid record: copies keep the version, a move takes it ---------------

CDMGridRec::CDMGridRec() { init(); }
// MFC's CObject cannot be copied, so the base is default-constructed here. init() must run first:
// it gives the new object its version, which CopyData leaves alone.
CDMGridRec::CDMGridRec(const CDMGridRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMGridRec::CDMGridRec(CDMGridRec&& source) noexcept : CObject() {
  init();
  TakeFields(*this, source);
}
CDMGridRec::~CDMGridRec() = default;
CDMGridRec& CDMGridRec::operator=(const CDMGridRec& source) {
  CopyData(source);
  return *this;
}
void CDMGridRec::CopyData(const CDMGridRec& source) { CopyFields(*this, source); }
void CDMGridRec::init() { InitFields(*this); }
void CDMGridRec::DebugString() { ShowFields(*this); }
int CDMGridRec::GetBuffSize() { return SizeOf(*this); }
int CDMGridRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
// cursor and remaining belong to the caller and move on with the read, so the next record of the
// table starts where this one ended.
int CDMGridRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

// --- TIN record: copies take the version ---------------------------------

CDMTriangRec::CDMTriangRec() { init(); }
CDMTriangRec::CDMTriangRec(const CDMTriangRec& source) : CObject() {
  init();
  CopyData(source);
}
CDMTriangRec::CDMTriangRec(CDMTriangRec&& source) noexcept : CObject() {
  init();
  TakeFields(*this, source);
}
CDMTriangRec::~CDMTriangRec() = default;
CDMTriangRec& CDMTriangRec::operator=(const CDMTriangRec& source) {
  CopyData(source);
  return *this;
}
// The copy constructor and operator= both come through here, so both take the version. With a
// target at version 100 and a source at 101, the target ends at 101; a grid record in the same
// case stays at 100.
void CDMTriangRec::CopyData(const CDMTriangRec& source) { CopyFields(*this, source, Versions::kCopied); }
void CDMTriangRec::init() { InitFields(*this); }
void CDMTriangRec::DebugString() { ShowFields(*this); }
int CDMTriangRec::GetBuffSize() { return SizeOf(*this); }
int CDMTriangRec::MakeBuff(char** buffer, int& pos) { return WritePart(*this, buffer, pos); }
int CDMTriangRec::GetBuff(char** cursor, int& remaining) { return ReadPart(*this, cursor, remaining); }

// --- the tables ----------------------------------------------------------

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
void CDMGridRecTbl::CopyData(const CDMGridRecTbl& source) { CopyFields(*this, source); }
void CDMGridRecTbl::init() { InitFields(*this); }
void CDMGridRecTbl::DebugString() { ShowFields(*this); }
int CDMGridRecTbl::GetBuffSize() { return SizeOf(*this); }
int CDMGridRecTbl::MakeBuff(char** out) { return WriteTop(*this, out); }
int CDMGridRecTbl::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }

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
// Unlike the record's CopyData, this one does not pass kCopied, so the table keeps its own version
// byte.
void CDMTriangRecTbl::CopyData(const CDMTriangRecTbl& source) { CopyFields(*this, source); }
void CDMTriangRecTbl::init() { InitFields(*this); }
void CDMTriangRecTbl::DebugString() { ShowFields(*this); }
int CDMTriangRecTbl::GetBuffSize() { return SizeOf(*this); }
int CDMTriangRecTbl::MakeBuff(char** out) { return WriteTop(*this, out); }
// size is passed by value: the caller learns the result of the read, but not how many bytes were
// left over.
int CDMTriangRecTbl::GetBuff(char* data, int size) { return ReadTop(*this, data, size); }
