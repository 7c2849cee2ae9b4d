// The body of the reader fuzz entry points: the input as a file of one
// format, every section read, reduced and written again in the same format.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "files.h"
#include "reduce.h"
#include "store.h"

namespace brennic {

class FuzzFiles {
 public:
  explicit FuzzFiles(int type) {
    std::string base = "/tmp/brennic_fuzz_" + std::to_string(::getpid()) + "_" + std::to_string(type);
    in = base + (type == ODN_FMT_K57 ? "_in.k57" : "_in.txt");
    out = base + "_out.txt";
  }
  ~FuzzFiles() {
    std::remove(in.c_str());
    std::remove(out.c_str());
  }
  std::string in, out;
};

// Memo translations as a client might write them, chosen by the text: none,
// a short one, one that fills the whole buffer without a terminator, one
// just over and just under each limit, values that are not finite.
inline int FuzzMemo(std::string_view text, char* out, std::size_t size) {
  unsigned h = 0;
  for (char c : text) h = h * 31 + static_cast<unsigned char>(c);
  switch (h % 6) {
    case 0:
      return 0;
    case 1:
      std::snprintf(out, size, "<%.*s>", static_cast<int>(text.size()), text.data());
      return 1;
    case 2:
      std::memset(out, 'x', size);
      return 1;
    case 3:
      std::memset(out, '\x88', size < 81 ? size : 80);  // lead bytes with no trail
      return 1;
    case 4:
      std::memset(out, 'm', size < 64 ? size : 64);
      return 1;
    default:
      return 1;  // an empty translation
  }
}
inline int ReadMemo57(const char* text, char* out, void*) { return FuzzMemo(text, out, 1024); }
inline int WriteMemo57(const char* text, char* out, void*) { return FuzzMemo(text, out, 1024); }
inline int ReadMemoK57(const char* code, double, double, char* out, void*) { return FuzzMemo(code, out, 65); }
inline int WriteMemoK57(const char* part, char* out, double* a, double* b, void*) {
  int r = FuzzMemo(part, out, 256);
  *a = std::strlen(part) % 2 ? NAN : 1e300;
  *b = -1e-300;
  return r;
}

inline void InstallMemoCallbacks(OdnStore& s) {
  static int user = 0;  // the OUDAN callbacks are called only with a user value
  s.callbacks.readMemo57 = ReadMemo57;
  s.callbacks.readMemo57User = &user;
  s.callbacks.writeMemo57 = WriteMemo57;
  s.callbacks.writeMemo57User = &user;
  s.callbacks.readMemoK57 = ReadMemoK57;
  s.callbacks.writeMemoK57 = WriteMemoK57;
}

inline int FuzzReader(int type, const std::uint8_t* data, std::size_t size) {
  static FuzzFiles files(type);
  if (std::FILE* f = std::fopen(files.in.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  OdnStore reader, writer;
  // Odd-sized inputs read and write through the memo translations.
  if (size % 2 == 1) {
    InstallMemoCallbacks(reader);
    InstallMemoCallbacks(writer);
  }
  if (FileOpen(reader, files.in.c_str(), 2) != ODN_OK) return 0;
  GetDataCnt(reader, type);
  FileOpen(writer, files.out.c_str(), 0);
  WriteStart(writer, type, 0);
  for (int section = 0; section < 10000 && Read(reader, type) == ODN_OK; ++section) {
    if (type == ODN_FMT_OUDAN || type == ODN_FMT_SIMA_OBS) CalcSyubo(reader);
    writer.rows = reader.rows;
    writer.points = reader.points;
    writer.part = reader.part;
    writer.jkn = reader.jkn;
    writer.ksnInfo = reader.ksnInfo;
    writer.ksn = reader.ksn;
    writer.subKsn = reader.subKsn;
    Write(writer, type);
  }
  WriteFinish(writer, type);
  return 0;
}

}  // namespace brennic
