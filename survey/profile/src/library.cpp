// The library's application object; it does no work.
#include "survey/library_app.h"

CLibraryApp theApp;
