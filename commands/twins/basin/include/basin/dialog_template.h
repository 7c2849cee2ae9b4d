// The catch-basin page's dialog template (dialog 18001), as both catch-basin
// commands register it in their resource script; a command adds its own
// controls to the items.
#pragma once

#include "mfc/resource.h"

// The template with the page's common controls (ids.h), in tab order: width,
// height, angle, reference, placement X and Y, type button.
mfc::DialogTemplate BasinDialogTemplate();
