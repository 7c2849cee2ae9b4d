/*
 * Works out the lines of a rectangular catch basin from its size, angle and reference point, cuts
 * existing drawing elements along its outline, and keeps its settings and page controls in order.
 * MakeBasinLines gets four corners from one of the CalcCorners functions and lays the frame lines
 * down in a fixed order. BasinCutOutline relies on that order to rebuild the polygon, which
 * BasinCutByOutline then uses both to select elements and to cut them. DrawBasinRubber shows the
 * same lines as a preview. The remaining functions read and write the settings and serve the
 * page's edits and arrow keys.
 */
#include "dmcommand/basin.h"

#include <memory>

#include "Bormel/functions.h"
#include "Pendrel/document.h"

namespace {

// Turns a copy, so the reference point or corner passed in keeps its value for the steps that
// follow.
PT Turned(const PT& p, const PT& centre, double angle) {
  PT q = p;
  q.Turn(centre, angle, false);
  return q;
}

// A caller that does not need some corner may pass NULL for it.
void Put(PT* out, const PT& p) {
  if (out != nullptr) *out = p;
}

// Both limits are allowed sizes. A NaN fails both comparisons and so counts as out of range.
bool InSizeRange(double v) { return v >= basin::kMinSize && v <= basin::kMaxSize; }

// The selection request's mode: an outline selection that takes what lies
// inside and what crosses, sub-blocks and their elements.
constexpr ULONG kOutlineSelect = 0xA0038004;
constexpr int kSelectLimit = 9999;

}  // namespace

// Only the first side is turned by the angle; the other corners follow from it, each set off at a
// right angle from the end of the previous side, so the rectangle stays square at any angle. With
// r (0,0), w 4, h 2 and a 0, bl is (0,-2), br (4,-2) and tr (4,0). The walk must run
// counter-clockwise, because the offset goes to the left of the line's direction; reversing a line
// would put the corner on the other side.
void CalcCornersTopLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT tlp = r;
  PT blp = Turned(PT(r.x, r.y - h), r, a);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  PT trp = LN(blp, brp).GetPtByDst(h);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// Same walk as for the top left, started along the bottom side: the width gives br, then the
// height and the width are set off in turn.
void CalcCornersBottomLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT blp = r;
  PT brp = Turned(PT(r.x + w, r.y), r, a);
  PT trp = LN(blp, brp).GetPtByDst(h);
  PT tlp = LN(brp, trp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// Starts along the top side towards the left, so the height is set off first and the width second.
void CalcCornersTopRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT trp = r;
  PT tlp = Turned(PT(r.x - w, r.y), r, a);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// Starts up the right side, so the width is set off first and the height second.
void CalcCornersBottomRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT brp = r;
  PT trp = Turned(PT(r.x, r.y + h), r, a);
  PT tlp = LN(brp, trp).GetPtByDst(w);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// The top right corner is found by turning the half diagonal about the centre. The top side is
// then turned about that corner, not about r, by the same angle, and the walk goes on as in
// CalcCornersTopRight.
void CalcCornersCenter(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl) {
  PT trp = Turned(PT(r.x + w / 2, r.y + h / 2), r, a);
  PT tlp = Turned(PT(trp.x - w, trp.y), trp, a);
  PT blp = LN(trp, tlp).GetPtByDst(h);
  PT brp = LN(tlp, blp).GetPtByDst(w);
  Put(bl, blp), Put(br, brp), Put(tr, trp), Put(tl, tlp);
}

// Appends to `lines` without clearing it. BasinCutOutline takes the first four entries as the
// frame, so the vector must be empty on entry if it is to be used for a cut.
void MakeBasinLines(std::vector<LN>& lines, const BasinShape& shape, const PT& r) {
  using Corners = void (*)(const PT&, double, double, double, PT*, PT*, PT*, PT*);
  static constexpr Corners kByReference[] = {CalcCornersTopLeft, CalcCornersBottomLeft, CalcCornersTopRight,
                                             CalcCornersBottomRight};
  // References 0 to 3 index the table; 4 and anything outside it mean the centre.
  Corners corners = shape.reference >= 0 && shape.reference < 4 ? kByReference[shape.reference] : CalcCornersCenter;
  PT bl, br, tr, tl;
  corners(r, shape.width, shape.height, shape.angle, &bl, &br, &tr, &tl);
  lines.emplace_back(bl, br);
  lines.emplace_back(br, tr);
  lines.emplace_back(tr, tl);
  lines.emplace_back(tl, bl);
  // The diagonals come after the frame: type 0 gives four lines, type 1 five and type 2 six.
  if (shape.type == 1 || shape.type == 2) lines.emplace_back(bl, tr);
  if (shape.type == 2) lines.emplace_back(tl, br);
}

// The start points of the first four lines are bl, br, tr and tl, which make up the whole frame;
// diagonals behind them are ignored. Fewer than four lines give an empty polygon.
POLY BasinCutOutline(const std::vector<LN>& lines) {
  if (lines.size() < 4) return POLY();
  POLY outline(4);
  for (int i = 0; i < 4; ++i) outline.Add(lines[static_cast<std::size_t>(i)].sp);
  return outline.GetParallel(basin::kCutInset, false);
}

CBasinCutSelectFunc::CBasinCutSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param)
    : KUmbrelSelectFunc(doc, mode, param) {}

