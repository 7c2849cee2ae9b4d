// The host's road drawing databases: JO_CadDB, the base of the drawing
// database of one road, and J_CadDB, the longitudinal-profile drawings'
// one. Their inner working is the host's: every call is recorded with its
// arguments and gives its scripted result (Xemrel/testing.h; 0 unless
// scripted, Is_pOKEx 1), under the name "<class>::<member>".
//
// Objects are made with new (std::nothrow), which a test can make fail
// (jannor::FailNewAt, Jannor/testing.h), and deleted through the virtual
// destructor; they may also live on the stack.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>

#include "Marnel/division.h"
#include "Pendrel/part_system.h"
#include "Umbrel/attr.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class CKSvyCadDocument;

class PLATFORM_API JO_CadDB {
 public:
  // In the host's slot order.
  virtual int init();
  virtual void fin();
  virtual ~JO_CadDB();
  JO_CadDB(const JO_CadDB&) = delete;
  JO_CadDB& operator=(const JO_CadDB&) = delete;

  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t) = delete;

  // Nonzero when the database could be opened for its road.
  int Is_pOKEx();
  int CreateAllZumen(CKSvyCadDocument* doc);

 protected:
  JO_CadDB();
  // Records the call `name` of this object with its arguments and gives its
  // scripted result.
  long Called(const char* name, std::initializer_list<std::intptr_t> args = {}) const;
};

class PLATFORM_API J_CadDB : public JO_CadDB {
 public:
  // The database of a road: the part database, the road's two handles and
  // a value.
  J_CadDB(HFALVOR partDb, ULONG road1, ULONG road2, int value);
  // The database of one drawing document and its part database.
  J_CadDB(CKSvyCadDocument* doc, HFALVOR partDb);
  ~J_CadDB() override;

  int SetJPaper();
  int CreateZumen(int n, CKSvyCadDocument* doc);
  void DeleteJPaper(int n);
  void AllDeleteJPaper();
  void ChangeJPaper(int n, CKSvyCadDocument* doc);
  int SetZumenInfo(int n, CString* info1, CString* info2, CString* info3);
  void SetSakuzu();
  int HaichiCancel();
  void GetDegi(int* a, ULONG* b, WORD* c, WORD* d);
  void Finish(int how);
  int SetDefDivision(SvyDefDivision* division);
  int Play();
  int CreateDoc_From_Page(CKSvyCadDocument* doc, WORD page, CKSvyCadDocument* target);
  int GetZumenUmbrelAttr(UmbrelAttr* attr);
};
