/*
 * Joins three parts into one path with backslashes, emptying the result first so that a refusal or
 * a failed allocation leaves it empty.
 */
#include "Hestor/partspath.h"

int MakePartsFilePath(CString& out, int kind, const char* root, const char* folder, const char* name) {
  out.Empty();
  for (const char* part : {root, folder, name}) {
    if (part == nullptr || *part == '\0') return 0;
  }
  if (kind != PARTSFILE_SPCLN) return 0;
  try {
    out = root;
    out += '\\';
    out += folder;
    out += '\\';
    out += name;
  } catch (...) {
    out.Empty();
    return 0;
  }
  return 1;
}
