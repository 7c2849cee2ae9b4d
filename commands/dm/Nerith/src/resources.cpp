// The DM cross-section command's dialog templates: the page and the settings
// dialog with its code-list and class buttons.
#include "crosssection/templates.h"

namespace {
const mfc::ResourceScript kResources({CrossSectionPageTemplate(), CrossSectionSettingsTemplate(true)});
}  // namespace
