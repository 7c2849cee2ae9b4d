// The covering band command's dialog template.
#include "general/pattern_line_page.h"

namespace {
const mfc::ResourceScript kResources({PatternLineDialogTemplate("被覆の厚さ：")});
}  // namespace
