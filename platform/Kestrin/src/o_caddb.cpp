/*
 * Records the calls on a cross-section drawing database and gives their scripted results, through
 * the base's Called. The names carry O_CadDB, so a result scripted here does not touch the J_CadDB
 * member of the same name. Inherited members such as init and Is_pOKEx still record under
 * JO_CadDB, and the inherited nothrow new counts towards jannor::FailNewAt.
 */
#include "Kestrin/o_caddb.h"

#include "Xemrel/testing.h"

using xemrel::Arg;

O_CadDB::O_CadDB(HFALVOR partDb, ULONG road1, ULONG road2, int value) {
  Called("O_CadDB::O_CadDB", {Arg(partDb), road1, road2, value});
}

O_CadDB::O_CadDB(CKSvyCadDocument* doc, HFALVOR partDb) { Called("O_CadDB::O_CadDB", {Arg(doc), Arg(partDb)}); }

// The last call an object records, since the base destructor records nothing.
O_CadDB::~O_CadDB() { Called("O_CadDB::~O_CadDB"); }

int O_CadDB::SetOPaper() { return static_cast<int>(Called("O_CadDB::SetOPaper")); }
int O_CadDB::CreateZumen(int n, CKSvyCadDocument* doc) {
  return static_cast<int>(Called("O_CadDB::CreateZumen", {n, Arg(doc)}));
}
void O_CadDB::DeleteOPaper(int n) { Called("O_CadDB::DeleteOPaper", {n}); }
void O_CadDB::AllDeleteOPaper() { Called("O_CadDB::AllDeleteOPaper"); }
void O_CadDB::ChangeOPaper(int n, CKSvyCadDocument* doc) { Called("O_CadDB::ChangeOPaper", {n, Arg(doc)}); }
int O_CadDB::SetZumenInfo(int n, CString* info1, CString* info2, CString* info3) {
  // The strings are passed on as addresses, not as texts.
  return static_cast<int>(Called("O_CadDB::SetZumenInfo", {n, Arg(info1), Arg(info2), Arg(info3)}));
}
void O_CadDB::SetSakuzu() { Called("O_CadDB::SetSakuzu"); }
int O_CadDB::Replace() { return static_cast<int>(Called("O_CadDB::Replace")); }
void O_CadDB::GetDegi(int* a, ULONG* b, WORD* c, WORD* d) {
  // The body writes nothing through the four pointers, so a caller should set its variables
  // beforehand.
  Called("O_CadDB::GetDegi", {Arg(a), Arg(b), Arg(c), Arg(d)});
}
void O_CadDB::Finish(int how) { Called("O_CadDB::Finish", {how}); }
int O_CadDB::SetDefDivision(SvyDefDivision* division) {
  return static_cast<int>(Called("O_CadDB::SetDefDivision", {Arg(division)}));
}
int O_CadDB::Play() { return static_cast<int>(Called("O_CadDB::Play")); }
int O_CadDB::CreateDoc_From_Page(CKSvyCadDocument* doc, WORD page, CKSvyCadDocument* target) {
  // `page` widens from an unsigned WORD, so it is recorded as 0 to 65535.
  return static_cast<int>(Called("O_CadDB::CreateDoc_From_Page", {Arg(doc), page, Arg(target)}));
}
int O_CadDB::GetZumenUmbrelAttr(UmbrelAttr* attr) {
  return static_cast<int>(Called("O_CadDB::GetZumenUmbrelAttr", {Arg(attr)}));
}