// A refusal by the base class stands. Objects that are not elements pass, so the selection can go
// on into what holds them; elements pass only with one of the listed codes.
int CBasinCutSelectFunc::SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) {
  if (KUmbrelSelectFunc::SelectFunc(obj, request) == 0) return 0;
  auto* elm = dynamic_cast<UMBRELELM*>(obj);
  if (obj == nullptr || (obj->Flag() & UMBRELOBJ_ELEMENT) == 0 || elm == nullptr) return 1;
  int code = elm->Code();
  return code == 2 || code == 4 || code == 5 || (code >= 11 && code <= 20) || (code >= 42 && code <= 45) ? 1 : 0;
}

// Returns 0 when there is no drawing or page or the selection cannot be finished, and 1 otherwise,
// also when the outline touches nothing.
int BasinCutByOutline(UMBREL* drawing, CKDocument* doc, UMBRELSELECT_PARAM* param, const POLY& outline,
                      int cutMode) {
  if (drawing == nullptr) return 0;
  unsigned short page = Bormel_GetNowPageNo();
  std::unique_ptr<UMBRELPAGE> pageObj(drawing->CreatePageObjFromOrder(page));
  if (pageObj == nullptr) return 0;
  UmbrelSelect result(drawing);
  CBasinCutSelectFunc filter(doc, 1, param);
  UmbrelSelData request(drawing, nullptr, page, MTRX(), kOutlineSelect, UMBRELSELECT_AREA(outline), &filter, &result,
                        kSelectLimit);
  int selected = pageObj->Select(&request);
  pageObj.reset();
  // Finish is called only when Select reported something; its failure ends the run before anything
  // is cut.
  if (selected != 0 && request.Finish(nullptr) == 0) return 0;
  if (result.GetElmCnt() == 0) return 1;

  filter.BeginDraw();
  int pos = 0;
  for (std::unique_ptr<UMBRELELM> elm(result.GetElmTop(pos)); elm != nullptr; elm.reset(result.GetElmNext(pos))) {
    // An element whose parent is also in the result is left out, since the parent's own turn
    // covers it.
    if (!elm->CanCut() || result.ParentIsSelect(elm.get())) continue;
    // The element is drawn once before and once after the cut, both between BeginDraw and EndDraw,
    // so the view follows the change.
    filter.DrawObj(elm.get(), 5);
    UmbrelCutData cut(drawing, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
    cut.poly = outline;
    cut.rect = UmbrelRectxToSRect(outline.GetRectPlygn());
    cut.mode = cutMode;
    elm->Cut(&cut);
    filter.DrawObj(elm.get(), 2);
  }
  filter.EndDraw();
  return 1;
}

void DrawBasinRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines) {
  MTRX toDevice = view != nullptr ? view->GetMtrx() : MTRX();
  // Each line is taken by value, so the conversion to device coordinates leaves the caller's list
  // in drawing coordinates for the next preview.
  for (LN line : lines) {
    line.sp *= toDevice;
    line.ep *= toDevice;
    Bormel_DrawRubber(dc, data, line);
  }
}

