// Resources: a library's dialog templates and texts, written as C++ tables
// (the library's resource script) and registered under the library's module
// handle while it is loaded.
//
// A library defines one static ResourceScript; its constructor runs when the
// library loads and registers every table under the module that holds it,
// its destructor unregisters them when the library unloads:
//
//   const mfc::ResourceScript kResources({
//       {23000, "", 0, 0, 140, 32, WS_CHILD | DS_CONTROL, "ＭＳ ゴシック", 9, {
//           mfc::AutoCheckBox(22003, "追加ﾋﾟｯｸ", 4, 4, 48, 10, BS_NOTIFY),
//           mfc::LText(IDC_STATIC, "切取線", 4, 18, 24, 10),
//           mfc::EditText(22000, 30, 16, 30, 12, ES_AUTOHSCROLL),
//       }},
//   }, {{101, "a text"}}, {18101, 18102});
//
// The third list names the library's icons by resource number (LoadImage
// finds them; their pictures are not modelled).
//
// Items are the dialog's controls in tab order. Each statement gives the
// resource compiler's style for its kind (an edit has WS_BORDER | WS_TABSTOP,
// a label WS_GROUP, ...) plus the style passed, and every item is a visible
// child (WS_CHILD | WS_VISIBLE); Without() takes bits away. WS_GROUP starts a
// group, WS_DISABLED makes the control start disabled. Coordinates are
// dialog units.
//
// Looking a template up: in the module named, or with a NULL module along the
// resource chain: the resource handle (AfxSetResourceHandle), then every
// extension library in the order they started (mfc/extension.h), then every
// other module that registered resources.
#pragma once

#include <string>
#include <vector>

#include "mfc/string.h"
#include "mfc/winuser.h"
#include "win/export.h"
#include "win/types.h"

namespace mfc {

struct DialogItem {
  int id = 0;
  std::string cls;
  std::string text;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;

  DialogItem Without(DWORD bits) const {
    DialogItem item = *this;
    item.style &= ~bits;
    return item;
  }
};

PLATFORM_API DialogItem LText(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem RText(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem CText(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem PushButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem DefPushButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem CheckBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem AutoCheckBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem RadioButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem AutoRadioButton(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem GroupBox(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem ComboBox(int id, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD style = 0);
PLATFORM_API DialogItem Icon(int id, const char* text, int x, int y, int cx = 0, int cy = 0, DWORD style = 0);
// Any class, with exactly `style` (and WS_CHILD | WS_VISIBLE).
PLATFORM_API DialogItem Control(int id, const char* text, const char* cls, DWORD style, int x, int y, int cx,
                                int cy, DWORD exStyle = 0);

struct DialogTemplate {
  UINT id = 0;
  std::string caption;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;
  std::string font;
  int pointSize = 9;
  std::vector<DialogItem> items;
  DWORD exStyle = 0;
};

struct StringEntry {
  UINT id;
  std::string text;
};

class PLATFORM_API ResourceScript {
 public:
  explicit ResourceScript(std::vector<DialogTemplate> dialogs, std::vector<StringEntry> strings = {},
                          std::vector<UINT> icons = {});
  ~ResourceScript();
  ResourceScript(const ResourceScript&) = delete;
  ResourceScript& operator=(const ResourceScript&) = delete;
  // The module the tables are registered under.
  HINSTANCE Module() const { return module_; }

 private:
  HINSTANCE module_;
};

// The template, or NULL. The pointer stays valid while its library is loaded.
PLATFORM_API const DialogTemplate* FindDialog(HINSTANCE module, UINT id);
// The module that the template found for (module, id) belongs to, or NULL.
PLATFORM_API HINSTANCE FindDialogModule(HINSTANCE module, UINT id);
// Registers one table directly (a module without a ResourceScript: the host).
PLATFORM_API void RegisterDialog(HINSTANCE module, const DialogTemplate& dialog);
PLATFORM_API void RegisterString(HINSTANCE module, UINT id, const char* text);
PLATFORM_API void RegisterIcon(HINSTANCE module, UINT id);
// The module that has icon `id`: `module` itself, or with NULL the first of
// the resource chain; NULL when none has it.
PLATFORM_API HINSTANCE FindIconModule(HINSTANCE module, UINT id);
PLATFORM_API void UnregisterResources(HINSTANCE module);

}  // namespace mfc

PLATFORM_API HINSTANCE AfxGetResourceHandle();
PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);
PLATFORM_API HINSTANCE AfxGetInstanceHandle();
// The module of the resource chain (see above) that holds the dialog `id`.
PLATFORM_API HINSTANCE AfxFindResourceHandle(UINT dialogId);

extern "C" {
// Copies the text `id` of `module` (NULL: the resource chain) into `buffer`,
// cut at a character boundary to size - 1 bytes. Returns its length, 0 when
// there is no such text.
PLATFORM_API int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);
}
