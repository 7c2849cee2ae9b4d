// Leaving an edit of a page with Enter or Tab, as the pages with in-place
// edits handle it: FixEditOnNextFocus, declared with the page bases
// (base_page.h).
#pragma once

#include "command/base_page.h"
