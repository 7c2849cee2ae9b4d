// Resource tables registered by module.
#include "mfc/resource.h"

#include <map>
#include <set>
#include <utility>

#include "mfc/extension.h"
#include "win/cp932.h"
#include "win/module.h"

namespace {

// Process-wide tables keyed by module and id, so two modules may use the same id without clashing.
// The lookups below that get no module decide between such twins by the order that Chain returns.
struct Resources {
  std::map<std::pair<HINSTANCE, UINT>, mfc::DialogTemplate> dialogs;
  std::map<std::pair<HINSTANCE, UINT>, std::string> strings;
  std::set<std::pair<HINSTANCE, UINT>> icons;
  std::vector<HINSTANCE> order;  // modules in the order they first registered
  // Null means that no override is set; otherwise this module is searched before the others.
  HINSTANCE resourceHandle = nullptr;
};

Resources& R() {
  static Resources* r = new Resources;  // kept until exit: libraries unregister from destructors
  return *r;
}

// Keeps a module's first position when it registers again, since that position decides which
// module wins a search by id alone.
void Note(HINSTANCE module) {
  auto& order = R().order;
  for (HINSTANCE m : order) {
    if (m == module) return;
  }
  order.push_back(module);
}

// Modules in the order the resource chain searches them.
std::vector<HINSTANCE> Chain() {
  // The override comes first, then the extension modules, then the remaining modules by first
  // registration. A module met twice keeps its earlier place: with override B, extension A and
  // registration order A, B the chain is B, A.
  std::vector<HINSTANCE> chain;
  auto add = [&](HINSTANCE m) {
    for (HINSTANCE c : chain) {
      if (c == m) return;
    }
    chain.push_back(m);
  };
  if (R().resourceHandle != nullptr) add(R().resourceHandle);
  for (HINSTANCE m : mfc::ExtensionModules()) add(m);
  for (HINSTANCE m : R().order) add(m);
  return chain;
}

// Common builder behind the control helpers below. A null text becomes an empty string, while cls
// is used as given.
mfc::DialogItem Item(int id, const char* cls, const char* text, int x, int y, int cx, int cy, DWORD style) {
  mfc::DialogItem item;
  item.id = id;
  item.cls = cls;
  item.text = text != nullptr ? text : "";
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  // The caller's style is combined with these bits and cannot clear them, so a control built here
  // starts out as a visible child.
  item.style = style | WS_CHILD | WS_VISIBLE;
  return item;
}

}  // namespace

namespace mfc {

DialogItem LText(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  // The helpers combine their default bits with the caller's style, so a caller can add bits but
  // not remove a default. WS_GROUP makes a static text start a new group, which ends the group of
  // the controls before it.
  return Item(id, WC_STATIC, text, x, y, cx, cy, SS_LEFT | WS_GROUP | style);
}
DialogItem RText(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_STATIC, text, x, y, cx, cy, SS_RIGHT | WS_GROUP | style);
}
DialogItem CText(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_STATIC, text, x, y, cx, cy, SS_CENTER | WS_GROUP | style);
}
DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_EDIT, "", x, y, cx, cy, ES_LEFT | WS_BORDER | WS_TABSTOP | style);
}
DialogItem PushButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP | style);
}
DialogItem DefPushButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP | style);
}
DialogItem CheckBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_CHECKBOX | WS_TABSTOP | style);
}
DialogItem AutoCheckBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_AUTOCHECKBOX | WS_TABSTOP | style);
}
DialogItem RadioButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  // Unlike push buttons and check boxes, radio buttons get no WS_TABSTOP or WS_GROUP by default;
  // the script has to mark the first one of a group itself.
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_RADIOBUTTON | style);
}
DialogItem AutoRadioButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_AUTORADIOBUTTON | style);
}
DialogItem GroupBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_BUTTON, text, x, y, cx, cy, BS_GROUPBOX | style);
}
DialogItem ComboBox(int id, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_COMBOBOX, "", x, y, cx, cy, WS_TABSTOP | style);
}
DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_LISTBOX, "", x, y, cx, cy, LBS_NOTIFY | WS_BORDER | style);
}
DialogItem Icon(int id, const char* text, int x, int y, int cx, int cy, DWORD style) {
  return Item(id, WC_STATIC, text, x, y, cx, cy, SS_ICON | style);
}
// The general form: class and style come from the caller, and it is the one helper here that sets
// the extended style.
DialogItem Control(int id, const char* text, const char* cls, DWORD style, int x, int y, int cx, int cy,
                   DWORD exStyle) {
  DialogItem item = Item(id, cls, text, x, y, cx, cy, style);
  item.exStyle = exStyle;
  return item;
}

