// Recording device contexts and their objects.
#include "mfc/gdi.h"
#include "mfc/testing.h"
#include "mfc/resource.h"

#include <map>
#include <tuple>
#include <memory>
#include <string>

#include "gdi_model.h"
#include "window_model.h"

namespace {

enum class ObjKind { Pen, Brush, Font, Bitmap };

// The description behind a pen, brush, font or bitmap handle; kind tells which of the fields
// apply. A stock object survives DeleteObject.
struct Obj {
  ObjKind kind;
  mfc::PenState pen;
  mfc::BrushState brush;
  std::string face;
  int height = 0;  // a font's; a bitmap's height in pixels
  int width = 0;   // a bitmap's width in pixels
  bool stock = false;
};

struct Icon {
  HINSTANCE module = nullptr;
  UINT id = 0;
  int cx = 0;
  int cy = 0;
  bool shared = false;
};

// The state of one device context. Nothing is drawn: each operation becomes a DcCall holding a
// copy of this state. The selected objects are held as handles and looked up when a call is
// recorded.
struct Dc {
  std::string surface;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;
  int rop = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  POINT pos{0, 0};
  // Copies made by SaveDC, oldest first; each copy has an empty list of its own.
  std::vector<Dc> saved;
};

struct Gdi {
  std::map<HGDIOBJ, Obj> objects;
  // The wrapper a caller attached to a handle. The map does not own it, whereas those in
  // temporaries belong to this structure.
  std::map<HGDIOBJ, CGdiObject*> owners;
  std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporaries;
  std::map<int, HGDIOBJ> stock;
  std::map<int, HGDIOBJ> sysBrushes;
  std::map<HICON, Icon> icons;
  std::map<std::tuple<HINSTANCE, UINT, int, int>, HICON> sharedIcons;
  std::map<HDC, Dc> dcs;
  std::map<HDC, std::unique_ptr<CDC>> tempDcs;
  std::vector<mfc::DcCall> calls;
  // Shared by objects, device contexts and icons, so handles of different sorts do not coincide.
  // The first is 0x100000, the next 0x100010, and they are not reused.
  std::uintptr_t next = 0x100000;
  bool failCompatible = false;
};

Gdi& G() {
  static Gdi* gdi = new Gdi;  // kept until exit: objects may be deleted after static destruction
  return *gdi;
}

HGDIOBJ NewObject(const Obj& o) {
  Gdi& g = G();
  auto h = reinterpret_cast<HGDIOBJ>(g.next);
  g.next += 0x10;
  g.objects.emplace(h, o);
  return h;
}

// Creates a stock object on first request and returns the same handle from then on. An index
// without a case gives null.
HGDIOBJ Stock(int index) {
  Gdi& g = G();
  auto it = g.stock.find(index);
  if (it != g.stock.end()) return it->second;
  Obj o{};
  switch (index) {
    case WHITE_BRUSH: o.kind = ObjKind::Brush; o.brush = {BS_SOLID, RGB(255, 255, 255), 0}; break;
    case LTGRAY_BRUSH: o.kind = ObjKind::Brush; o.brush = {BS_SOLID, RGB(192, 192, 192), 0}; break;
    case GRAY_BRUSH: o.kind = ObjKind::Brush; o.brush = {BS_SOLID, RGB(128, 128, 128), 0}; break;
    case BLACK_BRUSH: o.kind = ObjKind::Brush; o.brush = {BS_SOLID, 0, 0}; break;
    case NULL_BRUSH: o.kind = ObjKind::Brush; o.brush = {BS_NULL, 0, 0}; break;
    case WHITE_PEN: o.kind = ObjKind::Pen; o.pen = {PS_SOLID, 1, RGB(255, 255, 255)}; break;
    case BLACK_PEN: o.kind = ObjKind::Pen; o.pen = {PS_SOLID, 1, 0}; break;
    case NULL_PEN: o.kind = ObjKind::Pen; o.pen = {PS_NULL, 1, 0}; break;
    case SYSTEM_FONT: o.kind = ObjKind::Font; o.face = "System"; o.height = 16; break;
    default: return nullptr;
  }
  o.stock = true;
  HGDIOBJ h = NewObject(o);
  g.stock.emplace(index, h);
  return h;
}

// The pointer stays valid while other contexts come and go, since map nodes do not move, but not
// after FreeDc on this handle.
Dc* FindDc(HDC dc) {
  auto& dcs = G().dcs;
  auto it = dcs.find(dc);
  return it == dcs.end() ? nullptr : &it->second;
}

HDC NewDc(std::string surface) {
  Gdi& g = G();
  auto h = reinterpret_cast<HDC>(g.next);
  g.next += 0x10;
  Dc dc;
  dc.surface = std::move(surface);
  // With stock objects selected from the start, the first SelectObject of a pen, brush or font has
  // a previous handle to return. No bitmap is selected.
  dc.pen = Stock(BLACK_PEN);
  dc.brush = Stock(WHITE_BRUSH);
  dc.font = Stock(SYSTEM_FONT);
  g.dcs.emplace(h, std::move(dc));
  return h;
}

void FreeDc(HDC dc) {
  Gdi& g = G();
  g.dcs.erase(dc);
  auto it = g.tempDcs.find(dc);
  if (it != g.tempDcs.end()) {
    // Taken out of the map and stripped of its handle before it is destroyed. A pointer obtained
    // from CDC::FromHandle is dangling after this.
    std::unique_ptr<CDC> temp = std::move(it->second);
    g.tempDcs.erase(it);
    temp->m_hDC = temp->m_hAttribDC = nullptr;
  }
}

// The single place where calls are logged. Pen and brush are copied by value, so deleting them
// later does not alter earlier records. An unknown handle logs nothing and returns false, which
// the drawing functions pass on as failure.
bool Record(HDC dc, const char* op, std::vector<POINT> points, std::string text = {}, COLORREF color = 0,
            UINT image = 0, UINT flags = 0) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return false;
  Gdi& g = G();
  mfc::DcCall c;
  c.surface = d->surface;
  c.op = op;
  c.points = std::move(points);
  // The position before this operation, so MoveToEx and LineTo must record before they update it.
  c.from = d->pos;
  c.text = std::move(text);
  c.color = color;
  c.image = image;
  c.flags = flags;
  auto pen = g.objects.find(d->pen);
  if (pen != g.objects.end()) c.pen = pen->second.pen;
  auto brush = g.objects.find(d->brush);
  if (brush != g.objects.end()) c.brush = brush->second.brush;
  c.rop = d->rop;
  c.bkMode = d->bkMode;
  c.textColor = d->textColor;
  c.bkColor = d->bkColor;
  g.calls.push_back(std::move(c));
  return true;
}

