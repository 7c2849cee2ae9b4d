/*
 * Opens a store's file and counts, reads or writes its sections in one of four formats chosen by a
 * type number. FileOpen fixes the direction in the store's FileState, and the counting, reading
 * and writing calls test the type first and the direction second. The section work goes through a
 * table of functions indexed by type. A store has one file at a time, so opening or deleting
 * closes the current one first.
 */
#include "files.h"

#include <cstdio>
#include <string>

#include "formats.h"
#include "lines.h"
#include "win/files.h"
#include "win/types.h"

namespace brennic {

namespace {

// Guards the table lookups below, which use the type as an index.
bool KnownType(int type) { return type >= ODN_FMT_OUDAN && type <= ODN_FMT_SIMA_LINK; }

// The path of a file request, or empty when there is none the path field can
// hold.
std::string_view UsablePath(const char* path) {
  if (path == nullptr) return {};
  std::string_view p(path);
  if (p.size() >= MAX_PATH) return {};
  return p;
}

// Opened the right way round for reading (or for writing).
bool CanRead(const OdnStore& s) { return s.file.file != nullptr && !s.file.writing; }
bool CanWrite(const OdnStore& s) { return s.file.file != nullptr && s.file.writing; }

// Measures the size by seeking to the end, then restores the position. A failed ftell gives -1 and
// counts as empty.
bool HoldsNoLine(std::FILE* file) {
  long at = std::ftell(file);
  std::fseek(file, 0, SEEK_END);
  long size = std::ftell(file);
  std::fseek(file, at, SEEK_SET);
  return size <= 0;
}

// A line that counts one section of the format.
bool CountsASection(int type, const std::string& line) {
  switch (type) {
    case ODN_FMT_OUDAN:
      // "/HEAD2" also begins with "/HEAD", so it has to be excluded or such a line would count as
      // a section.
      return StartsWith(line, "/HEAD") && !StartsWith(line, "/HEAD2");
    case ODN_FMT_K57: {
      if (!StartsWith(line, "/OS")) return false;
      std::string_view kind = Record(line)[7];
      // An empty kind counts as a section; only kind 3 is left out.
      return kind.empty() || TextToInt(kind) != 3;
    }
    case ODN_FMT_SIMA_OBS:
      return StartsWith(line, "L19");  // each section ends with one; "L00" heads the file only
    default:
      return StartsWith(line, "I01");
  }
}

}  // namespace

int FileOpen(OdnStore& store, const char* path, int mode) {
  // Runs before the path is tested, so a refused path still leaves the earlier file closed.
  store.CloseFile();
  FileState& f = store.file;
  std::string_view p = UsablePath(path);
  if (p.empty()) return ODN_ERR_FILE;
  f.path.assign(p);
  // Format state and index belong to the previous file and must not carry over.
  store.format = FormatState{};
  store.k57Index.reset();
  if (mode == 2) {
    if (!win::FileReadable(p)) return ODN_ERR_FILE;
    f.file = win::OpenFile(p, "rb");
    f.writing = false;
  } else {
    // Mode 0 empties an existing file; other modes except 2 append to it.
    f.file = win::OpenFile(p, mode == 0 ? "wb" : "ab");
    f.writing = true;
  }
  return f.file ? ODN_OK : ODN_ERR_FILE;
}

int FileClose(OdnStore& store) {
  store.CloseFile();
  return ODN_OK;
}

// A missing file or unusable path also gives ODN_OK.
int DeleteFile(OdnStore& store, const char* path) {
  store.CloseFile();
  std::string_view p = UsablePath(path);
  if (!p.empty() && win::FileExists(p)) std::remove(win::ToNativePath(p).c_str());
  return ODN_OK;
}

// Counts from the current position to the end, then rewinds, so the next Read starts at the top of
// the file.
int GetDataCnt(OdnStore& store, int type) {
  if (!KnownType(type)) return ODN_ERR_FORMAT;
  if (!CanRead(store)) return ODN_ERR_FILE;
  int count = 0;
  std::string line;
  while (ReadLine(store.file, line))
    if (CountsASection(type, line)) ++count;
  std::clearerr(store.file.file);
  std::fseek(store.file.file, 0, SEEK_SET);
  return count;
}

namespace {

// The section reader and writers of each format type; OUDAN has no file
// header.
struct FormatCalls {
  int (*read)(OdnStore&);
  void (*start)(OdnStore&);
  void (*write)(OdnStore&);
  void (*finish)(OdnStore&);
};
// Rows must follow the order of the ODN_FMT_ values.
constexpr FormatCalls kFormats[] = {
    {ReadOudan, nullptr, WriteOudan, FinishOudan},
    {ReadK57, StartK57, WriteK57, FinishK57},
    {ReadSimaObs, StartSimaObs, WriteSimaObs, FinishSimaObs},
    {ReadSimaLink, StartSimaLink, WriteSimaLink, FinishSimaLink},
};

}  // namespace

int Read(OdnStore& store, int type) {
  if (!KnownType(type)) return ODN_ERR_FORMAT;
  if (!CanRead(store)) return ODN_ERR_FILE;
  return kFormats[type].read(store);
}

int WriteStart(OdnStore& store, int type, int append) {
  if (!KnownType(type)) return ODN_ERR_FORMAT;
  if (!CanWrite(store)) return ODN_ERR_FILE;
  // Returns before the table is used, because this format's start entry is null.
  if (type == ODN_FMT_OUDAN) {
    store.format.oudanSectionCounter = 1;
    return ODN_OK;
  }
  // With append 1, an empty file gets the header and one with content does not; 0 writes it
  // regardless.
  if (append == 0 || (append == 1 && HoldsNoLine(store.file.file))) kFormats[type].start(store);
  return ODN_OK;
}

int Write(OdnStore& store, int type) {
  if (!KnownType(type)) return ODN_ERR_FORMAT;
  if (!CanWrite(store)) return ODN_ERR_FILE;
  kFormats[type].write(store);
  return ODN_OK;
}

int WriteFinish(OdnStore& store, int type) {
  if (!KnownType(type)) return ODN_ERR_FORMAT;
  if (!CanWrite(store)) return ODN_ERR_FILE;
  kFormats[type].finish(store);
  return ODN_OK;
}

}  // namespace brennic
