// The wall/fence/hedge command's dialog template.
#include "general/pattern_line_page.h"

namespace {
const mfc::ResourceScript kResources({PatternLineDialogTemplate("構囲の厚さ：")});
}  // namespace
