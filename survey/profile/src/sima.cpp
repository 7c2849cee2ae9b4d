// The SIMA-type file exports: kind 'J' (field book) and 'H' (results).
#include <cstdio>

#include "Colvane/colvane.h"
#include "field_book.h"
#include "sima.h"
#include "text_io.h"
#include "win/files.h"

using namespace colvane;

namespace {

bool IsJ(char kind) { return kind == 'J' || kind == 'j'; }
bool IsH(char kind) { return kind == 'H' || kind == 'h'; }

// -2 also for a file whose lines hold no record of the kind (a coordinate
// file, say): it stores nothing, and the caller can tell it from a good one.
int Read(char kind, const char* path) {
  // The path is checked before the kind, so an unknown kind with a missing file gives -3, not -1.
  if (path == nullptr || !win::FileExists(path)) return -3;
  if (!win::FileReadable(path)) return -4;
  if (!IsJ(kind) && !IsH(kind)) return -1;
  std::FILE* file = win::OpenFile(path, "rb");
  if (file == nullptr) return -2;
  int result = 0;
  try {
    FieldBook saved = Book();  // put back when an allocation fails part way
    try {
      bool lines = false, records = false;
      if (IsJ(kind)) {
        StartJRead();
        ForEachLine(file, [&](std::string_view line) {
          lines = true;
          // The reader is called first in the expression; with the operands swapped, lines after
          // the first good record would be skipped. A -5 still counts as a record.
          records = ReadJLine(line) != -1 || records;
          return 0;
        });
        result = EndJRead();
      } else {
        ForEachLine(file, [&](std::string_view line) {
          lines = true;
          records = ReadHLine(line) || records;
          return 0;
        });
      }
      // An empty file has no lines and so keeps result 0.
      if (lines && !records) result = -2;
    } catch (...) {
      // Clears the reader's section map and selection, which refer to sections the restored book
      // may not have.
      EndJRead();
      Book() = std::move(saved);
      throw;
    }
  } catch (...) {
    result = JDN_ERR_MEMORY;
  }
  std::fclose(file);
  return result;
}

int Write(char kind, int number, const char* path) {
  if (!IsJ(kind) && !IsH(kind)) return -1;
  if (path == nullptr) return -2;
  // Append mode: records go after what the file already holds.
  std::FILE* file = win::OpenFile(path, "ab");
  if (file == nullptr) return -2;
  bool ok;
  try {
    ok = IsJ(kind) ? WriteJ(file, number) : WriteH(file, number);
  } catch (...) {
    ok = false;
  }
  // The close comes first in the expression so that it runs even after a failed write, and a
  // failure while flushing counts as well.
  ok = std::fclose(file) == 0 && ok;
  return ok ? 0 : -2;
}

}  // namespace

extern "C" {

SUITE_EXPORT int Jdn_RedSima(char kind, const char* path) { return Read(kind, path); }

SUITE_EXPORT int Jdn_WrtSima(char kind, int number, const char* path) { return Write(kind, number, path); }

SUITE_EXPORT int Jdn_RedJ59(const char* path) {
  // The flag is shared by every J read, so it is reset afterwards to keep Jdn_RedSima on the plain
  // format.
  Variants().readJ59 = true;
  const int result = Read('J', path);
  Variants().readJ59 = false;
  return result;
}

SUITE_EXPORT int Jdn_WrtJ59(const char* path) {
  Variants().writeJ59 = true;
  const int result = Write('J', 1, path);
  Variants().writeJ59 = false;
  return result;
}

SUITE_EXPORT int Jdn_PutJ59Stt(void) {
  try {
    StartJRead();
  } catch (...) {
    return JDN_ERR_MEMORY;
  }
  // Set once the start has succeeded; it stays on across the Jdn_PutJ59 calls until Jdn_PutJ59End.
  Variants().readJ59 = true;
  return 0;
}

SUITE_EXPORT int Jdn_PutJ59(const char* line) {
  if (line == nullptr) return -1;
  try {
    return ReadJLine(line);
  } catch (...) {
    return JDN_ERR_MEMORY;
  }
}

SUITE_EXPORT int Jdn_PutJ59End(void) {
  // The result is not passed on: a section that could not be added was already reported as -5 by
  // Jdn_PutJ59 for its J04 line.
  EndJRead();
  Variants().readJ59 = false;
  return 0;
}

}  // extern "C"
