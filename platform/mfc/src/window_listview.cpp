// List views in report view (mfc/listctrl.h): the model, the LVM_ messages,
// the notifications, owner-drawn painting, the user's clicks and keys, and
// CListCtrl over the messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mfc/gdi.h"
#include "mfc/listctrl.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {

// The model behind one list view window, owned by the window's `listView` pointer. Columns and
// items are independent: a column names the sub-item it shows, and an item may hold fewer or more
// texts than there are columns. Code that sends a notification must fetch this model again through
// the window handle, because the parent's handler can change or destroy it.
struct ListView {
  struct Column {
    std::string text;
    int format = LVCFMT_LEFT;
    int width = 0;
    int subItem = 0;
  };
  struct Item {
    // Grows on demand in TextAt, so readers that bypass TextAt must check the size first. Entry 0
    // is the item's own label.
    std::vector<std::string> texts;  // by sub-item
    LPARAM data = 0;
    UINT state = 0;
  };
  std::vector<Column> columns;
  std::vector<Item> items;
  // Index of the first row shown under the header. ClampTop holds it within the range the page
  // size allows.
  int top = 0;
  // Insertions and deletions shift it along with its item; -1 means no range has been started.
  int anchor = -1;  // where a Shift range starts
  COLORREF bk = RGB(255, 255, 255);
  COLORREF textBk = RGB(255, 255, 255);
  COLORREF text = RGB(0, 0, 0);
  DWORD extended = 0;
};

// Deleting needs the complete type, which is defined in this file, so the deleter's body has to
// stay here.
void ListViewDeleter::operator()(ListView* list) const { delete list; }

namespace {

// Heights in pixels of the column header and of one row. PerPage and ItemRect must agree on both,
// or scrolling and painting would drift apart.
constexpr int kHeader = 20;
constexpr int kRow = 16;

std::vector<mfc::DrawItemRecord>& DrawRecords() {
  // Allocated once and left undestroyed, so the records stay usable while static objects are torn
  // down at exit.
  static auto* records = new std::vector<mfc::DrawItemRecord>;
  return *records;
}

// Gives null for a null window or another kind of window, so `ListOf(Find(h))` checks in one step
// whether a list still exists after a notification.
ListView* ListOf(Window* w) { return w != nullptr && w->kind == Kind::ListView ? w->listView.get() : nullptr; }

bool Valid(const ListView* l, int item) { return item >= 0 && item < static_cast<int>(l->items.size()); }

// Counts whole rows below the header: a window 100 high gives (100 - 20) / 16 = 5. A window lower
// than the header gives 0, so callers that need a page to scroll by raise it to 1.
int PerPage(const Window* w) {
  int height = static_cast<int>(w->rect.bottom - w->rect.top) - kHeader;
  return std::max(0, height / kRow);
}

int TotalWidth(const ListView* l) {
  int sum = 0;
  for (const auto& c : l->columns) sum += c.width;
  return sum;
}

// The last page stays full where possible: 10 items at 4 per page allow a top of at most 6. With
// fewer items than a page the top is 0. The page counts as at least 1, so that the last item can
// still be reached in a tiny window.
void ClampTop(Window* w, ListView* l) {
  int count = static_cast<int>(l->items.size());
  l->top = std::clamp(l->top, 0, std::max(0, count - std::max(1, PerPage(w))));
}

// The rectangle is relative to the scroll position: item 5 with top 3 spans 20 + 2 * 16 = 52 to
// 68. Rows scrolled off get a rectangle too, outside the visible rows. The width is the sum of the
// columns, not that of the window.
RECT ItemRect(const ListView* l, int item) {
  int top = kHeader + (item - l->top) * kRow;
  return RECT{0, top, TotalWidth(l), top + kRow};
}

// Fills in the sender and sends WM_NOTIFY to the parent, or to the owner when there is no parent.
// The header is the first member of the larger NM structures, so the receiver can cast the pointer
// back to the full one. The handler runs before this returns and may destroy the window, so
// callers must not use `w` or the model afterwards without a new lookup.
LRESULT Notify(Window* w, NMHDR& header) {
  header.hwndFrom = w->handle;
  header.idFrom = static_cast<UINT_PTR>(w->id);
  Window* p = w->parent != nullptr ? w->parent : Find(w->owner);
  if (p == nullptr) return 0;
  return Send(p, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&header));
}

