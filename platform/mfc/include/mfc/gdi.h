// Device contexts that record. Nothing is drawn: every drawing call is kept,
// in call order, with the context's state at that moment (pen, brush, raster
// operation, background mode, text and background colours), and the host
// reads the calls back (mfc/testing.h). A context belongs to a surface, the
// window it was made for (GetDC, CClientDC) or a name the host gives.
//
// Pens, brushes, fonts and bitmaps are handles of their own; a deleted
// object's handle no longer selects. Selecting an object returns the one it
// replaces.
//
// Text in dialogs has one fixed metric, whatever the font: a one-byte
// character is 6 pixels wide, a two-byte character 12, a line 12 high.
// GetTextExtent, DrawText and PathCompactPathA measure with it.
//
// A memory context (CreateCompatibleDC) records like any other, to the
// surface "memory"; BitBlt records the copy on the target's surface with the
// source's surface name. DrawState records the icon it draws (its resource
// number) and its flags; the picture itself is not modelled.
#pragma once


#include "mfc/object.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// Raster operations.
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;
// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
// Brush styles.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;
constexpr int BS_HATCHED = 2;
// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
// GetCurrentObject kinds.
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
// Raster operations of BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
// DrawState: what is drawn and how.
constexpr UINT DST_ICON = 0x0003;
constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_DISABLED = 0x0020;

extern "C" {
PLATFORM_API HPEN CreatePen(int style, int width, COLORREF color);
PLATFORM_API HBRUSH CreateSolidBrush(COLORREF color);
PLATFORM_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
PLATFORM_API HGDIOBJ GetStockObject(int index);
PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
// NULL for an object that is not alive or a context that is not.
PLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
PLATFORM_API HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
PLATFORM_API int SetROP2(HDC dc, int rop);  // the previous one; 0 for a bad context
PLATFORM_API int GetROP2(HDC dc);
PLATFORM_API int SetBkMode(HDC dc, int mode);
PLATFORM_API int GetBkMode(HDC dc);
PLATFORM_API COLORREF SetTextColor(HDC dc, COLORREF color);
PLATFORM_API COLORREF GetTextColor(HDC dc);
PLATFORM_API COLORREF SetBkColor(HDC dc, COLORREF color);
PLATFORM_API COLORREF GetBkColor(HDC dc);
PLATFORM_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
PLATFORM_API BOOL LineTo(HDC dc, int x, int y);
PLATFORM_API BOOL Polyline(HDC dc, const POINT* points, int count);
PLATFORM_API BOOL Polygon(HDC dc, const POINT* points, int count);
PLATFORM_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
PLATFORM_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
PLATFORM_API BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
PLATFORM_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
PLATFORM_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
PLATFORM_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
PLATFORM_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
PLATFORM_API int SaveDC(HDC dc);
PLATFORM_API BOOL RestoreDC(HDC dc, int saved);
PLATFORM_API HDC GetDC(HWND hwnd);
PLATFORM_API int ReleaseDC(HWND hwnd, HDC dc);
// A memory context on the surface "memory"; NULL for a context that is not
// alive (NULL itself is the screen's) or when made to fail (mfc/testing.h).
PLATFORM_API HDC CreateCompatibleDC(HDC dc);
PLATFORM_API BOOL DeleteDC(HDC dc);
PLATFORM_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
// The text's size in the fixed metric; `length` bytes of `text`.
PLATFORM_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
// Records the text as drawn (after DT_PATH_ELLIPSIS or DT_END_ELLIPSIS have
// shortened it to the rectangle's width), the rectangle and the flags.
// `length` -1: up to the NUL. Returns the height drawn (12), 0 on failure.
PLATFORM_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
// Shortens `path` in place (it never grows) so that it is at most `width`
// pixels wide. A path that fits stays. Otherwise the last component (from
// the last '\' or '/' that is a character of its own) is kept whole, and
// the folder part before it is cut to its longest start, at a character
// boundary, that fits followed by "..." and the last component:
// "C:\data\...\file.dm". When "..." and the last component do not fit
// even so, the last component's name is cut the same way and followed by
// "..." ("file..."), and when "..." does not fit either, what fits of it.
// FALSE for a NULL path or a context that is not alive.
PLATFORM_API BOOL PathCompactPathA(HDC dc, LPSTR path, UINT width);
// A bitmap for a memory context: cx × cy pixels.
PLATFORM_API HBITMAP CreateCompatibleBitmap(HDC dc, int cx, int cy);
// Copies cx × cy from (xSrc, ySrc) of `source` to (x, y) of `dc`; FALSE for
// a context that is not alive.
PLATFORM_API BOOL BitBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int xSrc, int ySrc, DWORD rop);
// Draws the icon `data` (DST_ICON) at (x, y), cx × cy, in the state of
// `flags` (DSS_NORMAL, DSS_DISABLED); the brush and callback are not used.
// FALSE for another kind, an icon that is not alive or a bad context.
PLATFORM_API BOOL DrawStateA(HDC dc, HBRUSH brush, void* callback, LPARAM data, WPARAM length, int x, int y, int cx,
                             int cy, UINT flags);