// Makes a wrapper for a handle that has no attached one. Its class follows the object's kind,
// which is what lets the typed FromHandle functions cast the result. Repeated calls return the
// same wrapper until DeleteObject removes the handle.
CGdiObject* MakeTemporary(HGDIOBJ h) {
  Gdi& g = G();
  auto o = g.objects.find(h);
  if (o == g.objects.end()) return nullptr;
  auto t = g.temporaries.find(h);
  if (t != g.temporaries.end()) return t->second.get();
  std::unique_ptr<CGdiObject> made;
  switch (o->second.kind) {
    case ObjKind::Pen: made = std::make_unique<CPen>(); break;
    case ObjKind::Brush: made = std::make_unique<CBrush>(); break;
    case ObjKind::Font: made = std::make_unique<CFont>(); break;
    case ObjKind::Bitmap: made = std::make_unique<CBitmap>(); break;
  }
  made->m_hObject = h;
  CGdiObject* raw = made.get();
  g.temporaries.emplace(h, std::move(made));
  return raw;
}

}  // namespace

namespace mfc {
// Marks a context as owned, so that ~CDC frees it. CDC::Attach does not do that.
struct DcAccess {
  static void Own(CDC& dc, HDC handle) {
    dc.m_hDC = dc.m_hAttribDC = handle;
    dc.m_bOwnDC = true;
  }
};
}  // namespace mfc

