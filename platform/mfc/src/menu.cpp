// Menus as item lists; tracked popups answer by script.
#include "mfc/menu.h"
#include "mfc/testing.h"

#include <deque>
#include <map>
#include <memory>

#include "mfc/wnd.h"
#include "win/cp932.h"

namespace {

// The items behind one menu handle, in display order. FindItem hands out pointers into this
// vector, so such a pointer must not be kept across an append, insert or removal on the same menu.
struct MenuRec {
  std::vector<mfc::MenuItem> items;
};

// State shared by the C functions and CMenu. A menu is alive exactly while its handle is a key in
// menus; handles are looked up, never dereferenced. temporaries owns the CMenu objects that
// FromHandle makes.
struct Menus {
  std::map<HMENU, MenuRec> menus;
  std::map<HMENU, std::unique_ptr<CMenu>> temporaries;
  std::deque<UINT> choices;
  std::vector<mfc::TrackedMenu> tracked;
  // Grows by 0x10 per menu (0x200000, then 0x200010) and is not wound back on destroy, so a stale
  // handle fails the lookup instead of naming a newer menu.
  std::uintptr_t next = 0x200000;
};

// Never destroyed, so a CMenu with static lifetime can still reach the maps from its destructor.
Menus& M() {
  static Menus* menus = new Menus;  // kept until exit
  return *menus;
}

MenuRec* FindMenu(HMENU menu) {
  auto it = M().menus.find(menu);
  return it == M().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu() {
  auto h = reinterpret_cast<HMENU>(M().next);
  M().next += 0x10;
  M().menus.emplace(h, MenuRec{});
  return h;
}

// The item addressed by command (searching popups too) or by position.
mfc::MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return nullptr;
  if ((flags & MF_BYPOSITION) != 0) return item < m->items.size() ? &m->items[item] : nullptr;
  // Depth-first in item order, and the first match wins. An item that opens a popup is searched
  // through but is not itself matched by command; only its position addresses it.
  for (auto& i : m->items) {
    if (i.popup != nullptr) {
      if (mfc::MenuItem* found = FindItem(i.popup, item, flags)) return found;
    } else if (!i.Separator() && i.id == item) {
      return &i;
    }
  }
  return nullptr;
}

// The meaning of id depends on flags: with MF_POPUP it carries the submenu's handle, for a
// separator it is ignored, otherwise it is the command.
mfc::MenuItem MakeItem(UINT flags, UINT_PTR id, LPCSTR text) {
  mfc::MenuItem item;
  item.flags = flags;
  if ((flags & MF_POPUP) != 0) {
    item.popup = reinterpret_cast<HMENU>(id);
  } else if ((flags & MF_SEPARATOR) == 0) {
    item.id = static_cast<UINT>(id);
  }
  if (text != nullptr && (flags & MF_SEPARATOR) == 0) item.text = text;
  return item;
}

}  // namespace

extern "C" {

HMENU CreateMenu() { return NewMenu(); }
HMENU CreatePopupMenu() { return NewMenu(); }

BOOL DestroyMenu(HMENU menu) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  // The popup handles are copied out first, because erasing the record below frees the items they
  // are read from.
  std::vector<HMENU> popups;
  for (const auto& i : m->items) {
    if (i.popup != nullptr) popups.push_back(i.popup);
  }
  M().menus.erase(menu);
  auto t = M().temporaries.find(menu);
  if (t != M().temporaries.end()) {
    // Taken out of the map and stripped of its handle before it dies, so its destructor finds
    // nothing to destroy. Pointers that FromHandle returned for this menu dangle from here on.
    std::unique_ptr<CMenu> temp = std::move(t->second);
    M().temporaries.erase(t);
    temp->m_hMenu = nullptr;
  }
  // Popups go down with their parent. This menu is already out of the map, so a popup that refers
  // back to it ends the recursion.
  for (HMENU p : popups) DestroyMenu(p);
  return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  m->items.push_back(MakeItem(flags, id, text));
  return TRUE;
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  // The end is the default, so an unmatched command or a position past the last item appends. With
  // three items, position 1 inserts at index 1 and position 9 at index 3.
  std::size_t at = m->items.size();
  if ((flags & MF_BYPOSITION) != 0) {
    if (position < m->items.size()) at = position;
  } else {
    for (std::size_t i = 0; i < m->items.size(); ++i) {
      if (m->items[i].popup == nullptr && !m->items[i].Separator() && m->items[i].id == position) at = i;
    }
  }
  // MF_BYPOSITION only says how position is read, so it is kept out of the item's stored state.
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(flags & ~MF_BYPOSITION, id, text));
  return TRUE;
}

