// Random field values for the record classes, and the byte helpers the
// record tests share.
#pragma once

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Halpric/dm_records.h"

namespace dmtest {

using Bytes = std::vector<unsigned char>;

class Filler {
 public:
  explicit Filler(unsigned seed) : rng_(seed) {}

  int Int() { return static_cast<int>(rng_()); }
  WORD Short() { return static_cast<WORD>(rng_()); }
  BYTE Byte() { return static_cast<BYTE>(rng_()); }
  double Double() { return std::uniform_real_distribution<double>(-1e7, 1e7)(rng_); }
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // A text of 0 to N - 1 bytes, none of them NUL.
  template <std::size_t N>
  void Text(char (&field)[N]) {
    std::memset(field, 0, N);
    int length = Below(static_cast<int>(N));
    for (int i = 0; i < length; ++i) field[i] = static_cast<char>(1 + Below(255));
  }

  void Fill(CDMElementRec& r);
  void Fill(CDMZukaku_ARec& r);
  void Fill(CDMZukaku_BRec& r);
  void Fill(CDMZukaku_CRec& r);
  void Fill(CDMZukaku_DRec& r);
  void Fill(CDMZukaku_ERec& r);
  void Fill(CDMZukaku_FRec& r);
  void Fill(CDMZukaku_Rep& r);
  void Fill(CDMZukakuRec& r);
  void Fill(CDMGridRec& r);
  void Fill(CDMTriangRec& r);
  void Fill(CDMGridRecTbl& r);
  void Fill(CDMTriangRecTbl& r);
  void Fill(CDMGrupRec& r);
  void Fill(CDMAttrRec& r);
  void Fill(CDMAttrRecTbl& r);

 private:
  template <class Table>
  void FillTable(Table& table) {
    table.version = Byte();
    table.recs.RemoveAll();
    for (int n = 1 + Below(3); n > 0; --n) {
      table.recs.SetSize(table.recs.GetSize() + 1);
      Fill(table.recs[table.recs.GetSize() - 1]);
    }
  }

  std::mt19937 rng_;
};

// The block a top-level record writes (empty when MakeBuff fails).
template <class Rec>
Bytes Block(Rec& rec) {
  char* data = nullptr;
  int size = rec.MakeBuff(&data);
  Bytes out;
  if (data != nullptr) out.assign(data, data + size);
  delete[] data;
  return out;
}

// The bytes a nested record writes.
template <class Rec>
Bytes NestedBlock(Rec& rec) {
  std::vector<char> buffer(static_cast<std::size_t>(rec.GetBuffSize()) + 1);
  char* b = buffer.data();
  int pos = 0;
  int size = rec.MakeBuff(&b, pos);
  if (size != pos) return {};
  return Bytes(buffer.begin(), buffer.begin() + pos);
}

// Reads exactly these bytes from a heap copy of their size, so that a read
// past the end is caught by the sanitizer.
template <class Rec>
int Read(Rec& rec, const Bytes& bytes) {
  std::vector<char> copy(bytes.begin(), bytes.end());
  return rec.GetBuff(copy.empty() ? nullptr : copy.data(), static_cast<int>(copy.size()));
}
template <class Rec>
int ReadNested(Rec& rec, const Bytes& bytes) {
  std::vector<char> copy(bytes.begin(), bytes.end());
  char* cursor = copy.empty() ? nullptr : copy.data();
  int remaining = static_cast<int>(copy.size());
  return rec.GetBuff(&cursor, remaining);
}

inline void PutShort(Bytes& b, std::size_t at, int v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}
inline void PutInt(Bytes& b, std::size_t at, int v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<unsigned>(v) >> (8 * i));
}

}  // namespace dmtest