extern "C" {

HPEN CreatePen(int style, int width, COLORREF color) {
  Obj o{};
  o.kind = ObjKind::Pen;
  o.pen = {style, width, color};
  return static_cast<HPEN>(NewObject(o));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  Obj o{};
  o.kind = ObjKind::Brush;
  o.brush = {BS_SOLID, color, 0};
  return static_cast<HBRUSH>(NewObject(o));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  Obj o{};
  o.kind = ObjKind::Brush;
  o.brush = {BS_HATCHED, color, hatch};
  return static_cast<HBRUSH>(NewObject(o));
}

HGDIOBJ GetStockObject(int index) { return Stock(index); }

BOOL DeleteObject(HGDIOBJ object) {
  Gdi& g = G();
  auto it = g.objects.find(object);
  if (it == g.objects.end()) return FALSE;
  // Stock objects and system brushes report success but stay, because Stock and GetSysColorBrush
  // keep handing out the same handles.
  if (it->second.stock) return TRUE;
  g.objects.erase(it);
  auto t = g.temporaries.find(object);
  if (t != g.temporaries.end()) {
    std::unique_ptr<CGdiObject> temp = std::move(t->second);
    g.temporaries.erase(t);
    // Cleared before the wrapper is destroyed, as its destructor calls DeleteObject again and must
    // find nothing to delete.
    temp->m_hObject = nullptr;
  }
  auto o = g.owners.find(object);
  if (o != g.owners.end()) {
    // The attached wrapper belongs to its creator, so it is only emptied. Otherwise it would keep
    // a handle that no longer exists.
    o->second->m_hObject = nullptr;
    g.owners.erase(o);
  }
  return TRUE;
}

// The object's kind chooses the slot to replace, and the old handle is returned for restoring
// later. For the first bitmap the old handle is null, the same value as for failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  Dc* d = FindDc(dc);
  auto it = G().objects.find(object);
  if (d == nullptr || it == G().objects.end()) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (it->second.kind) {
    case ObjKind::Pen: slot = &d->pen; break;
    case ObjKind::Brush: slot = &d->brush; break;
    case ObjKind::Font: slot = &d->font; break;
    case ObjKind::Bitmap: slot = &d->bitmap; break;
  }
  HGDIOBJ old = *slot;
  *slot = object;
  return old;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return nullptr;
  switch (kind) {
    case OBJ_PEN: return d->pen;
    case OBJ_BRUSH: return d->brush;
    case OBJ_FONT: return d->font;
    case OBJ_BITMAP: return d->bitmap;
    default: return nullptr;
  }
}

