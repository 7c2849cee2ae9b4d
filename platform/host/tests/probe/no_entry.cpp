// A plug-in that loads but has no SCREENEDIT: only its help count.
#include "win/export.h"

extern "C" SUITE_EXPORT int ___KORVAHELP_NUM() { return 0; }