// Fills the gap with empty texts when the sub-item does not exist yet. `sub` must not be negative,
// which the message handlers check. The reference is good until the texts or the items are
// resized.
std::string& TextAt(ListView::Item& item, int sub) {
  if (static_cast<int>(item.texts.size()) <= sub) item.texts.resize(static_cast<std::size_t>(sub) + 1);
  return item.texts[static_cast<std::size_t>(sub)];
}

// Sets the state bits of `mask` of one item and tells the parent when they
// changed. The window may be gone afterwards.
void SetState(HWND h, int item, UINT state, UINT mask) {
  // Works from the handle rather than a pointer, because every nested call below may run the
  // parent's handler.
  Window* w = Find(h);
  ListView* l = ListOf(w);
  if (l == nullptr || !Valid(l, item)) return;
  // One item at most holds the focus, so it is taken from the others before this one gets it. The
  // nested call passes state 0, which skips both exclusive blocks and therefore goes no deeper.
  if ((mask & LVIS_FOCUSED) != 0 && (state & LVIS_FOCUSED) != 0) {
    for (int i = 0; i < static_cast<int>(l->items.size()); ++i) {
      if (i != item && (l->items[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) != 0) {
        SetState(h, i, 0, LVIS_FOCUSED);
        // The nested call notified the parent, so the window may be gone or the item deleted; both
        // pointers are fetched again before the loop goes on.
        if ((l = ListOf(w = Find(h))) == nullptr || !Valid(l, item)) return;
      }
    }
  }
  // With LVS_SINGLESEL, selecting an item first deselects the others in the same way. Without that
  // style the other selections stay.
  if ((mask & LVIS_SELECTED) != 0 && (state & LVIS_SELECTED) != 0 && (w->style & LVS_SINGLESEL) != 0) {
    for (int i = 0; i < static_cast<int>(l->items.size()); ++i) {
      if (i != item && (l->items[static_cast<std::size_t>(i)].state & LVIS_SELECTED) != 0) {
        SetState(h, i, 0, LVIS_SELECTED);
        if ((l = ListOf(w = Find(h))) == nullptr || !Valid(l, item)) return;
      }
    }
  }
  ListView::Item& it = l->items[static_cast<std::size_t>(item)];
  UINT old = it.state;
  // Bits outside the mask are kept: an item that has the focus, given state and mask
  // LVIS_SELECTED, ends up with both bits.
  it.state = (old & ~mask) | (state & mask);
  // Setting what is already set sends nothing, so callers can apply a state to every row without
  // flooding the parent.
  if (it.state == old) return;
  NMLISTVIEW nm{};
  nm.hdr.code = static_cast<UINT>(LVN_ITEMCHANGED);
  nm.iItem = item;
  nm.uNewState = it.state;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  // Everything the message needs is copied out first, and `it` must not be touched once Notify has
  // run.
  nm.lParam = it.data;
  Notify(w, nm.hdr);
}

void SetStateAll(HWND h, UINT state, UINT mask) {
  Window* w = Find(h);
  ListView* l = ListOf(w);
  if (l == nullptr) return;
  int n = static_cast<int>(l->items.size());
  for (int i = 0; i < n; ++i) {
    SetState(h, i, state, mask);
    if ((l = ListOf(Find(h))) == nullptr) return;
    // The bound can shrink but not grow: items removed by a handler are not visited out of range,
    // and rows added beyond the original count are left alone.
    n = std::min(n, static_cast<int>(l->items.size()));
  }
}

// Scrolls by the smallest amount that shows the row: with a page of 5 and top 0, item 7 gives top
// 7 - 5 + 1 = 3. A row already in view moves nothing.
void EnsureVisible(Window* w, ListView* l, int item) {
  if (!Valid(l, item)) return;
  int page = std::max(1, PerPage(w));
  if (item < l->top) l->top = item;
  if (item >= l->top + page) l->top = item - page + 1;
  ClampTop(w, l);
}

int NextItem(const ListView* l, int start, int flags) {
  // An item must carry every requested bit. With neither flag `want` is 0, which each item
  // satisfies, so the answer is simply the item after `start`.
  UINT want = ((flags & LVNI_SELECTED) != 0 ? LVIS_SELECTED : 0) | ((flags & LVNI_FOCUSED) != 0 ? LVIS_FOCUSED : 0);
  // `start` itself is excluded, so -1 begins with item 0 and passing the last result walks through
  // the matches.
  for (int i = start + 1; i < static_cast<int>(l->items.size()); ++i) {
    if ((l->items[static_cast<std::size_t>(i)].state & want) == want) return i;
  }
  return -1;
}

// Selects `from`..`to` only (either order), -1 none.
void SelectOnly(HWND h, int from, int to) {
  int lo = std::min(from, to);
  int hi = std::max(from, to);
  ListView* l = ListOf(Find(h));
  // The size is read anew on each round and the list looked up again after each SetState, since a
  // handler may delete items or the window in between.
  for (int i = 0; l != nullptr && i < static_cast<int>(l->items.size()); ++i) {
    // A lower bound of -1 makes this false for each row, which is how passing -1, -1 clears the
    // selection.
    bool inside = lo >= 0 && i >= lo && i <= hi;
    SetState(h, i, inside ? LVIS_SELECTED : 0, LVIS_SELECTED);
    l = ListOf(Find(h));
  }
}

void Paint(Window* w) {
  ListView* l = ListOf(w);
  // Only owner-drawn lists are painted, one WM_DRAWITEM per visible row sent to the parent or
  // owner. Other lists do nothing here.
  if (l == nullptr || (w->style & LVS_OWNERDRAWFIXED) == 0) return;
  HWND h = w->handle;
  bool focused = GetFocus() == h;
  // A row that fits just partly at the bottom is left out, as PerPage counts whole rows.
  int last = std::min(static_cast<int>(l->items.size()), l->top + PerPage(w));
  for (int i = l->top; i < last; ++i) {
    // The previous row's WM_DRAWITEM ran the parent's code, so the window, the model and the row
    // are checked again before they are read.
    if ((w = Find(h)) == nullptr || (l = ListOf(w)) == nullptr || !Valid(l, i)) return;
    const ListView::Item& item = l->items[static_cast<std::size_t>(i)];
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTVIEW;
    dis.CtlID = static_cast<UINT>(w->id);
    dis.itemID = static_cast<UINT>(i);
    dis.itemAction = ODA_DRAWENTIRE;
    // ODS_FOCUS needs both the focused item and keyboard focus on the list, so the mark disappears
    // when another window has the focus.
    dis.itemState = ((item.state & LVIS_SELECTED) != 0 ? ODS_SELECTED : 0) |
                    ((item.state & LVIS_FOCUSED) != 0 && focused ? ODS_FOCUS : 0);
    dis.hwndItem = h;
    dis.rcItem = ItemRect(l, i);
    dis.itemData = static_cast<ULONG_PTR>(item.data);
    Window* parent = w->parent != nullptr ? w->parent : Find(w->owner);
    if (parent == nullptr) return;
    // Recorded before the message goes out, so the record does not depend on what the handler
    // does.
    DrawRecords().push_back({h, w->id, dis.itemID, dis.itemState, dis.rcItem, dis.itemData});
    // Each row gets its own device context, released right after the parent has drawn, so drawing
    // settings need not be carried between rows.
    dis.hDC = GetDC(h);
    Send(parent, WM_DRAWITEM, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&dis));
    ReleaseDC(h, dis.hDC);
  }
}

