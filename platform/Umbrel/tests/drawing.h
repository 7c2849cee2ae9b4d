// A drawing and the few steps the tests build it with.
#pragma once

#include <memory>
#include <vector>

#include "Umbrel/umbrel.h"
#include "host/drawing_view.h"

struct Drawing {
  UMBREL u;

  ULONG CurDivision() {
    UMBRELROOT root(&u);
    return root.GetCurDivisionNo();
  }
  // Any stored object, of the class of its kind.
  std::unique_ptr<UMBRELOBJ> Object(ULONG no) {
    for (WORD kind : {UMBRELOBJ_ROOT, UMBRELOBJ_PAGE, UMBRELOBJ_DIVISION, UMBRELOBJ_ELEMENT}) {
      if (UMBRELOBJ* o = u.CreateObj(UMBRELOBJ_DATA{kind, no, UMBREL_NONE}, 0)) return std::unique_ptr<UMBRELOBJ>(o);
    }
    return nullptr;
  }
  // Stores elm in `parent` (the current division when -1): its number.
  ULONG Put(UMBRELELM& elm, ULONG parent = UMBREL_NONE) {
    std::unique_ptr<UMBRELOBJ> p = Object(parent == UMBREL_NONE ? CurDivision() : parent);
    return p ? p->Append(&elm, -1) : UMBREL_NONE;
  }
  ULONG Line(const PT& a, const PT& b, ULONG parent = UMBREL_NONE) {
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetLn(0, LN(a, b));
    return Put(ln, parent);
  }
  ULONG Polyline(const std::vector<PT>& pts, int closed = 0, ULONG parent = UMBREL_NONE) {
    DELM_PLN pl(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    pl.SetPoly(0, POLY(pts.data(), static_cast<int>(pts.size())));
    pl.ElmMode(closed);
    return Put(pl, parent);
  }
  ULONG Arc(const PT& a, const PT& m, const PT& b, ULONG parent = UMBREL_NONE) {
    DELM_ARC arc(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    arc.SetArc(0, ARC3(a, m, b));
    return Put(arc, parent);
  }
  ULONG Circle(const PT& c, double r, ULONG parent = UMBREL_NONE) {
    DELM_CRL crl(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    crl.SetCrcl(0, CRCL(c, r));
    return Put(crl, parent);
  }
  ULONG Group(ULONG parent = UMBREL_NONE) {
    DELM_SUB sub(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    return Put(sub, parent);
  }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(&u, no)); }
  // The live children of an object, in order (the root's pages, a page's
  // divisions, a division's elements, a sub-block's members).
  std::vector<ULONG> Children(ULONG no) { return host::ViewDrawing(&u).ChildNumbers(no); }
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u.Serialize(&b);
    return b;
  }
};
