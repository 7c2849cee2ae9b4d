// The list view control (class WC_LISTVIEW) in report view and its class
// library object CListCtrl.
//
// The model: columns (header text, format, width, sub-item), items in order,
// each with a text per sub-item, a data value and a state (LVIS_SELECTED,
// LVIS_FOCUSED; at most one item is focused, and with LVS_SINGLESEL at most
// one selected), the first visible item and the colours. Rows are 16 pixels
// high below a 20-pixel header; an item's rectangle spans the sum of the
// column widths.
//
// Notifications go to the parent as WM_NOTIFY: LVN_ITEMCHANGED for every
// change of an item's state (NMLISTVIEW, uChanged LVIF_STATE), LVN_KEYDOWN
// for a key pressed in the list before the list moves its focus (Up, Down,
// Home, End), NM_CLICK and NM_DBLCLK for the user's clicks (NMITEMACTIVATE)
// and LVN_COLUMNCLICK (NMLISTVIEW with iSubItem) for a header click.
//
// Painting an owner-drawn list (LVS_OWNERDRAWFIXED) sends WM_DRAWITEM to the
// parent for each visible item, top first: ODT_LISTVIEW, ODA_DRAWENTIRE,
// ODS_SELECTED for a selected item, ODS_FOCUS for the focused item while the
// list has the focus, the item's rectangle and data, and a context of the
// list's surface (mfc::DrawItemRecords). Other lists paint nothing.
#pragma once

#include "mfc/collections.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// Styles.
constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// Column formats and masks.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVCF_FMT = 0x1;
constexpr UINT LVCF_WIDTH = 0x2;
constexpr UINT LVCF_TEXT = 0x4;
constexpr UINT LVCF_SUBITEM = 0x8;

// Item masks, states and searches.
constexpr UINT LVIF_TEXT = 0x1;
constexpr UINT LVIF_PARAM = 0x4;
constexpr UINT LVIF_STATE = 0x8;
constexpr UINT LVIS_FOCUSED = 0x1;
constexpr UINT LVIS_SELECTED = 0x2;
constexpr int LVNI_ALL = 0x0;
constexpr int LVNI_FOCUSED = 0x1;
constexpr int LVNI_SELECTED = 0x2;
constexpr UINT LVIR_BOUNDS = 0;

// Notifications.
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int LVN_FIRST = -100;
constexpr int LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr int LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr int LVN_KEYDOWN = LVN_FIRST - 55;

// Owner draw (the item actions and states are mfc/winuser.h's).
constexpr UINT ODT_LISTVIEW = 102;

// Messages.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEMA = LVM_FIRST + 5;
constexpr UINT LVM_SETITEMA = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_REDRAWITEMS = LVM_FIRST + 21;
constexpr UINT LVM_GETCOLUMNA = LVM_FIRST + 25;
constexpr UINT LVM_SETCOLUMNA = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTEXTCOLOR = LVM_FIRST + 35;
constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXTA = LVM_FIRST + 46;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;  // wParam mask (0: all), lParam style
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;

struct LVCOLUMNA {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
};
using LVCOLUMN = LVCOLUMNA;

struct LVITEMA {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
using LVITEM = LVITEMA;

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};

struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

class PLATFORM_API CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Columns. InsertColumn gives the new column's index, -1 on failure; a
  // sub-item of -1 is the column's index.
  int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  BOOL SetColumn(int column, const LVCOLUMN* info);
  int GetColumnWidth(int column) const;  // 0 for no such column
  BOOL SetColumnWidth(int column, int width);

  // Items. InsertItem gives the new item's index (at most the count), -1 on
  // failure.
  int InsertItem(int item, LPCSTR text);
  int InsertItem(const LVITEM* item);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemText(int item, int subItem, LPCSTR text);
  DWORD_PTR GetItemData(int item) const;  // 0 for no such item
  BOOL SetItemData(int item, DWORD_PTR data);
  UINT GetItemState(int item, UINT mask) const;
  // Item -1: every item.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetSelectedCount() const;
  // The next item after `start` (-1: from the first) with the LVNI_ flags.
  int GetNextItem(int start, int flags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
  BOOL EnsureVisible(int item, BOOL partialOK);
  // Invalidates the items' rectangles.
  BOOL RedrawItems(int first, int last);
  BOOL Update(int item);
  int GetTopIndex() const;
  int GetCountPerPage() const;

  // Looks.
  COLORREF GetBkColor() const;
  BOOL SetBkColor(COLORREF color);
  COLORREF GetTextBkColor() const;
  BOOL SetTextBkColor(COLORREF color);
  COLORREF GetTextColor() const;
  BOOL SetTextColor(COLORREF color);
  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD style);  // the previous style
};