// The keys the list itself answers: the focus moves and selects.
void MoveByKey(HWND h, UINT key, bool shift) {
  Window* w = Find(h);
  ListView* l = ListOf(w);
  if (l == nullptr || l->items.empty()) return;
  int n = static_cast<int>(l->items.size());
  // Gives -1 when no item has the focus; the arrow keys then start at item 0.
  int focus = NextItem(l, -1, LVNI_FOCUSED);
  int next = focus;
  switch (key) {
    case VK_UP: next = focus < 0 ? 0 : std::max(0, focus - 1); break;
    case VK_DOWN: next = focus < 0 ? 0 : std::min(n - 1, focus + 1); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = n - 1; break;
    // Other keys leave before the anchor or the selection is touched.
    default: return;
  }
  // A plain move restarts the range at the new row, while Shift keeps the anchor so that the range
  // grows or shrinks from there. With anchor 2 and focus 2, Shift+Down selects 2 to 3, and a
  // following Shift+Up goes back to just 2.
  if (!shift || l->anchor < 0) l->anchor = next;
  SelectOnly(h, shift ? l->anchor : next, next);
  SetState(h, next, LVIS_FOCUSED, LVIS_FOCUSED);
  // The selection and focus changes both notify, so the list must be found again before scrolling.
  if ((l = ListOf(w = Find(h))) != nullptr) EnsureVisible(w, l, next);
}

}  // namespace

