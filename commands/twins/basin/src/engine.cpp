/*
 * Turns the box settings and a placement point into lines, and cuts the drawing along their
 * outline. Data runs from MakeBasinLines through BasinCutOutline, which reads the corners back
 * from the first four lines, to BasinCut, which uses one outline both to select and to cut.
 * Nothing is kept between calls; the order of the lines is what ties the steps together.
 */
#include "basin/engine.h"

#include <memory>

namespace {

PT Turned(const PT& p, const PT& centre, double angle) {
  PT q = p;
  q.Turn(centre, angle, false);
  return q;
}

void Put(PT* out, const PT& p) {
  if (out != nullptr) *out = p;
}

// The selection request's mode: an outline selection that takes what lies
// inside and what crosses, sub-blocks and their elements.
constexpr ULONG kOutlineSelect = 0xA0038004;
constexpr int kSelectLimit = 9999;

}  // namespace

// With r = (0,0), w = 3, h = 2 and a = 0: lower left (0,-2), then 3 to the left of the downward
// side gives lower right (3,-2), and 2 to the left of the bottom side gives upper right (3,0).
// Only the first corner uses the angle; the others inherit it from the side before.
void CalcCornersTopLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT tlp = r;
  PT blp = Turned(PT(r.x, r.y - h), r, a);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  PT trp = LN(blp, brp).GetPtByDst(h);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

void CalcCornersBottomLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT blp = r;
  PT brp = Turned(PT(r.x + w, r.y), r, a);
  PT trp = LN(blp, brp).GetPtByDst(h);
  PT tlp = LN(brp, trp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// The walk starts leftwards here, so "left of the side" points down: with r = (0,0), w = 3, h = 2,
// a = 0 the corners are (-3,0), (-3,-2) and (0,-2).
void CalcCornersTopRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT trp = r;
  PT tlp = Turned(PT(r.x - w, r.y), r, a);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

void CalcCornersBottomRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT brp = r;
  PT trp = Turned(PT(r.x, r.y + h), r, a);
  PT tlp = LN(brp, trp).GetPtByDst(w);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// r is no corner here, so two turns are needed: the upper right about r, then the upper left about
// that upper right by the same angle. With r = (0,0), w = 3, h = 2, a = 0 they are (1.5,1) and
// (-1.5,1).
void CalcCornersCenter(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT trp = Turned(PT(r.x + w / 2, r.y + h / 2), r, a);
  PT tlp = Turned(PT(trp.x - w, trp.y), trp, a);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

void MakeBasinLines(std::vector<LN>& lines, const BasinShape& shape, const PT& r) {
  using Corners = void (*)(const PT&, double, double, double, PT*, PT*, PT*, PT*);
  static constexpr Corners kByReference[] = {CalcCornersTopLeft, CalcCornersBottomLeft, CalcCornersTopRight,
                                             CalcCornersBottomRight};
  // The table follows the combo's order; index 4 and the -1 of an empty selection both fall to the
  // centre.
  Corners corners = shape.reference >= 0 && shape.reference < 4 ? kByReference[shape.reference] : CalcCornersCenter;
  PT bl, br, tr, tl;
  corners(r, shape.width, shape.height, shape.angle, &bl, &br, &tr, &tl);
  // Each frame line starts where the one before ends, and BasinCutOutline relies on these four
  // coming first. Lines are appended, so it sees this box only if the vector was empty before.
  lines.emplace_back(bl, br);
  lines.emplace_back(br, tr);
  lines.emplace_back(tr, tl);
  lines.emplace_back(tl, bl);
  if (shape.type == 1 || shape.type == 2) lines.emplace_back(bl, tr);
  if (shape.type == 2) lines.emplace_back(tl, br);
}

POLY BasinCutOutline(const std::vector<LN>& lines) {
  if (lines.size() < 4) return POLY();
  POLY outline(4);
  for (int i = 0; i < 4; ++i) outline.Add(lines[static_cast<std::size_t>(i)].sp);
  return outline.GetParallel(basin::kCutInset, false);
}

bool BasinCutTakes(UMBRELOBJ* obj) {
  auto* elm = dynamic_cast<UMBRELELM*>(obj);
  // The null test must come before obj->Flag(). An object flagged as an element that is no
  // UMBRELELM passes as well.
  if (obj == nullptr || (obj->Flag() & UMBRELOBJ_ELEMENT) == 0 || elm == nullptr) return true;
  int code = elm->Code();
  return code == 2 || code == 4 || code == 5 || (code >= 11 && code <= 20) || (code >= 42 && code <= 45);
}

int BasinCut(UMBREL* drawing, unsigned short page, const POLY& outline, int cutMode, UmbrelSelectFunc* filter,
             BasinCutDisplay* display) {
  if (drawing == nullptr) return 0;
  std::unique_ptr<UMBRELPAGE> pageObj(drawing->CreatePageObjFromOrder(page));
  if (pageObj == nullptr) return 0;
  UmbrelSelect result(drawing);
  UmbrelSelData request(drawing, nullptr, page, MTRX(), kOutlineSelect, UMBRELSELECT_AREA(outline), filter, &result,
                        kSelectLimit);
  int selected = pageObj->Select(&request);
  pageObj.reset();
  // Finish is called only when Select reports a find; its failure ends the run before anything is
  // drawn or cut.
  if (selected != 0 && request.Finish(nullptr) == 0) return 0;
  if (result.GetElmCnt() == 0) return 1;

  if (display != nullptr) display->BeginCutDraw();
  int pos = 0;
  // The loop owns each element handed out and frees it when the next one is fetched, also after a
  // continue.
  for (std::unique_ptr<UMBRELELM> elm(result.GetElmTop(pos)); elm != nullptr; elm.reset(result.GetElmNext(pos))) {
    // An element whose group is selected too is left to the group's own cut, so it is not cut
    // twice.
    if (!elm->CanCut() || result.ParentIsSelect(elm.get())) continue;
    if (display != nullptr) display->DrawCutElement(elm.get(), 5);
    UmbrelCutData cut(drawing, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
    cut.poly = outline;
    cut.rect = UmbrelRectxToSRect(outline.GetRectPlygn());
    cut.mode = cutMode;
    elm->Cut(&cut);
    if (display != nullptr) display->DrawCutElement(elm.get(), 2);
  }
  if (display != nullptr) display->EndCutDraw();
  return 1;
}
