// A plug-in that needs another plug-in: it calls into it.
#include "win/export.h"

extern "C" int NeededProbeOtherValue();

extern "C" SUITE_EXPORT int NeededProbeValue() { return NeededProbeOtherValue() + 1; }