void MakeListView(Window* w) { w->listView.reset(new ListView); }

void ResetListViewRecords() { DrawRecords().clear(); }

LRESULT ListViewProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  ListView* l = ListOf(w);
  if (l == nullptr) return 0;
  // Kept separately because `w` may no longer be valid after a notification, while a handle can
  // still be looked up.
  HWND h = w->handle;
  int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  int count = static_cast<int>(l->items.size());
  switch (message) {
    case WM_PAINT: Paint(w); return 0;
    case WM_KEYDOWN: {
      NMLVKEYDOWN nm{};
      nm.hdr.code = static_cast<UINT>(LVN_KEYDOWN);
      nm.wVKey = static_cast<WORD>(wParam);
      // The parent hears of the key before the list acts on it. Its answer is not used, and
      // MoveByKey takes the handle because the handler may have destroyed the window.
      Notify(w, nm.hdr);
      MoveByKey(h, static_cast<UINT>(wParam), GetKeyState(VK_SHIFT) < 0);
      return 0;
    }
    case LVM_GETBKCOLOR: return static_cast<LRESULT>(l->bk);
    case LVM_SETBKCOLOR: l->bk = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETTEXTBKCOLOR: return static_cast<LRESULT>(l->textBk);
    case LVM_SETTEXTBKCOLOR: l->textBk = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETTEXTCOLOR: return static_cast<LRESULT>(l->text);
    case LVM_SETTEXTCOLOR: l->text = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(l->extended);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = l->extended;
      // A zero wParam means the whole style is replaced; otherwise only the bits in wParam change.
      // With old 0x21, mask 0x20 and new style 0 the result is 0x01. The old style is returned.
      DWORD mask = wParam == 0 ? 0xFFFFFFFF : static_cast<DWORD>(wParam);
      l->extended = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
      return static_cast<LRESULT>(old);
    }
    case LVM_INSERTCOLUMNA: {
      auto* c = reinterpret_cast<const LVCOLUMNA*>(lParam);
      if (c == nullptr || index < 0) return -1;
      // A position past the end appends, and the caller learns the real index from the result. A
      // negative one is refused above.
      index = std::min(index, static_cast<int>(l->columns.size()));
      ListView::Column column;
      if ((c->mask & LVCF_TEXT) != 0 && c->pszText != nullptr) column.text = c->pszText;
      if ((c->mask & LVCF_FMT) != 0) column.format = c->fmt;
      if ((c->mask & LVCF_WIDTH) != 0) column.width = std::max(0, c->cx);
      // Without an explicit sub-item the column shows the one matching its position at insertion.
      // Existing columns keep their sub-items, so inserting a column does not shift any texts.
      column.subItem = (c->mask & LVCF_SUBITEM) != 0 ? c->iSubItem : index;
      l->columns.insert(l->columns.begin() + index, column);
      return index;
    }
    case LVM_GETCOLUMNA:
    case LVM_SETCOLUMNA: {
      auto* c = reinterpret_cast<LVCOLUMNA*>(lParam);
      if (c == nullptr || index < 0 || index >= static_cast<int>(l->columns.size())) return FALSE;
      ListView::Column& column = l->columns[static_cast<std::size_t>(index)];
      // Reading and writing share one body; the caller's mask picks the fields and `set` the
      // direction.
      bool set = message == LVM_SETCOLUMNA;
      if ((c->mask & LVCF_TEXT) != 0) {
        if (set) {
          column.text = c->pszText != nullptr ? c->pszText : "";
        } else {
          CopyText(column.text, c->pszText, c->cchTextMax);
        }
      }
      // The casts to void give both branches of the conditional the same type, since they assign
      // to different objects.
      if ((c->mask & LVCF_FMT) != 0) set ? void(column.format = c->fmt) : void(c->fmt = column.format);
      if ((c->mask & LVCF_WIDTH) != 0) set ? void(column.width = std::max(0, c->cx)) : void(c->cx = column.width);
      if ((c->mask & LVCF_SUBITEM) != 0) set ? void(column.subItem = c->iSubItem) : void(c->iSubItem = column.subItem);
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < static_cast<int>(l->columns.size()) ? l->columns[static_cast<std::size_t>(index)].width
                                                                         : 0;
    case LVM_SETCOLUMNWIDTH:
      if (index < 0 || index >= static_cast<int>(l->columns.size())) return FALSE;
      l->columns[static_cast<std::size_t>(index)].width =
          std::max(0, static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)))));
      return TRUE;
    case LVM_GETITEMCOUNT: return count;
    case LVM_INSERTITEMA: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr || item->iItem < 0 || item->iSubItem != 0) return -1;
      int at = std::min(item->iItem, count);
      ListView::Item made;
      if ((item->mask & LVIF_TEXT) != 0 && item->pszText != nullptr) TextAt(made, 0) = item->pszText;
      if ((item->mask & LVIF_PARAM) != 0) made.data = item->lParam;
      l->items.insert(l->items.begin() + at, made);
      if (l->anchor >= at) ++l->anchor;
      if ((item->mask & LVIF_STATE) != 0) SetState(h, at, item->state, item->stateMask);
      return at;
    }
    case LVM_DELETEITEM:
      if (!Valid(l, index)) return FALSE;
      l->items.erase(l->items.begin() + index);
      if (l->anchor == index) l->anchor = -1;
      if (l->anchor > index) --l->anchor;
      ClampTop(w, l);
      return TRUE;
    case LVM_DELETEALLITEMS:
      l->items.clear();
      l->anchor = -1;
      l->top = 0;
      return TRUE;
    case LVM_GETITEMA:
    case LVM_SETITEMA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (item == nullptr || !Valid(l, item->iItem) || item->iSubItem < 0) return FALSE;
      ListView::Item& it = l->items[static_cast<std::size_t>(item->iItem)];
      if (message == LVM_GETITEMA) {
        if ((item->mask & LVIF_TEXT) != 0) CopyText(TextAt(it, item->iSubItem), item->pszText, item->cchTextMax);
        if ((item->mask & LVIF_PARAM) != 0) item->lParam = it.data;
        if ((item->mask & LVIF_STATE) != 0) item->state = it.state & item->stateMask;
        return TRUE;
      }
      if ((item->mask & LVIF_TEXT) != 0) TextAt(it, item->iSubItem) = item->pszText != nullptr ? item->pszText : "";
      if ((item->mask & LVIF_PARAM) != 0 && item->iSubItem == 0) it.data = item->lParam;
      if ((item->mask & LVIF_STATE) != 0 && item->iSubItem == 0) SetState(h, item->iItem, item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lParam);
      if (item == nullptr || !Valid(l, index) || item->iSubItem < 0) return 0;
      return CopyText(TextAt(l->items[static_cast<std::size_t>(index)], item->iSubItem), item->pszText, item->cchTextMax);
    }
    case LVM_SETITEMTEXTA: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr || !Valid(l, index) || item->iSubItem < 0) return FALSE;
      TextAt(l->items[static_cast<std::size_t>(index)], item->iSubItem) = item->pszText != nullptr ? item->pszText : "";
      return TRUE;
    }
    case LVM_SETITEMSTATE: {
      auto* item = reinterpret_cast<const LVITEMA*>(lParam);
      if (item == nullptr) return FALSE;
      if (index == -1) {
        SetStateAll(h, item->state, item->stateMask);
        return TRUE;
      }
      if (!Valid(l, index)) return FALSE;
      SetState(h, index, item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      return Valid(l, index) ? static_cast<LRESULT>(l->items[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(l->items.begin(), l->items.end(),
                           [](const ListView::Item& i) { return (i.state & LVIS_SELECTED) != 0; });
    case LVM_GETNEXTITEM: return NextItem(l, index, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    case LVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (rect == nullptr || !Valid(l, index)) return FALSE;
      *rect = ItemRect(l, index);
      return TRUE;
    }
    case LVM_ENSUREVISIBLE:
      if (!Valid(l, index)) return FALSE;
      EnsureVisible(w, l, index);
      return TRUE;
    case LVM_REDRAWITEMS: {
      int first = std::max(0, index);
      int last = std::min(static_cast<int>(lParam), count - 1);
      for (int i = first; i <= last; ++i) {
        RECT r = ItemRect(l, i);
        InvalidateRect(h, &r, TRUE);
      }
      return TRUE;
    }
    case LVM_GETTOPINDEX: return l->top;
    case LVM_GETCOUNTPERPAGE: return PerPage(w);
    default: return 0;
  }
}

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::ListView;
using mfc::detail::Window;

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, WC_LISTVIEW, "", style | WS_CHILD, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT | LVCF_FMT;
  c.pszText = const_cast<LPSTR>(heading != nullptr ? heading : "");
  c.fmt = format;
  if (width != -1) {
    c.mask |= LVCF_WIDTH;
    c.cx = width;
  }
  if (subItem != -1) {
    c.mask |= LVCF_SUBITEM;
    c.iSubItem = subItem;
  }
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c)));
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}
BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}
int CListCtrl::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELONG(static_cast<WORD>(width), 0)));
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
  LVITEMA i{};
  i.mask = LVIF_TEXT;
  i.iItem = item;
  i.pszText = const_cast<LPSTR>(text != nullptr ? text : "");
  return InsertItem(&i);
}
int CListCtrl::InsertItem(const LVITEM* item) {
  return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}