int SetROP2(HDC dc, int rop) {
  Dc* d = FindDc(dc);
  // Modes outside R2_BLACK to R2_WHITE leave the state unchanged. Failure is 0, which lies outside
  // that range and so cannot be mistaken for an old mode.
  if (d == nullptr || rop < R2_BLACK || rop > R2_WHITE) return 0;
  int old = d->rop;
  d->rop = rop;
  return old;
}
int GetROP2(HDC dc) {
  Dc* d = FindDc(dc);
  return d != nullptr ? d->rop : 0;
}
int SetBkMode(HDC dc, int mode) {
  Dc* d = FindDc(dc);
  if (d == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = d->bkMode;
  d->bkMode = mode;
  return old;
}
int GetBkMode(HDC dc) {
  Dc* d = FindDc(dc);
  return d != nullptr ? d->bkMode : 0;
}
COLORREF SetTextColor(HDC dc, COLORREF color) {
  Dc* d = FindDc(dc);
  // Failure cannot be 0 here, since that is black and a possible old color.
  if (d == nullptr) return 0xFFFFFFFF;
  COLORREF old = d->textColor;
  d->textColor = color;
  return old;
}
COLORREF GetTextColor(HDC dc) {
  Dc* d = FindDc(dc);
  return d != nullptr ? d->textColor : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return 0xFFFFFFFF;
  COLORREF old = d->bkColor;
  d->bkColor = color;
  return old;
}
COLORREF GetBkColor(HDC dc) {
  Dc* d = FindDc(dc);
  return d != nullptr ? d->bkColor : 0;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return FALSE;
  if (previous != nullptr) *previous = d->pos;
  // Recorded before pos changes, so the record's from is the old position.
  Record(dc, "MoveTo", {POINT{x, y}});
  d->pos = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return FALSE;
  // The line runs from the record's from to this point, and its end becomes the start of the next
  // one.
  Record(dc, "LineTo", {POINT{x, y}});
  d->pos = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  // One point makes no line, so fewer than two are refused and nothing is recorded.
  if (points == nullptr || count < 2) return FALSE;
  return Record(dc, "Polyline", std::vector<POINT>(points, points + count));
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  return Record(dc, "Polygon", std::vector<POINT>(points, points + count));
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return Record(dc, "Rectangle", {POINT{left, top}, POINT{right, bottom}});
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return Record(dc, "Ellipse", {POINT{left, top}, POINT{right, bottom}});
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  return Record(dc, "Arc", {POINT{left, top}, POINT{right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd}});
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  return Record(dc, "SetPixel", {POINT{x, y}}, {}, color) ? color : 0xFFFFFFFF;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  if (text == nullptr || length < 0) return FALSE;
  // Copies exactly length bytes, so the text needs no terminator and may contain null characters.
  return Record(dc, "TextOut", {POINT{x, y}}, std::string(text, static_cast<std::size_t>(length)));
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  auto it = G().objects.find(brush);
  if (rect == nullptr || it == G().objects.end()) return 0;
  // The brush passed in need not be selected, so its color goes into the record's color; the
  // record's brush is still the one selected in the context.
  return Record(dc, "FillRect", {POINT{rect->left, rect->top}, POINT{rect->right, rect->bottom}}, {},
                it->second.brush.color);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  auto it = G().objects.find(brush);
  if (rect == nullptr || it == G().objects.end()) return 0;
  return Record(dc, "FrameRect", {POINT{rect->left, rect->top}, POINT{rect->right, rect->bottom}}, {},
                it->second.brush.color);
}

int SaveDC(HDC dc) {
  Dc* d = FindDc(dc);
  if (d == nullptr) return 0;
  // The copy drops its own saved list. Otherwise each level would contain copies of the levels
  // below it.
  Dc copy = *d;
  copy.saved.clear();
  d->saved.push_back(std::move(copy));
  return static_cast<int>(d->saved.size());
}

// A positive value is the level that SaveDC returned, a negative one counts back from the newest.
// With three levels, -1 gives index 2 and 1 gives index 0. The restored level and those above it
// are removed, so restoring 1 empties the list. Zero becomes index -1 and is refused.
BOOL RestoreDC(HDC dc, int saved) {
  Dc* d = FindDc(dc);
  if (d == nullptr || d->saved.empty()) return FALSE;
  int n = static_cast<int>(d->saved.size());
  int index = saved < 0 ? n + saved : saved - 1;
  if (index < 0 || index >= n) return FALSE;
  // Worked on as a copy, because the assignment to the context replaces its saved list, which is
  // put back afterwards without the used levels.
  std::vector<Dc> stack = d->saved;
  Dc state = stack[static_cast<std::size_t>(index)];
  stack.resize(static_cast<std::size_t>(index));
  *d = std::move(state);
  d->saved = std::move(stack);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  mfc::detail::Window* w = mfc::detail::Find(hwnd);
  if (hwnd != nullptr && w == nullptr) return nullptr;
  // The surface name identifies the target in the records: a window of class "Button" with id 5
  // gives "Button#5", and a null handle the screen. A handle that is not null but unknown has
  // already failed.
  return NewDc(w != nullptr ? w->cls + "#" + std::to_string(w->id) : std::string("screen"));
}

int ReleaseDC(HWND, HDC dc) {
  if (FindDc(dc) == nullptr) return 0;
  FreeDc(dc);
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  // A null dc is accepted, but a handle that is not a live context is refused. FailCompatibleDCs
  // makes every call fail.
  if ((dc != nullptr && FindDc(dc) == nullptr) || G().failCompatible) return nullptr;
  return NewDc("memory");
}

BOOL DeleteDC(HDC dc) {
  if (FindDc(dc) == nullptr) return FALSE;
  FreeDc(dc);
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int cx, int cy) {
  // Unlike CreateCompatibleDC this needs a live context, so null fails. Sizes of zero are
  // accepted.
  if (FindDc(dc) == nullptr || cx < 0 || cy < 0) return nullptr;
  Obj o{};
  o.kind = ObjKind::Bitmap;
  o.width = cx;
  o.height = cy;
  return static_cast<HBITMAP>(NewObject(o));
}

BOOL BitBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int xSrc, int ySrc, DWORD) {
  Dc* from = FindDc(source);
  if (from == nullptr) return FALSE;
  // The points are the two corners of the target and the origin in the source; the text names the
  // source surface. The raster operation is not recorded, and rop in the record is the mode from
  // SetROP2.
  return Record(dc, "BitBlt", {POINT{x, y}, POINT{x + cx, y + cy}, POINT{xSrc, ySrc}}, from->surface);
}

