#include "Ilmarn/svy_dstr_draw.h"

#include <memory>
#include <vector>

#include "Kaltro/arrow_size.h"

namespace {

// The host's mark of an element that an annotation's redrawing must keep.
constexpr DWORD kKeptElement = 0x100;

// Drawing modes of the host's selection drawing: 5 takes an element off the
// screen, 4 draws a group.
constexpr unsigned short kDrawErase = 5;
constexpr unsigned short kDrawGroup = 4;

// The element mode of an annotation's groups.
constexpr int kAnnotationMode = 5;

// The arrow kind of the other direction: 11-13 and 14-16 trade places.
int ExchangedArrowKind(int kind) {
  if (kind >= 11 && kind <= 13) return kind + 3;
  if (kind >= 14 && kind <= 16) return kind - 3;
  return kind;
}

bool IsUnset(const PT& p) { return p.x == UMBREL_NOVALUE || p.y == UMBREL_NOVALUE; }

std::unique_ptr<UMBRELELM> Open(UMBREL* drawing, ULONG number) {
  return std::unique_ptr<UMBRELELM>(CreateElmObj(drawing, number));
}

// Turns a stored element into a generated group of an annotation, holding a
// copy of it: mode 5, flag 0x1000, written to the drawing.
bool MakeGroup(UMBRELELM& elm) {
  if (elm.ToSubBlk(1) == 0) return false;
  elm.ElmMode(kAnnotationMode);
  elm.GetRec()->flags |= UMBRELELM_GENGRP;
  return elm.Flush() != 0;
}

// Draws `elm` off the screen and takes it out of the drawing, unless it is
// marked to be kept.
void EraseUnlessKept(KUmbrelSelectFunc& select, UMBRELELM& elm) {
  if ((elm.GetRec()->flags & kKeptElement) != 0) return;
  select.DrawObj(&elm, kDrawErase);
  elm.Remove();
}

void DrawOnce(CKDocument* doc, UMBRELOBJ* obj, unsigned short mode) {
  KUmbrelSelectFunc select(doc, 1, nullptr);
  select.BeginDraw();
  select.DrawObj(obj, mode);
  select.EndDraw();
}

}  // namespace

SvyDStrDraw::SvyDStrDraw() = default;
SvyDStrDraw::SvyDStrDraw(UMBREL* drawing) : DStrDraw(drawing) {}
SvyDStrDraw::~SvyDStrDraw() = default;

void SvyDStrDraw::_BeginAppend(int twoPoint, PT p1, PT p2, PT p3, UMBREL*, CKDocument*) {
  if (twoPoint != 0) {
    SetCmdMode(1);
    Set2Pt(p1, p2);
    SetRevMode(ChkStr(p1, p2));
  } else {
    Set3Pt(p1, p2, p3);
    SetRevMode(ChkStr(p2, p3));
  }
}

DELM_SUB* SvyDStrDraw::_CreateUmbrelSub(CKDocument* doc, UMBREL* drawing, MTRX& toDivision) {
  try {
    GENESTR_PLS first;
    if (drawing == nullptr || GetGENESTR(0, first) == 0 || first.flag != GENESTR_PLS_ELEMENT) return nullptr;
    // Before anything changes: a live text in a division whose matrix has an
    // inverse (without one the inverse would be the identity, a wrong place).
    std::unique_ptr<UMBRELELM> text = Open(drawing, first.elmNo);
    if (text == nullptr || text->Code() != DELMCODE_STR || !text->IsActive()) return nullptr;
    std::unique_ptr<UMBRELDIVISION> division(text->GetParentDivision());
    if (division == nullptr) return nullptr;
    MTRX toPage = division->GetMtrx();
    if (!toPage.HasInverse()) return nullptr;
    toDivision = ~toPage;
    SetPUMtrx(&toDivision);
    CalcGENESTR(drawing);

    std::unique_ptr<UMBRELOBJ> parent(text->CreateParent());
    if (parent == nullptr) return nullptr;
    if (auto* group = dynamic_cast<DELM_SUB*>(parent.get()); group != nullptr && group->Code() == DELMCODE_SUB) {
      UmbrelExtHikiLn data;
      if (GetHikiLn(drawing, group, &data) != 0) {
        parent.release();
        return group;  // the annotation was drawn before
      }
    }

    std::unique_ptr<UMBRELELM> outer = Open(drawing, first.elmNo);
    if (outer == nullptr) return nullptr;
    DrawOnce(doc, outer.get(), kDrawErase);
    if (!MakeGroup(*outer)) return nullptr;
    std::unique_ptr<UMBRELOBJ> child(outer->GetNextChild());
    auto* inner = dynamic_cast<UMBRELELM*>(child.get());
    if (inner == nullptr || !MakeGroup(*inner)) return nullptr;
    std::unique_ptr<UMBRELOBJ> innerText(inner->GetNextChild());
    if (auto* t = dynamic_cast<UMBRELELM*>(innerText.get()); t != nullptr && t->Code() == DELMCODE_STR) {
      GENESTR_PLS rewritten;
      GetGENESTR(0, rewritten);
      rewritten.elmNo = t->GetNo();
      SetGENESTR(0, rewritten);
    }
    auto* group = new DELM_SUB(drawing, inner->GetNo(), UMBREL_NONE, nullptr);
    if (group->GetStatus() != UMBRELST_OK) {
      delete group;
      return nullptr;
    }
    return group;
  } catch (...) {
    return nullptr;
  }
}

