// A plug-in that another plug-in links (the needed-libraries check refuses it).
#include "win/export.h"

extern "C" SUITE_EXPORT int NeededProbeOtherValue() { return 1; }