BOOL DrawStateA(HDC dc, HBRUSH, void*, LPARAM data, WPARAM, int x, int y, int cx, int cy, UINT flags) {
  if ((flags & 0xF) != DST_ICON) return FALSE;
  auto it = G().icons.find(reinterpret_cast<HICON>(data));
  if (it == G().icons.end()) return FALSE;
  // A size of zero means the icon's own, so a 32 by 32 icon drawn at (10, 10) records the corners
  // (10, 10) and (42, 42).
  if (cx == 0) cx = it->second.cx;
  if (cy == 0) cy = it->second.cy;
  return Record(dc, "DrawState", {POINT{x, y}, POINT{x + cx, y + cy}}, {}, 0, it->second.id, flags);
}

HBRUSH GetSysColorBrush(int index) {
  Gdi& g = G();
  auto it = g.sysBrushes.find(index);
  if (it != g.sysBrushes.end()) return static_cast<HBRUSH>(it->second);
  Obj o{};
  o.kind = ObjKind::Brush;
  o.brush = {BS_SOLID, GetSysColor(index), 0};
  // Marked as stock so that a caller's DeleteObject cannot invalidate the handle cached in
  // sysBrushes.
  o.stock = true;
  HGDIOBJ h = NewObject(o);
  g.sysBrushes.emplace(index, h);
  return static_cast<HBRUSH>(h);
}

// Loads icons given by number; other types and string names give null. The handle refers to the
// module that FindIconModule reports, which need not be the one passed in.
HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  if (type != IMAGE_ICON || name == nullptr || !IS_INTRESOURCE(name)) return nullptr;
  auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  HINSTANCE owner = mfc::FindIconModule(module, id);
  if (owner == nullptr) return nullptr;
  // A width or height that is zero or negative becomes 32. This comes before the key is built, so
  // 0 and 32 share one icon.
  Icon icon{owner, id, cx > 0 ? cx : 32, cy > 0 ? cy : 32, (flags & LR_SHARED) != 0};
  Gdi& g = G();
  auto key = std::make_tuple(owner, id, icon.cx, icon.cy);
  // With LR_SHARED the same module, id and size give the same handle again; other sizes get their
  // own. Without it each call makes a new icon.
  if (icon.shared) {
    auto found = g.sharedIcons.find(key);
    if (found != g.sharedIcons.end()) return found->second;
  }
  auto h = reinterpret_cast<HICON>(g.next);
  g.next += 0x10;
  g.icons.emplace(h, icon);
  if (icon.shared) g.sharedIcons.emplace(key, h);
  return h;
}

BOOL DestroyIcon(HICON icon) {
  Gdi& g = G();
  auto it = g.icons.find(icon);
  if (it == g.icons.end()) return FALSE;
  // A shared icon stays, as sharedIcons would otherwise return a handle that no longer exists. The
  // call still succeeds.
  if (!it->second.shared) g.icons.erase(it);
  return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  return rect != nullptr && Record(dc, "DrawFocusRect", {POINT{rect->left, rect->top}, POINT{rect->right, rect->bottom}});
}

}  // extern "C"

namespace mfc::detail {

bool IsDc(HDC dc) { return FindDc(dc) != nullptr; }

bool RecordOnRect(HDC dc, const char* op, const RECT& rect, std::string text, UINT flags) {
  if (!Record(dc, op, {POINT{rect.left, rect.top}, POINT{rect.right, rect.bottom}}, std::move(text))) return false;
  // Record has just succeeded, so the last call in the list is the one it added.
  G().calls.back().flags = flags;
  return true;
}

}  // namespace mfc::detail

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CClientDC)

CGdiObject::~CGdiObject() { DeleteObject(); }

