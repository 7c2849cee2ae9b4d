/*
 * Records the calls made on road drawing databases and answers them from the test script. Members
 * hand their class-qualified name and arguments to Called, which records the call first and then
 * looks up the result under the same name; void members drop that result. Pointers are turned into
 * integers by Arg, and the members write nothing through them. Apart from that, the nothrow new
 * shares one countdown with jannor::FailNewAt.
 */
#include "Jannor/caddb.h"

#include <string>

#include "Jannor/testing.h"

using xemrel::Arg;

namespace {
// Nothrow allocations left up to and including the one that fails; 0 when none will. One count
// serves every class derived from JO_CadDB.
int g_failNew = 0;
}  // namespace

JO_CadDB::JO_CadDB() = default;
JO_CadDB::~JO_CadDB() = default;

void* JO_CadDB::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Testing for more than 0 first keeps an idle count at 0. After FailNewAt(2) the first new
  // lowers it to 1 and allocates, the second reaches 0 and gives NULL, and later ones allocate
  // again.
  if (g_failNew > 0 && --g_failNew == 0) return nullptr;
  return ::operator new(size, std::nothrow);
}

void JO_CadDB::operator delete(void* p) noexcept { ::operator delete(p); }
// The language calls this form when a constructor throws after the nothrow new; without it that
// memory would leak.
void JO_CadDB::operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }

long JO_CadDB::Called(const char* name, std::initializer_list<std::intptr_t> args) const {
  xemrel::RecordCall(this, name, args);
  return xemrel::Result(name);
}

int JO_CadDB::init() { return static_cast<int>(Called("JO_CadDB::init")); }
void JO_CadDB::fin() { Called("JO_CadDB::fin"); }

int JO_CadDB::Is_pOKEx() {
  // Called cannot pass a fallback result, so this member records and looks up by itself, with 1 as
  // the fallback.
  xemrel::RecordCall(this, "JO_CadDB::Is_pOKEx");
  return static_cast<int>(xemrel::Result("JO_CadDB::Is_pOKEx", 1));
}

int JO_CadDB::CreateAllZumen(CKSvyCadDocument* doc) {
  return static_cast<int>(Called("JO_CadDB::CreateAllZumen", {Arg(doc)}));
}

J_CadDB::J_CadDB(HFALVOR partDb, ULONG road1, ULONG road2, int value) {
  // Both constructors record under one name; the arguments tell them apart, four here and two
  // below.
  Called("J_CadDB::J_CadDB", {Arg(partDb), road1, road2, value});
}

J_CadDB::J_CadDB(CKSvyCadDocument* doc, HFALVOR partDb) { Called("J_CadDB::J_CadDB", {Arg(doc), Arg(partDb)}); }

J_CadDB::~J_CadDB() { Called("J_CadDB::~J_CadDB"); }

int J_CadDB::SetJPaper() { return static_cast<int>(Called("J_CadDB::SetJPaper")); }
int J_CadDB::CreateZumen(int n, CKSvyCadDocument* doc) {
  return static_cast<int>(Called("J_CadDB::CreateZumen", {n, Arg(doc)}));
}
void J_CadDB::DeleteJPaper(int n) { Called("J_CadDB::DeleteJPaper", {n}); }
void J_CadDB::AllDeleteJPaper() { Called("J_CadDB::AllDeleteJPaper"); }
void J_CadDB::ChangeJPaper(int n, CKSvyCadDocument* doc) { Called("J_CadDB::ChangeJPaper", {n, Arg(doc)}); }
int J_CadDB::SetZumenInfo(int n, CString* info1, CString* info2, CString* info3) {
  return static_cast<int>(Called("J_CadDB::SetZumenInfo", {n, Arg(info1), Arg(info2), Arg(info3)}));
}
void J_CadDB::SetSakuzu() { Called("J_CadDB::SetSakuzu"); }
int J_CadDB::HaichiCancel() { return static_cast<int>(Called("J_CadDB::HaichiCancel")); }
void J_CadDB::GetDegi(int* a, ULONG* b, WORD* c, WORD* d) {
  Called("J_CadDB::GetDegi", {Arg(a), Arg(b), Arg(c), Arg(d)});
}
void J_CadDB::Finish(int how) { Called("J_CadDB::Finish", {how}); }
int J_CadDB::SetDefDivision(SvyDefDivision* division) {
  return static_cast<int>(Called("J_CadDB::SetDefDivision", {Arg(division)}));
}
int J_CadDB::Play() { return static_cast<int>(Called("J_CadDB::Play")); }
int J_CadDB::CreateDoc_From_Page(CKSvyCadDocument* doc, WORD page, CKSvyCadDocument* target) {
  return static_cast<int>(Called("J_CadDB::CreateDoc_From_Page", {Arg(doc), page, Arg(target)}));
}
int J_CadDB::GetZumenUmbrelAttr(UmbrelAttr* attr) {
  return static_cast<int>(Called("J_CadDB::GetZumenUmbrelAttr", {Arg(attr)}));
}

namespace jannor {

// A new call replaces the running count and does not add to it; a negative nth counts as 0.
void FailNewAt(int nth) { g_failNew = nth > 0 ? nth : 0; }

}  // namespace jannor
