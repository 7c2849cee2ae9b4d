/*
 * Passes exported C calls on to the road bar of the main frame or to the drawing database the bar
 * holds. The functions look the bar up anew through Get_PRoadBar, and its m_pJODB is the state
 * they share: MakeJODB sets it, DeleteJOHandle deletes and clears it. Calls that differ by
 * database class go through Forward or ForwardCall, which check mode and class together. The
 * functions ending in _Zumen stand apart and make or delete databases without touching the bar.
 */
#include "Gastrel/road.h"

#include <limits>
#include <new>

#include "Lomvar/style_dialog.h"
#include "Pendrel/app.h"
#include "Pramel/zumen_dialog.h"
#include "Noskar/style_dialog.h"

namespace {

// Everything but cross-section counts as longitudinal. A mode of 2 therefore takes the J_CadDB
// branch here, whereas BarDatabase compares the mode exactly and gives null for it.
bool Longitudinal(const CKXemrel& bar) { return bar.m_nMode != XEMREL_MODE_CROSS; }

// Calls `j` on the bar's database when the mode is longitudinal and the
// database a J_CadDB, `o` when the mode is cross-section and it is an
// O_CadDB; `neutral` otherwise, calling nothing.
template <class R, class J, class O>
R Forward(R neutral, J j, O o) {
  // R is deduced from the neutral value, so passing 0 makes it int and the result of j or o is
  // converted to that.
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_pJODB == nullptr) return neutral;
  if (Longitudinal(*bar)) {
    // The mode says which class to expect, but the object itself decides: the cast gives null when
    // the two disagree, and the neutral value is returned.
    auto* db = dynamic_cast<J_CadDB*>(bar->m_pJODB);
    return db != nullptr ? j(*db) : neutral;
  }
  auto* db = dynamic_cast<O_CadDB*>(bar->m_pJODB);
  return db != nullptr ? o(*db) : neutral;
}

// The same for calls without a result.
template <class J, class O>
void ForwardCall(J j, O o) {
  // Forward needs a value to return, so both wrappers give a dummy 0 that is dropped here.
  Forward(
      0,
      [&](J_CadDB& db) {
        j(db);
        return 0;
      },
      [&](O_CadDB& db) {
        o(db);
        return 0;
      });
}

// The bar's database when the bar's mode is exactly `mode` and the database
// is of class DB, made first when asked for and possible.
template <class DB>
DB* BarDatabase(int mode, int create) {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_nMode != mode) return nullptr;
  // The result of MakeJODB need not be looked at: when it fails, m_pJODB is still null, and the
  // cast of a null pointer below gives null.
  if (bar->m_pJODB == nullptr && create != 0 && bar->m_hRoad1 != 0 && bar->m_hRoad2 != 0) MakeJODB(0);
  return dynamic_cast<DB*>(bar->m_pJODB);
}

template <class DB>
DB* DocumentDatabase(CKSvyCadDocument* doc) {
  if (doc == nullptr) return nullptr;
  // Unlike MakeJODB, this does not ask Is_pOKEx, so the caller gets the object whether or not the
  // database opened.
  return new (std::nothrow) DB(doc, doc->GetFalvorHandle());
}

}  // namespace

extern "C" {

CKXemrel* Get_PRoadBar() {
  CKFrameWnd* frame = KorGetMainWnd(nullptr);
  return frame != nullptr ? frame->GetRoadBar() : nullptr;
}

void Lay_RemakeDIB(int which) {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->IsActive() == 0) return;
  if (which == -1) {
    // The first null ends the loop, so a document numbered after a gap is not reached. With
    // documents 0, 1 and 2, GetDoc is asked four times. The limit keeps n from overflowing if null
    // never comes.
    for (int n = 0; n < std::numeric_limits<int>::max(); ++n) {
      CKSvyCadDocument* doc = bar->GetDoc(n);
      if (doc == nullptr) break;
      bar->UpdateView(doc);
    }
  } else if (which == -2) {
    bar->UpdateView(nullptr);
  } else if (CKSvyCadDocument* doc = bar->GetDoc(which)) {
    bar->UpdateView(doc);
  }
}

LONG Lay_CreateZumen(int n) {
  CKXemrel* bar = Get_PRoadBar();
  return bar != nullptr ? bar->OnCreateZumen(n, 0) : 0;
}

