// The catch-basin command's dialog template: the common one with the
// code-list button.
#include "basin/dialog_template.h"
#include "ulvane_ids.h"

namespace {

mfc::DialogTemplate UlvaneTemplate() {
  mfc::DialogTemplate dialog = BasinDialogTemplate();
  dialog.items.push_back(mfc::PushButton(ulvane::kCodeListButton, "分類コード指定", 120, 86, 84, 14));
  return dialog;
}

const mfc::ResourceScript kResources({UlvaneTemplate()});

}  // namespace