// Prefers the wrapper a caller attached, so selecting an object and later getting it back gives
// the same C++ object. Otherwise the result is a temporary that must not be deleted by the caller.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  if (handle == nullptr) return nullptr;
  auto o = G().owners.find(handle);
  if (o != G().owners.end()) return o->second;
  return MakeTemporary(handle);
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  // A wrapper that already holds a handle refuses a second one, which also makes a repeated Create
  // on it return FALSE.
  if (handle == nullptr || m_hObject != nullptr || G().objects.count(handle) == 0) return FALSE;
  m_hObject = handle;
  G().owners[handle] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h != nullptr) {
    auto o = G().owners.find(h);
    // The entry may belong to another wrapper, since a later Attach of the same handle replaces
    // it. That one must remain registered.
    if (o != G().owners.end() && o->second == this) G().owners.erase(o);
  }
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  auto t = G().temporaries.find(m_hObject);
  if (t != G().temporaries.end() && t->second.get() == this) return FALSE;  // a temporary never deletes its handle
  // Detaches first, so the wrapper is already empty and unregistered when the handle is deleted. A
  // stock object is only let go.
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(GetStockObject(index)); }

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
CPen* CPen::FromHandle(HPEN pen) { return static_cast<CPen*>(CGdiObject::FromHandle(pen)); }

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }
CBrush::CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
CBrush* CBrush::FromHandle(HBRUSH brush) { return static_cast<CBrush*>(CGdiObject::FromHandle(brush)); }

BOOL CFont::CreatePointFont(int pointSize10, LPCSTR faceName, CDC*) {
  Obj o{};
  o.kind = ObjKind::Font;
  o.face = faceName != nullptr ? faceName : "";
  // The size comes in tenths of a point: 120 gives 12, and 95 gives 9 as the fraction is cut. It
  // is stored without conversion to pixels.
  o.height = pointSize10 / 10;
  return Attach(NewObject(o));
}
CFont* CFont::FromHandle(HFONT font) { return static_cast<CFont*>(CGdiObject::FromHandle(font)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int cx, int cy) {
  // A null dc is passed on as a null handle, for which the creation fails, and Attach then returns
  // FALSE.
  return Attach(::CreateCompatibleBitmap(dc != nullptr ? dc->m_hDC : nullptr, cx, cy));
}
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap)); }

CDC::~CDC() {
  // Frees only what DcAccess::Own marked. An attached handle or a temporary leaves the context to
  // whoever created it.
  if (m_bOwnDC && m_hDC != nullptr) FreeDc(m_hDC);
}

// Returns one temporary per live handle, kept until FreeDc. It does not find a CDC that holds the
// handle through Attach; that object and the temporary exist side by side.
CDC* CDC::FromHandle(HDC dc) {
  if (dc == nullptr || FindDc(dc) == nullptr) return nullptr;
  Gdi& g = G();
  auto it = g.tempDcs.find(dc);
  if (it != g.tempDcs.end()) return it->second.get();
  auto made = std::make_unique<CDC>();
  made->m_hDC = made->m_hAttribDC = dc;
  CDC* raw = made.get();
  g.tempDcs.emplace(dc, std::move(made));
  return raw;
}

BOOL CDC::Attach(HDC dc) {
  if (m_hDC != nullptr || FindDc(dc) == nullptr) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  m_bOwnDC = false;
  return h;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  // Frees an attached context too, not just an owned one. If this is a temporary, FreeDc destroys
  // it, so no member may be used after this call.
  FreeDc(Detach());
  return TRUE;
}