void SvyDStrDraw::_DeleteHikData(KUmbrelSelectFunc& select, UMBREL* drawing, DELM_SUB* group) {
  UmbrelExtHikiLn data;
  if (group == nullptr || GetHikiLn(drawing, group, &data) == 0 || data.lineNo == UMBREL_NONE) return;
  std::unique_ptr<UMBRELELM> leader = Open(drawing, data.lineNo);
  if (leader != nullptr && leader->Code() == DELMCODE_ARROWPLN) EraseUnlessKept(select, *leader);
}

void SvyDStrDraw::_DeleteSulvar(KUmbrelSelectFunc& select, UMBREL* drawing) {
  for (int i = 0; i < GetGENESTRCnt(); ++i) {
    GENESTR_PLS s;
    if (GetGENESTR(i, s) == 0 || s.flag != GENESTR_PLS_ELEMENT) continue;
    if (std::unique_ptr<UMBRELELM> elm = Open(drawing, s.elmNo)) EraseUnlessKept(select, *elm);
  }
}

ULONG SvyDStrDraw::AppendSvyDStr(int twoPoint, PT p1, PT p2, PT p3, UMBREL* drawing, CKDocument* doc) {
  std::vector<ULONG> added;
  // What was added goes again; the annotation's earlier elements stay.
  auto refuse = [&] {
    for (ULONG no : added) {
      if (std::unique_ptr<UMBRELELM> elm = Open(drawing, no)) elm->Remove();
    }
    return UMBREL_NONE;
  };
  try {
    _BeginAppend(twoPoint, p1, p2, p3, drawing, doc);
    int direction = ChkStr(p1, p2);
    int count = GetGENESTRCnt();
    if (count == 0) return UMBREL_NONE;
    GENESTR_PLS first;
    GetGENESTR(0, first);
    std::unique_ptr<UMBRELELM> firstSource;
    if (first.flag == GENESTR_PLS_ELEMENT && drawing != nullptr) firstSource = Open(drawing, first.elmNo);

    MTRX toDivision;
    std::unique_ptr<DELM_SUB> inner(_CreateUmbrelSub(doc, drawing, toDivision));
    if (inner == nullptr) return UMBREL_NONE;
    ULONG result = inner->GetNo();
    UmbrelExtHikiLn data;

    for (int i = 0; i < count; ++i) {
      GENESTR_PLS s;
      GetGENESTR(i, s);
      DELM_STR text(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      s.str.PutTo(text);
      if (s.flag == GENESTR_PLS_ELEMENT) {
        if (std::unique_ptr<UMBRELELM> source = Open(drawing, s.elmNo)) text.CopyAttr(source.get());
        if (i == 0 && firstSource != nullptr) {
          text.CopySysExtParam(firstSource.get(), 0, 0, 1);
          CopyExtData(drawing, firstSource.get(), drawing, &text);
        }
      } else if (s.flag == GENESTR_PLS_PREVATTR && i > 0) {
        GENESTR_PLS previous;
        GetGENESTR(i - 1, previous);
        if (previous.flag == GENESTR_PLS_ELEMENT) {
          if (std::unique_ptr<UMBRELELM> source = Open(drawing, previous.elmNo)) text.CopyAttr(source.get());
        }
      }
      text *= toDivision;
      ULONG no = inner->Append(&text, -1);
      if (no == UMBREL_NONE) return refuse();
      added.push_back(no);
      if (i == 0) data.strNo = no;
    }

    PT points[3] = {PT(UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE), PT(UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE),
                    PT(UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE)};
    int pointCount = twoPoint != 0 ? 2 : 3;
    if (twoPoint != 0) {
      CalcArwPln2Pnt(drawing, points[0], points[1]);
    } else {
      CalcArwPln3Pnt(drawing, points[0], points[1], points[2]);
    }
    // A point left unset has no place: no leader rather than one through a
    // point made of the marker.
    bool complete = true;
    for (int i = 0; i < pointCount; ++i) complete = complete && !IsUnset(points[i]);
    if (complete) {
      DELM_ARROWPLN leader(drawing, UMBREL_NONE, UMBREL_NONE, nullptr);
      UMBRELARROW arrow;
      if (GetArwKind() == -1) {
        arrow.kind = 0;
        arrow.head = 0;
        arrow.ratio = 1.0;
      } else {
        arrow.kind = direction == 0 ? ExchangedArrowKind(GetArwKind()) : GetArwKind();
        arrow.head = 1;
        arrow.ratio = ArwSizeToRatio(arrow.kind, GetArwSize());
      }
      leader.SetArrow(arrow);
      POLY line(points, pointCount);
      line *= toDivision;
      leader.SetPoly(0, line);
      ULONG no = inner->Append(&leader, -1);
      if (no == UMBREL_NONE) return refuse();
      added.push_back(no);
      data.lineNo = no;
    }

    // From here on the new annotation stands.
    added.clear();
    KUmbrelSelectFunc select(doc, 1, nullptr);
    select.BeginDraw();
    _DeleteHikData(select, drawing, inner.get());
    _DeleteSulvar(select, drawing);
    select.DrawObj(inner.get(), kDrawGroup);
    select.EndDraw();
    SetHikiLn(drawing, inner.get(), &data);
    return result;
  } catch (...) {
    return added.empty() ? UMBREL_NONE : refuse();
  }
}
