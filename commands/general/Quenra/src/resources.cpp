// The cross-section command's dialog templates: the page and the settings
// dialog without code-list or class buttons.
#include "crosssection/templates.h"

namespace {
const mfc::ResourceScript kResources({CrossSectionPageTemplate(), CrossSectionSettingsTemplate(false)});
}  // namespace