// Takes the item out but leaves its popup menu alive, so the caller can still use that handle.
// Only direct items are considered.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    bool match = (flags & MF_BYPOSITION) != 0 ? i == position
                                              : (m->items[i].popup == nullptr && !m->items[i].Separator() &&
                                                 m->items[i].id == position);
    if (match) {
      m->items.erase(m->items.begin() + static_cast<std::ptrdiff_t>(i));
      return TRUE;
    }
  }
  return FALSE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr) return FALSE;
  HMENU popup = nullptr;
  // Read before the removal, which discards the item. By command no popup item can match, so there
  // is nothing to look up in that case.
  if ((flags & MF_BYPOSITION) != 0 && position < m->items.size()) popup = m->items[position].popup;
  if (!RemoveMenu(menu, position, flags)) return FALSE;
  if (popup != nullptr) DestroyMenu(popup);
  return TRUE;
}

int GetMenuItemCount(HMENU menu) {
  MenuRec* m = FindMenu(menu);
  return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size())) return static_cast<UINT>(-1);
  const auto& item = m->items[static_cast<std::size_t>(position)];
  return item.popup != nullptr ? static_cast<UINT>(-1) : item.id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  mfc::MenuItem* i = FindItem(menu, item, flags);
  if (i == nullptr) return 0;
  // Without a usable buffer the result is the full length in bytes, terminator not counted.
  if (buffer == nullptr || size <= 0) return static_cast<int>(i->text.size());
  // One byte is held back for the terminator: a size of 8 allows at most 7 bytes of text.
  std::size_t n = cp932::CutLength(i->text, static_cast<std::size_t>(size - 1));
  i->text.copy(buffer, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  mfc::MenuItem* i = FindItem(menu, item, flags);
  return i != nullptr ? i->flags : static_cast<UINT>(-1);
}

// Returns the previous gray and disabled bits, so 0 means the item was enabled and -1 that it was
// not found. MF_ENABLED is zero, so passing it clears both bits.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  mfc::MenuItem* i = FindItem(menu, item, flags);
  if (i == nullptr) return static_cast<UINT>(-1);
  UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
  i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  mfc::MenuItem* i = FindItem(menu, item, flags);
  if (i == nullptr) return static_cast<DWORD>(-1);
  DWORD old = i->flags & MF_CHECKED;
  i->flags = (i->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuRec* m = FindMenu(menu);
  if (m == nullptr || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
  return m->items[static_cast<std::size_t>(position)].popup;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, const RECT*) {
  if (FindMenu(menu) == nullptr) return FALSE;
  mfc::TrackedMenu t;
  // A copy, so later changes to the menu do not alter the record.
  t.items = mfc::MenuItems(menu);
  UINT choice = 0;
  // Each call on a live menu uses up one scripted choice, even one rejected below. An empty script
  // counts as a dismissal, choice 0.
  if (!M().choices.empty()) {
    choice = M().choices.front();
    M().choices.pop_front();
  }
  mfc::MenuItem* item = choice != 0 ? FindItem(menu, choice, MF_BYCOMMAND) : nullptr;
  // An id that is missing from the menu and its popups, or whose item is not enabled, cannot be
  // picked and becomes a dismissal.
  if (item == nullptr || !item->Enabled()) choice = 0;
  t.choice = choice;
  M().tracked.push_back(std::move(t));
  if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(choice);
  // Posted, not sent, so the command is handled after this call has returned. With TPM_RETURNCMD
  // the caller gets the id instead and no message is posted.
  if (choice != 0 && owner != nullptr) ::PostMessageA(owner, WM_COMMAND, choice, 0);
  return choice != 0;
}

}  // extern "C"

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() { DestroyMenu(); }