ResourceScript::ResourceScript(std::vector<DialogTemplate> dialogs, std::vector<StringEntry> strings,
                               std::vector<UINT> icons)
    : module_(win::RegisterModule(this)) {
  for (const DialogTemplate& d : dialogs) RegisterDialog(module_, d);
  for (const StringEntry& s : strings) RegisterString(module_, s.id, s.text.c_str());
  for (UINT icon : icons) RegisterIcon(module_, icon);
}

ResourceScript::~ResourceScript() {
  // The tables are emptied while the handle is still registered; afterwards no entry refers to a
  // module that is gone.
  UnregisterResources(module_);
  win::UnregisterModule(module_);
}

void RegisterDialog(HINSTANCE module, const DialogTemplate& dialog) {
  // A second dialog with the same module and id replaces the first in place. Strings behave
  // likewise, whereas a repeated icon id changes nothing.
  R().dialogs[{module, dialog.id}] = dialog;
  Note(module);
}

void RegisterString(HINSTANCE module, UINT id, const char* text) {
  R().strings[{module, id}] = text != nullptr ? text : "";
  Note(module);
}

void RegisterIcon(HINSTANCE module, UINT id) {
  R().icons.insert({module, id});
  Note(module);
}

// With a module given, that module alone is checked. With null, the first module in the chain that
// has the icon is returned, or null if there is none.
HINSTANCE FindIconModule(HINSTANCE module, UINT id) {
  auto& icons = R().icons;
  if (module != nullptr) return icons.count({module, id}) != 0 ? module : nullptr;
  for (HINSTANCE m : Chain()) {
    if (icons.count({m, id}) != 0) return m;
  }
  return nullptr;
}

// Removes everything the module registered, including its place in the search order and its role
// as override. Calling it for an unknown module changes nothing.
void UnregisterResources(HINSTANCE module) {
  auto& r = R();
  for (auto it = r.dialogs.begin(); it != r.dialogs.end();) {
    // erase returns the following element, so the loop does not step from an iterator that has
    // just become invalid.
    it = it->first.first == module ? r.dialogs.erase(it) : std::next(it);
  }
  for (auto it = r.strings.begin(); it != r.strings.end();) {
    it = it->first.first == module ? r.strings.erase(it) : std::next(it);
  }
  for (auto it = r.icons.begin(); it != r.icons.end();) {
    it = it->first == module ? r.icons.erase(it) : std::next(it);
  }
  std::erase(r.order, module);
  if (r.resourceHandle == module) r.resourceHandle = nullptr;
}

HINSTANCE FindDialogModule(HINSTANCE module, UINT id) {
  auto& dialogs = R().dialogs;
  if (module != nullptr) return dialogs.count({module, id}) != 0 ? module : nullptr;
  for (HINSTANCE m : Chain()) {
    if (dialogs.count({m, id}) != 0) return m;
  }
  return nullptr;
}

// The pointer refers to the stored template itself. Map nodes do not move when others are added,
// so it stays valid until this dialog is unregistered, though registering the same id again
// changes what it points to.
const DialogTemplate* FindDialog(HINSTANCE module, UINT id) {
  HINSTANCE m = FindDialogModule(module, id);
  if (m == nullptr) return nullptr;
  return &R().dialogs.at({m, id});
}

}  // namespace mfc

HINSTANCE AfxGetResourceHandle() {
  // Without an override the program's own module stands in, so the result can differ from the
  // stored null that Chain tests for.
  return R().resourceHandle != nullptr ? R().resourceHandle : GetModuleHandleA(nullptr);
}
void AfxSetResourceHandle(HINSTANCE module) { R().resourceHandle = module; }
HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }
HINSTANCE AfxFindResourceHandle(UINT dialogId) { return mfc::FindDialogModule(nullptr, dialogId); }

// Copies the string into the buffer and returns the byte count without the NUL. A missing id gives
// 0 and an empty buffer; a null buffer or a size below 1 gives 0 with nothing written.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  auto& strings = R().strings;
  const std::string* text = nullptr;
  if (module != nullptr) {
    auto it = strings.find({module, id});
    if (it != strings.end()) text = &it->second;
  } else {
    // The first module holding the id ends the search, even if its text is empty.
    for (HINSTANCE m : Chain()) {
      auto it = strings.find({m, id});
      if (it != strings.end()) {
        text = &it->second;
        break;
      }
    }
  }
  if (text == nullptr) return 0;
  // One byte is held back for the terminator: a size of 10 passes a limit of 9.
  std::size_t n = cp932::CutLength(*text, static_cast<std::size_t>(size - 1));
  text->copy(buffer, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
