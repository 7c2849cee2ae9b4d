// The DM contour elevation label command's dialog template: the page with
// its code-list button.
#include "contourlabel/templates.h"

namespace {
const mfc::ResourceScript kResources({ContourLabelPageTemplate(true)});
}  // namespace
