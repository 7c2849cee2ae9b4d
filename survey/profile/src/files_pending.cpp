// The file formats of the field book are not built yet: each reader and
// writer reports a failure, the line parsers refuse every line.
#include "Colvane/colvane.h"

extern "C" {

SUITE_EXPORT int Jdn_PutJ58Stt(void) { return 0; }
SUITE_EXPORT int Jdn_PutJ58(const char*) { return -1; }
SUITE_EXPORT int Jdn_PutJ58End(void) { return 0; }
SUITE_EXPORT int Jdn_RedJ58(const char*) { return -1; }
SUITE_EXPORT int Jdn_RedSima(char, const char*) { return -1; }
SUITE_EXPORT int Jdn_WrtSima(char, int, const char*) { return -1; }
SUITE_EXPORT int Jdn_RedJ59(const char*) { return -1; }
SUITE_EXPORT int Jdn_WrtJ59(const char*) { return -1; }
SUITE_EXPORT int Jdn_PutJ59Stt(void) { return 0; }
SUITE_EXPORT int Jdn_PutJ59(const char*) { return -1; }
SUITE_EXPORT int Jdn_PutJ59End(void) { return 0; }

}  // extern "C"
