// The library's C exports (its start-up is ExtensionLibraryEntry's).
#include <utility>

#include "Hovrin/hovrin.h"
#include "definition.h"

extern "C" {

SUITE_EXPORT int KDBPARTDEFCREATE(FalvorDef* def) {
  if (def == nullptr) return 0;
  FalvorDef* built = BuildPartDef();
  if (built == nullptr) return 0;
  int result = 0;
  try {
    FalvorDef copy(*built);  // *def changes only once the copy stands
    *def = std::move(copy);
    result = 1;
  } catch (...) {
    // Copying or assigning threw. Control still reaches the delete below, so the built definition
    // is freed on success and failure alike.
    result = 0;
  }
  delete built;
  return result;
}

SUITE_EXPORT int KDB2KGT(const char* path) {
  if (path == nullptr) return 0;
  FalvorDef* built = BuildPartDef();
  if (built == nullptr) return 0;
  int result = built->MakeGridFile(path, "パート名");
  delete built;
  return result;
}

// An exception from the allocation or the constructor ends here as NULL, so neither crosses the C
// interface; callers have to test the pointer.
SUITE_EXPORT COlbrin* OLBRIN_CreateItf() {
  try {
    return new COlbrin02378();
  } catch (...) {
    return nullptr;
  }
}

SUITE_EXPORT CDelvar* DELVAR_CreateItf() {
  try {
    return new CDelvar02378();
  } catch (...) {
    return nullptr;
  }
}

}  // extern "C"