LONG Lay_DeleteZumen(int a, int b) {
  CKXemrel* bar = Get_PRoadBar();
  return bar != nullptr ? bar->OnDeleteZumen(a, b) : 0;
}

int Lay_GetZumenName(int n, CString* name1, CString* name2, CString* name3) {
  CKXemrel* bar = Get_PRoadBar();
  return bar != nullptr ? bar->GetZumenName(n, name1, name2, name3) : 0;
}

CKSvyCadDocument* Lay_GetDoc(int n) {
  CKXemrel* bar = Get_PRoadBar();
  return bar != nullptr ? bar->GetDoc(n) : nullptr;
}

J_CadDB* Get_JCADDB(int create) { return BarDatabase<J_CadDB>(XEMREL_MODE_LONGITUDINAL, create); }

O_CadDB* Get_OCADDB(int create) { return BarDatabase<O_CadDB>(XEMREL_MODE_CROSS, create); }

int MakeJODB(int value) {
  CKApp* app = KorGetApp();
  if (app == nullptr) return 0;
  KorvaSysData* system = app->GetPartSysData(app->GetPartSysNo());
  // This and the checks below come before anything is made, so an early return leaves the bar as
  // it was.
  if (system == nullptr || system->m_hFalvor == nullptr) return 0;
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_hRoad1 == 0 || bar->m_hRoad2 == 0) return 0;
  // The bar's database is never replaced: it would be lost.
  if (bar->m_pJODB != nullptr) return 0;
  JO_CadDB* db = nullptr;
  // Uses the same mode test as Forward, so the class made here is the one Forward expects as long
  // as the mode does not change.
  if (Longitudinal(*bar)) {
    db = new (std::nothrow) J_CadDB(system->m_hFalvor, bar->m_hRoad1, bar->m_hRoad2, value);
  } else {
    db = new (std::nothrow) O_CadDB(system->m_hFalvor, bar->m_hRoad1, bar->m_hRoad2, value);
  }
  bar->m_pJODB = db;
  if (db == nullptr) return 0;
  if (db->Is_pOKEx() != 0) return 1;
  // The bar already holds the pointer at this point, so it has to be cleared along with the
  // delete, or later calls would use a deleted object.
  delete db;
  bar->m_pJODB = nullptr;
  return 0;
}

int SetJOPaper() {
  return Forward(
      0, [](J_CadDB& db) { return db.SetJPaper(); }, [](O_CadDB& db) { return db.SetOPaper(); });
}

int CreateAllZumen(CKSvyCadDocument* doc) {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_pJODB == nullptr) return 0;
  // Called through the common base class, so mode and class are not compared. This call goes
  // through even where Forward would return its neutral value.
  return bar->m_pJODB->CreateAllZumen(doc);
}

int CreateZumen(int n, CKSvyCadDocument* doc) {
  return Forward(
      0, [&](J_CadDB& db) { return db.CreateZumen(n, doc); }, [&](O_CadDB& db) { return db.CreateZumen(n, doc); });
}

void DeleteJOPaper(int n) {
  ForwardCall([&](J_CadDB& db) { db.DeleteJPaper(n); }, [&](O_CadDB& db) { db.DeleteOPaper(n); });
}

void AllDeleteJOPaper() {
  ForwardCall([](J_CadDB& db) { db.AllDeleteJPaper(); }, [](O_CadDB& db) { db.AllDeleteOPaper(); });
}

void ChangeJOPaper(int n, CKSvyCadDocument* doc) {
  ForwardCall([&](J_CadDB& db) { db.ChangeJPaper(n, doc); }, [&](O_CadDB& db) { db.ChangeOPaper(n, doc); });
}

void DeleteJOHandle() {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_pJODB == nullptr) return;
  delete bar->m_pJODB;
  // Clearing the pointer also lets MakeJODB work again, as it refuses while the bar holds a
  // database.
  bar->m_pJODB = nullptr;
}

int SetZumenInfo(int n, CString* info1, CString* info2, CString* info3) {
  return Forward(
      0, [&](J_CadDB& db) { return db.SetZumenInfo(n, info1, info2, info3); },
      [&](O_CadDB& db) { return db.SetZumenInfo(n, info1, info2, info3); });
}

