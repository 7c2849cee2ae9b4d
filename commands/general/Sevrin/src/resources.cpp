// The contour elevation label command's dialog template: the page without
// the code-list button.
#include "contourlabel/templates.h"

namespace {
const mfc::ResourceScript kResources({ContourLabelPageTemplate(false)});
}  // namespace