// A brush of the system colour `index` (GetSysColor), owned by the system:
// DeleteObject leaves it.
PLATFORM_API HBRUSH GetSysColorBrush(int index);
}

// DrawText flags.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_PATH_ELLIPSIS = 0x4000;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

class PLATFORM_API CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;  // deletes the object it holds
  HGDIOBJ m_hObject = nullptr;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // The object that holds `handle`: its owner when one holds it, else an
  // object the layer keeps for the handle; NULL for NULL.
  static CGdiObject* FromHandle(HGDIOBJ handle);
  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
};

class PLATFORM_API CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color);
  BOOL CreatePen(int style, int width, COLORREF color);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  static CPen* FromHandle(HPEN pen);
};

class PLATFORM_API CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  CBrush(int hatch, COLORREF color);
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  static CBrush* FromHandle(HBRUSH brush);
};

// A font is a name and a height; drawing text records both.
class PLATFORM_API CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  BOOL CreatePointFont(int pointSize10, LPCSTR faceName, CDC* dc = nullptr);
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  static CFont* FromHandle(HFONT font);
};

// A bitmap: a size in pixels.
class PLATFORM_API CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int cx, int cy);
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  static CBitmap* FromHandle(HBITMAP bitmap);
};

namespace mfc {
struct DcAccess;  // the layer's own
}  // namespace mfc

class PLATFORM_API CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  static CDC* FromHandle(HDC dc);
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL DeleteDC();

  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  int SetROP2(int rop);
  int GetROP2() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SaveDC();
  BOOL RestoreDC(int saved);

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const POINT* points, int count);
  BOOL Polygon(const POINT* points, int count);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  COLORREF SetPixel(int x, int y, COLORREF color);
  BOOL TextOut(int x, int y, const CString& text);
  BOOL TextOut(int x, int y, LPCSTR text, int length);
  void FillRect(LPCRECT rect, CBrush* brush);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void DrawFocusRect(LPCRECT rect);
  int DrawText(LPCSTR text, int length, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  CSize GetTextExtent(LPCSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const;
  // A memory context compatible with `dc` (NULL: the screen), owned by this
  // object; FALSE when it holds one already or none can be made.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL BitBlt(int x, int y, int cx, int cy, CDC* source, int xSrc, int ySrc, DWORD rop);
  BOOL DrawState(CPoint pt, CSize size, HICON icon, UINT flags, CBrush* brush = nullptr);

 private:
  friend struct mfc::DcAccess;
  bool m_bOwnDC = false;
};

// A context for drawing into a window's client area, released with the object.
class PLATFORM_API CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

class PLATFORM_API CPaintDC : public CClientDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd) : CClientDC(wnd) {}
};