BOOL CListCtrl::DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

CString CListCtrl::GetItemText(int item, int subItem) const {
  Window* w = Find(m_hWnd);
  ListView* l = w != nullptr ? w->listView.get() : nullptr;
  if (l == nullptr || item < 0 || item >= static_cast<int>(l->items.size()) || subItem < 0) return CString();
  const auto& texts = l->items[static_cast<std::size_t>(item)].texts;
  return static_cast<std::size_t>(subItem) < texts.size() ? CString(texts[static_cast<std::size_t>(subItem)]) : CString();
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
  LVITEMA i{};
  i.iSubItem = subItem;
  i.pszText = const_cast<LPSTR>(text != nullptr ? text : "");
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = item;
  return SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&i)) != 0 ? static_cast<DWORD_PTR>(i.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  LVITEMA i{};
  i.mask = LVIF_PARAM;
  i.iItem = item;
  i.lParam = static_cast<LPARAM>(data);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&i)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  LVITEMA i{};
  i.state = state;
  i.stateMask = mask;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }

int CListCtrl::GetNextItem(int start, int flags) const {
  return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELONG(static_cast<WORD>(flags), 0)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int item = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
  int next = GetNextItem(item, LVNI_SELECTED);
  position = reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
  return item;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT) const {
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK) {
  return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOK));
}
BOOL CListCtrl::RedrawItems(int first, int last) {
  return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last));
}
BOOL CListCtrl::Update(int item) { return RedrawItems(item, item); }
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }

COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetBkColor(COLORREF color) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color))); }
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

namespace mfc {

ListViewInfo DescribeListView(HWND list) {
  ListViewInfo info;
  Window* w = Find(list);
  ListView* l = w != nullptr ? w->listView.get() : nullptr;
  if (l == nullptr) return info;
  for (const auto& c : l->columns) info.columns.push_back({c.text, c.format, c.width, c.subItem});
  for (const auto& i : l->items) info.items.push_back({i.texts, i.data, i.state});
  info.topIndex = l->top;
  info.perPage = detail::PerPage(w);
  info.bkColor = l->bk;
  info.textBkColor = l->textBk;
  info.textColor = l->text;
  info.extendedStyle = l->extended;
  return info;
}

namespace {

// The list of a user's action: enabled, visible, a list view.
ListView* ActionList(HWND list) {
  Window* w = Find(list);
  if (w == nullptr || !detail::Enabled(w) || !IsWindowVisible(list)) return nullptr;
  return w->listView.get();
}

void NotifyActivate(HWND list, int code, int index) {
  Window* w = Find(list);
  if (w == nullptr) return;
  NMITEMACTIVATE nm{};
  nm.hdr.code = static_cast<UINT>(code);
  nm.iItem = index;
  detail::Notify(w, nm.hdr);
}

}  // namespace

bool UserListClick(HWND list, int index, bool ctrl, bool shift) {
  ListView* l = ActionList(list);
  if (l == nullptr || index < -1 || index >= static_cast<int>(l->items.size())) return false;
  if (GetFocus() != list) detail::ChangeFocus(Find(list));
  if ((l = detail::ListOf(Find(list))) == nullptr || index >= static_cast<int>(l->items.size())) return true;
  bool single = (Find(list)->style & LVS_SINGLESEL) != 0;
  if (index < 0) {
    if (!ctrl) detail::SelectOnly(list, -1, -1);
  } else if (shift && !single) {
    if (l->anchor < 0) l->anchor = index;
    detail::SelectOnly(list, l->anchor, index);
    detail::SetState(list, index, LVIS_FOCUSED, LVIS_FOCUSED);
  } else if (ctrl && !single) {
    l->anchor = index;
    bool selected = (l->items[static_cast<std::size_t>(index)].state & LVIS_SELECTED) != 0;
    detail::SetState(list, index, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  } else {
    l->anchor = index;
    detail::SelectOnly(list, index, index);
    detail::SetState(list, index, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  NotifyActivate(list, NM_CLICK, index);
  PumpMessages();
  return true;
}

bool UserListDoubleClick(HWND list, int index) {
  if (!UserListClick(list, index)) return false;
  NotifyActivate(list, NM_DBLCLK, index);
  PumpMessages();
  return true;
}

bool UserColumnClick(HWND list, int column) {
  ListView* l = ActionList(list);
  if (l == nullptr || column < 0 || column >= static_cast<int>(l->columns.size())) return false;
  NMLISTVIEW nm{};
  nm.hdr.code = static_cast<UINT>(LVN_COLUMNCLICK);
  nm.iItem = -1;
  nm.iSubItem = column;
  detail::Notify(Find(list), nm.hdr);
  PumpMessages();
  return true;
}

std::vector<DrawItemRecord> DrawItemRecords() { return detail::DrawRecords(); }

}  // namespace mfc
