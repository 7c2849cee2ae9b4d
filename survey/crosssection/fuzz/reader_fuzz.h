// The body of the reader fuzz entry points: the input as a file of one
// format, every section read, reduced and written again in the same format.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

inline int FuzzReader(int type, const std::uint8_t* data, std::size_t size) {
  static FuzzFiles files(type);
  if (std::FILE* f = std::fopen(files.in.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  OdnStore reader, writer;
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