IMPLEMENT_DYNAMIC(CBasinTypeButton, CDAToolButton)

namespace {
// The names and the bitmaps are parallel tables: index 0 is タイプ1 with bitmap 18101. A new type
// needs an entry in both and a new count in the constructor call.
const char* const kTypeNames[] = {"タイプ1", "タイプ2", "タイプ3"};
const UINT kTypeBitmaps[] = {18101, 18102, 18103};
}  // namespace

CBasinTypeButton::CBasinTypeButton() : CDAToolButton(kTypeNames, kTypeBitmaps, 3, 48, 48, 3, 2) {}

CBasinTypeButton::~CBasinTypeButton() = default;

int CBasinTypeButton::SelectIndex(int index) { return _SetSelIndex(index); }

BasinShape ReadBasinSettings(const CConditionIni& ini) {
  BasinShape shape;
  auto kind = static_cast<int>(ini.GetInt("Kind", 0));
  auto pos = static_cast<int>(ini.GetInt("Pos", 0));
  // Each bad value is replaced on its own: a stored Kind of 7 becomes 0 while a valid Pos is kept.
  shape.type = kind >= 0 && kind <= 2 ? kind : 0;
  shape.reference = pos >= 0 && pos <= 4 ? pos : 0;
  shape.width = ini.GetDouble("SizeX", 3.0);
  shape.height = ini.GetDouble("SizeY", 3.0);
  // A width out of range falls back to 3.0 without touching the height. The angle is taken as
  // stored.
  if (!InSizeRange(shape.width)) shape.width = 3.0;
  if (!InSizeRange(shape.height)) shape.height = 3.0;
  shape.angle = ini.GetDouble("Ang", 0.0);
  return shape;
}

void WriteBasinSettings(const CConditionIni& ini, const BasinShape& shape) {
  ini.WriteInt("Kind", static_cast<unsigned>(shape.type));
  ini.WriteInt("Pos", static_cast<unsigned>(shape.reference));
  ini.WriteDouble("SizeX", shape.width);
  ini.WriteDouble("SizeY", shape.height);
  ini.WriteDouble("Ang", shape.angle);
}

void BasinTypeChange(CKCadForm& page) {
  if (CKDocument* document = page.GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  page.SetActiveCtrl(basin::kPlaceX);
}

// Returns 0 only for a length outside the size range; changes of other kinds are not checked here.
int BasinEditChanging(const BORMEL_EDITCHANGE& record) {
  if (record.nChangeKind != BORMEL_EC_LENGTH) return 1;
  return InSizeRange(record.dValue) ? 1 : 0;
}

// Up and down walk the chain width, height, angle, reference, place X. At either end the focus
// stays, but the key still counts as handled.
int BasinArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record) {
  struct Move {
    int ctrl, up, down;  // 0: the focus stays
  };
  static constexpr Move kMoves[] = {
      {basin::kWidth, 0, basin::kHeight},         {basin::kHeight, basin::kWidth, basin::kAngle},
      {basin::kAngle, basin::kHeight, basin::kReference}, {basin::kReference, basin::kAngle, basin::kPlaceX},
      {basin::kPlaceX, basin::kReference, 0},
  };
  if (record.nKey == VK_UP || record.nKey == VK_DOWN) {
    for (const Move& m : kMoves) {
      if (m.ctrl != record.nCtrlID) continue;
      int to = record.nKey == VK_UP ? m.up : m.down;
      if (to != 0) page.SetActiveCtrl(to);
      return 1;
    }
  }
  // The qualified call goes straight to the base version; a virtual call could come back here
  // through a page's override that forwards to this function.
  return page.CKCadForm::OnBormel_ArrowKey(record);
}
