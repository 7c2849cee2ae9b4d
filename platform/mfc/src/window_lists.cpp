// The items of list boxes and combo boxes: adding, finding, selecting and
// reading them through the LB_ and CB_ messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "win/cp932.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// Items whose text starts with `prefix` (without case), after `start`.
int FindItem(const Window* w, int start, const char* text, bool exact) {
  // A null text finds nothing and gives -1, the same answer as no match.
  if (text == nullptr) return -1;
  int n = static_cast<int>(w->items.size());
  // The search wraps around and looks at `start` itself last: with 3 items and start 1 the order
  // is 2, 0, 1. An empty list skips the loop, so there is no division by zero.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    // A start outside the list, such as the usual -1, means searching from item 0 to the end.
    if (start < 0 || start >= n) i = k - 1;
    const std::string& item = w->items[static_cast<std::size_t>(i)].text;
    std::size_t len = std::strlen(text);
    // The prefix length is counted in bytes, and the size test keeps items shorter than the prefix
    // from matching.
    if (exact ? cp932::CompareNoCase(item, text) == 0
              : item.size() >= len && cp932::CompareNoCase(std::string_view(item).substr(0, len), text) == 0) {
      return i;
    }
  }
  return -1;
}

int InsertItem(Window* w, int index, const char* text, bool sortedAdd) {
  if (text == nullptr) text = "";
  int n = static_cast<int>(w->items.size());
  if (sortedAdd) {
    // The scan steps past equal texts, so a new duplicate lands after the existing ones. Adding
    // "b" to "a", "c" gives index 1.
    index = 0;
    while (index < n && cp932::CompareNoCase(w->items[static_cast<std::size_t>(index)].text, text) <= 0) ++index;
  } else if (index < 0 || index > n) {
    // An index out of range appends. Unsorted LB_ADDSTRING relies on this by passing -1.
    index = n;
  }
  w->items.insert(w->items.begin() + index, ListItem{text, 0, false});
  // An insertion at or before the selected item pushes it down one place, so the selection must
  // follow it. With no selection curSel is -1, which is below every index here.
  if (w->curSel >= index) ++w->curSel;
  return index;
}

}  // namespace

LRESULT ListProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam, bool combo) {
  int n = static_cast<int>(w->items.size());
  int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  bool valid = index >= 0 && index < n;
  const int err = -1;
  bool sorted = combo ? (w->style & CBS_SORT) != 0 : (w->style & LBS_SORT) != 0;
  auto text = reinterpret_cast<const char*>(lParam);
  // Combo messages are translated to their list box twins first, so both controls share the single
  // switch on `m` below. A combo box message outside the table gives 0.
  UINT m = message;
  if (combo) {  // the list box messages that have a combo box twin
    switch (message) {
      case CB_ADDSTRING: m = LB_ADDSTRING; break;
      case CB_INSERTSTRING: m = LB_INSERTSTRING; break;
      case CB_DELETESTRING: m = LB_DELETESTRING; break;
      case CB_RESETCONTENT: m = LB_RESETCONTENT; break;
      case CB_GETCOUNT: m = LB_GETCOUNT; break;
      case CB_GETCURSEL: m = LB_GETCURSEL; break;
      case CB_SETCURSEL: m = LB_SETCURSEL; break;
      case CB_GETLBTEXT: m = LB_GETTEXT; break;
      case CB_GETLBTEXTLEN: m = LB_GETTEXTLEN; break;
      case CB_GETITEMDATA: m = LB_GETITEMDATA; break;
      case CB_SETITEMDATA: m = LB_SETITEMDATA; break;
      case CB_FINDSTRING: m = LB_FINDSTRING; break;
      case CB_FINDSTRINGEXACT: m = LB_FINDSTRINGEXACT; break;
      case CB_SELECTSTRING: m = LB_SELECTSTRING; break;
      case CB_LIMITTEXT: w->limit = static_cast<UINT>(wParam); return TRUE;
      default: return 0;
    }
  }
  // A combo box shows its selected item as the window text, so cases that choose or drop a
  // selection call this afterwards. It does nothing for a list box.
  auto syncText = [&] {
    if (combo) w->text = w->curSel >= 0 ? w->items[static_cast<std::size_t>(w->curSel)].text : std::string();
  };
  switch (m) {
    case LB_ADDSTRING: return InsertItem(w, -1, text, sorted);
    // An explicit position overrides the sort style.
    case LB_INSERTSTRING: return InsertItem(w, index, text, false);
    case LB_DELETESTRING:
      if (!valid) return err;
      w->items.erase(w->items.begin() + index);
      if (w->curSel == index) {
        w->curSel = -1;
        syncText();
      } else if (w->curSel > index) {
        // The selected item moved up one place: with curSel 3, deleting item 1 leaves 2. It is
        // still the same item, so the combo text needs no update.
        --w->curSel;
      }
      return static_cast<LRESULT>(w->items.size());
    case LB_RESETCONTENT:
      w->items.clear();
      w->curSel = -1;
      syncText();
      return 0;
    case LB_GETCOUNT: return n;
    case LB_GETCURSEL: return w->curSel;
    case LB_SETCURSEL:
      // An index out of range clears the selection, and the answer is then -1.
      w->curSel = valid ? index : -1;
      syncText();
      return valid || index == -1 ? w->curSel : err;
    case LB_GETTEXT:
      if (!valid || text == nullptr) return err;
      // The copy includes the terminating zero, so the caller's buffer must hold the LB_GETTEXTLEN
      // result plus one byte.
      std::memcpy(reinterpret_cast<char*>(lParam), w->items[static_cast<std::size_t>(index)].text.c_str(),
                  w->items[static_cast<std::size_t>(index)].text.size() + 1);
      return static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].text.size());
    case LB_GETTEXTLEN: return valid ? static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].text.size()) : err;
    case LB_GETITEMDATA: return valid ? static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].data) : err;
    case LB_SETITEMDATA:
      if (!valid) return err;
      w->items[static_cast<std::size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
      return TRUE;
    case LB_FINDSTRING: return FindItem(w, index, text, false);
    case LB_FINDSTRINGEXACT: return FindItem(w, index, text, true);
    case LB_SELECTSTRING: {
      int found = FindItem(w, index, text, false);
      // A failed search leaves the present selection and text alone.
      if (found >= 0) {
        w->curSel = found;
        syncText();
      }
      return found;
    }
    case LB_SETSEL: {  // wParam select, lParam index (-1 all)
      int i = static_cast<int>(lParam);
      if (i == -1) {
        for (auto& item : w->items) item.selected = wParam != 0;
        return 0;
      }
      if (i < 0 || i >= n) return err;
      w->items[static_cast<std::size_t>(i)].selected = wParam != 0;
      if (wParam != 0) w->curSel = i;
      return 0;
    }
    case LB_GETSEL:
      if (!valid) return err;
      // LB_SETCURSEL records its choice in curSel without setting the item's flag, so both have to
      // be looked at.
      return w->items[static_cast<std::size_t>(index)].selected || index == w->curSel;
    case LB_GETSELCOUNT: {
      // Counting makes sense just for the multiple selection styles. It goes by the item flags and
      // ignores curSel.
      if ((w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0) return err;
      return std::count_if(w->items.begin(), w->items.end(), [](const ListItem& i) { return i.selected; });
    }
    default: return 0;
  }
}

}  // namespace mfc::detail