int GetSaveName(CByteArray* values, CStringArray* names) {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr) return 0;
  // Every value needs its name: a shorter list would be read past its end.
  if (values == nullptr || names == nullptr || names->GetSize() < values->GetSize()) return 0;
  try {
    // The dialog edits these copies and not the caller's arrays, so a cancel has nothing to undo.
    ROADZUDAT records;
    for (INT_PTR i = 0; i < values->GetSize(); ++i) {
      PramelData d;
      d.value = values->GetAt(i);
      d.text = names->GetAt(i);
      records.Add(d);
    }
    if (RoadZumen_CreateDlg(bar, &records, nullptr, nullptr, nullptr, nullptr) == 0) return 0;
    // The second bound matters if the dialog returns more records than it was given: the surplus
    // is dropped. It also covers names, which was checked to be at least as long as values.
    for (INT_PTR i = 0; i < records.GetSize() && i < values->GetSize(); ++i) {
      // Only the low byte fits the array: a value of 300 comes back as 44.
      values->SetAt(i, static_cast<BYTE>(records[i].value & 0xFF));
      names->SetAt(i, records[i].text);
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

void SetSakuzu() {
  ForwardCall([](J_CadDB& db) { db.SetSakuzu(); }, [](O_CadDB& db) { db.SetSakuzu(); });
}

int HaichiCancel() {
  return Forward(
      0, [](J_CadDB& db) { return db.HaichiCancel(); }, [](O_CadDB&) { return 0; });
}

void GetDegi(int* a, ULONG* b, WORD* c, WORD* d) {
  ForwardCall([&](J_CadDB& db) { db.GetDegi(a, b, c, d); }, [&](O_CadDB& db) { db.GetDegi(a, b, c, d); });
}

void Finish(int how) {
  ForwardCall([&](J_CadDB& db) { db.Finish(how); }, [&](O_CadDB& db) { db.Finish(how); });
}

int SetDefDivision(SvyDefDivision* division) {
  return Forward(
      0, [&](J_CadDB& db) { return db.SetDefDivision(division); },
      [&](O_CadDB& db) { return db.SetDefDivision(division); });
}

int SetRoadZskDlg(CWnd* parent) {
  CKXemrel* bar = Get_PRoadBar();
  if (bar == nullptr || bar->m_pJODB == nullptr) return 0;
  // The mode alone picks the dialog. The database has to exist, but its class is not checked as it
  // is in Forward.
  int result = Longitudinal(*bar) ? SetRoadJDlg(parent, nullptr, 0) : SetRoadODlg(parent, nullptr, 0);
  // Reduces any non-zero dialog result to 1.
  return result != 0 ? 1 : 0;
}

int SetPlay() {
  return Forward(
      0, [](J_CadDB& db) { return db.Play(); }, [](O_CadDB& db) { return db.Play(); });
}

int Replace() {
  return Forward(
      0, [](J_CadDB&) { return 0; }, [](O_CadDB& db) { return db.Replace(); });
}

int CreateDoc_From_Page(CKSvyCadDocument* doc, int page, CKSvyCadDocument* target) {
  // Keeps the low 16 bits: page 65537 becomes 1, and -1 becomes 65535.
  auto page16 = static_cast<WORD>(page & 0xFFFF);
  return Forward(
      0, [&](J_CadDB& db) { return db.CreateDoc_From_Page(doc, page16, target); },
      [&](O_CadDB& db) { return db.CreateDoc_From_Page(doc, page16, target); });
}

int GetZumenUmbrelAttr(UmbrelAttr* attr) {
  return Forward(
      0, [&](J_CadDB& db) { return db.GetZumenUmbrelAttr(attr); },
      [&](O_CadDB& db) { return db.GetZumenUmbrelAttr(attr); });
}

J_CadDB* Get_JCADDB_Zumen(CKSvyCadDocument* doc) { return DocumentDatabase<J_CadDB>(doc); }

O_CadDB* Get_OCADDB_Zumen(CKSvyCadDocument* doc) { return DocumentDatabase<O_CadDB>(doc); }

// Taking the base class lets one body serve both database classes, and deleting null does nothing.
// The alias below names its target by symbol, so this function has to keep its unmangled extern
// "C" name.
void DeleteJHandle_Zumen(JO_CadDB* db) { delete db; }

// The same function under its second name.
void DeleteOHandle_Zumen(JO_CadDB* db) __attribute__((alias("DeleteJHandle_Zumen")));

}  // extern "C"