CPen* CDC::SelectObject(CPen* pen) {
  if (pen == nullptr) return nullptr;
  // Returns the wrapper of the previous pen, for selecting it back. The cast fits temporaries
  // because the pen slot holds pens and MakeTemporary creates a CPen for them. The overloads below
  // work the same way.
  return static_cast<CPen*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pen->m_hObject)));
}
CBrush* CDC::SelectObject(CBrush* brush) {
  if (brush == nullptr) return nullptr;
  return static_cast<CBrush*>(CGdiObject::FromHandle(::SelectObject(m_hDC, brush->m_hObject)));
}
CFont* CDC::SelectObject(CFont* font) {
  if (font == nullptr) return nullptr;
  return static_cast<CFont*>(CGdiObject::FromHandle(::SelectObject(m_hDC, font->m_hObject)));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (bitmap == nullptr) return nullptr;
  return static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, bitmap->m_hObject)));
}
CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (object == nullptr) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}
CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(::SelectObject(m_hDC, GetStockObject(index))); }
CPen* CDC::GetCurrentPen() const { return static_cast<CPen*>(CGdiObject::FromHandle(GetCurrentObject(m_hAttribDC, OBJ_PEN))); }
CBrush* CDC::GetCurrentBrush() const {
  return static_cast<CBrush*>(CGdiObject::FromHandle(GetCurrentObject(m_hAttribDC, OBJ_BRUSH)));
}
int CDC::SetROP2(int rop) { return ::SetROP2(m_hDC, rop); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
CPoint CDC::MoveTo(int x, int y) {
  // Stays (0, 0) if the context is unknown, since MoveToEx then writes nothing.
  POINT old{0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return CPoint(old.x, old.y);
}
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
BOOL CDC::Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }
BOOL CDC::Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }
BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  return ::Arc(m_hDC, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
BOOL CDC::TextOut(int x, int y, const CString& text) { return ::TextOutA(m_hDC, x, y, text, text.GetLength()); }
BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (brush != nullptr) ::FillRect(m_hDC, rect, *brush);
}
void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (brush != nullptr) ::FrameRect(m_hDC, rect, *brush);
}
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  // The brush is deleted on return. The record keeps its color by value, and the brush selected in
  // the context does not change.
  CBrush brush(color);
  ::FillRect(m_hDC, rect, brush);
}
BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* source, int xSrc, int ySrc, DWORD rop) {
  // A null source becomes a null handle, which is no live context, so the call fails and records
  // nothing.
  return ::BitBlt(m_hDC, x, y, cx, cy, source != nullptr ? source->m_hDC : nullptr, xSrc, ySrc, rop);
}
BOOL CDC::DrawState(CPoint pt, CSize size, HICON icon, UINT flags, CBrush* brush) {
  return ::DrawStateA(m_hDC, brush != nullptr ? static_cast<HBRUSH>(brush->m_hObject) : nullptr, nullptr,
                      reinterpret_cast<LPARAM>(icon), 0, pt.x, pt.y, size.cx, size.cy, flags | DST_ICON);
}
void CDC::DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->m_hWnd : nullptr) {
  HDC dc = ::GetDC(m_hWnd);
  // If GetDC failed the object stays empty, and the drawing calls on it then fail without a
  // record.
  if (dc != nullptr) Attach(dc);
}

CClientDC::~CClientDC() {
  // Detached first, so that ~CDC, which runs next, has no handle left to free.
  HDC dc = Detach();
  if (dc != nullptr) ::ReleaseDC(m_hWnd, dc);
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC != nullptr) return FALSE;
  HDC made = ::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr);
  if (made == nullptr) return FALSE;
  // Owned, so the context ends with this object unless it is detached before.
  mfc::DcAccess::Own(*this, made);
  return TRUE;
}

namespace mfc {

// Stays in force until called with false, unlike a failure that applies once.
void FailCompatibleDCs(bool fail) { G().failCompatible = fail; }

std::vector<DcCall> DcCalls() { return G().calls; }
void ResetDcCalls() { G().calls.clear(); }
// Gives an empty CDC a context of its own whose records carry name as their surface. A CDC that
// already has a handle is refused, as it would lose it.
BOOL CreateRecordingDC(CDC& dc, LPCSTR name) {
  if (dc.m_hDC != nullptr) return FALSE;
  DcAccess::Own(dc, NewDc(name != nullptr ? name : ""));
  return TRUE;
}
std::string DcSurface(HDC dc) {
  Dc* d = FindDc(dc);
  return d != nullptr ? d->surface : std::string();
}
// Counts pens, brushes, fonts and bitmaps that were created and not deleted; comparing it before
// and after some work shows whether objects were left over. Stock objects and system brushes are
// skipped, as they appear on first use and stay. Contexts and icons are kept in other maps and are
// not counted.
int GdiObjectCount() {
  int n = 0;
  for (const auto& [h, o] : G().objects) n += o.stock ? 0 : 1;
  return n;
}

}  // namespace mfc
