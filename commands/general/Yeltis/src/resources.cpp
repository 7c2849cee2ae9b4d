// The catch-basin command's dialog template.
#include "basin/dialog_template.h"

namespace {
const mfc::ResourceScript kResources({BasinDialogTemplate()});
}  // namespace
