// The host's cross-section road drawing database, on the base of
// Jannor/caddb.h (calls recorded and results scripted the same way).
#pragma once

#include "Jannor/caddb.h"
#include "win/export.h"

class PLATFORM_API O_CadDB : public JO_CadDB {
 public:
  O_CadDB(HFALVOR partDb, ULONG road1, ULONG road2, int value);
  O_CadDB(CKSvyCadDocument* doc, HFALVOR partDb);
  ~O_CadDB() override;

  int SetOPaper();
  int CreateZumen(int n, CKSvyCadDocument* doc);
  void DeleteOPaper(int n);
  void AllDeleteOPaper();
  void ChangeOPaper(int n, CKSvyCadDocument* doc);
  int SetZumenInfo(int n, CString* info1, CString* info2, CString* info3);
  void SetSakuzu();
  int Replace();
  void GetDegi(int* a, ULONG* b, WORD* c, WORD* d);
  void Finish(int how);
  int SetDefDivision(SvyDefDivision* division);
  int Play();
  int CreateDoc_From_Page(CKSvyCadDocument* doc, WORD page, CKSvyCadDocument* target);
  int GetZumenUmbrelAttr(UmbrelAttr* attr);
};