// Repeated calls give the same object until the menu is destroyed. The map owns it, so callers
// must not delete it.
CMenu* CMenu::FromHandle(HMENU menu) {
  if (FindMenu(menu) == nullptr) return nullptr;
  auto& temps = M().temporaries;
  auto it = temps.find(menu);
  if (it != temps.end()) return it->second.get();
  auto made = std::make_unique<CMenu>();
  made->m_hMenu = menu;
  CMenu* raw = made.get();
  temps.emplace(menu, std::move(made));
  return raw;
}

// Refuses an object that already holds a handle, and a handle that is not alive.
BOOL CMenu::Attach(HMENU menu) {
  if (m_hMenu != nullptr || FindMenu(menu) == nullptr) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  auto t = M().temporaries.find(m_hMenu);
  if (t != M().temporaries.end() && t->second.get() == this) return FALSE;  // the layer's object owns nothing
  // Detach clears the member first, so the object is empty whatever the result. If the menu
  // already went down with its parent, this just returns FALSE.
  return ::DestroyMenu(Detach());
}
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCSTR text) { return ::AppendMenuA(m_hMenu, flags, id, text); }
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  return ::InsertMenuA(m_hMenu, position, flags, id, text);
}
BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
// For a dead or null handle the -1 becomes the largest UINT, not 0.
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  mfc::MenuItem* i = FindItem(m_hMenu, item, flags);
  text = i != nullptr ? i->text.c_str() : "";
  return text.GetLength();
}
UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
UINT CMenu::EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
UINT CMenu::CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }
// An unknown position yields a null handle, which is never a live menu, so FromHandle returns
// null.
CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, rect);
}

// The flag is set even when there is neither a menu nor a window to update. A menu takes
// precedence over a window, and m_nIndex is a position in it.
void CCmdUI::Enable(BOOL on) {
  m_bEnableChanged = TRUE;
  if (m_pMenu != nullptr) {
    ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  } else if (m_pOther != nullptr) {
    m_pOther->EnableWindow(on);
  }
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu != nullptr) {
    ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
  } else if (m_pOther != nullptr) {
    // The value goes through unchanged, so a button can get a third state such as 2, while a menu
    // item is only checked or unchecked.
    m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
  }
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(LPCSTR text) {
  if (m_pMenu != nullptr) {
    // Null is turned into empty text, since a std::string cannot be assigned a null pointer.
    if (mfc::MenuItem* i = FindItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION)) i->text = text != nullptr ? text : "";
  } else if (m_pOther != nullptr) {
    m_pOther->SetWindowText(text);
  }
}

namespace mfc {

// Returns a copy, empty for a dead handle. Popups appear in it as handles, so their items need a
// further call.
std::vector<MenuItem> MenuItems(HMENU menu) {
  MenuRec* m = FindMenu(menu);
  return m != nullptr ? m->items : std::vector<MenuItem>{};
}
// Choices are used in the order they were queued, one per tracked popup; 0 scripts a dismissal.
void ScriptMenuChoice(UINT id) { M().choices.push_back(id); }
std::vector<TrackedMenu> TrackedMenus() { return M().tracked; }
// Clears only the script and the records; menus, their handles and the CMenu objects stay.
void ResetMenus() {
  M().tracked.clear();
  M().choices.clear();
}

}  // namespace mfc
