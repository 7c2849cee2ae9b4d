// The DM record buffer: fields follow one another little-endian and packed,
// with no padding, tags or checksums. A text is its length byte L and its L
// bytes (no terminator); a repeated part is a signed 32-bit count and its
// items. Every record begins with its version byte.
//
// Writers put a value at *buffer + pos and advance pos. REQUIRES: the buffer
// has room. The records write through a Sink, which checks that room first.
// Readers take the bytes that remain: with enough of them they copy the value
// out, advance the cursor, decrease remaining and return 1; otherwise they
// return 0 and change nothing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "win/cp932.h"
#include "win/types.h"

namespace dmbuf {

static_assert(std::endian::native == std::endian::little, "the buffer form is little-endian");
static_assert(sizeof(double) == 8 && sizeof(int) == 4);

// The stored length of a text field of N bytes: up to its NUL, and never more
// than N - 1 bytes (a field without a terminator is cut at a character
// boundary), so that what is written always reads back into the field.
template <std::size_t N>
int TextLength(const char (&text)[N]) {
  static_assert(N >= 1 && N <= 256, "a text's length travels in one byte");
  std::size_t n = 0;  // fields are short: a plain loop beats a call to strnlen
  while (n < N && text[n] != '\0') ++n;
  if (n < N) return static_cast<int>(n);
  return static_cast<int>(cp932::CutLength(std::string_view(text, n), N - 1));
}

inline void PutBuffByte(char** buffer, BYTE value, int& pos) {
  (*buffer)[pos] = static_cast<char>(value);
  pos += 1;
}
inline void PutBuffShort(char** buffer, WORD value, int& pos) {
  std::memcpy(*buffer + pos, &value, 2);
  pos += 2;
}
inline void PutBuffInt(char** buffer, int value, int& pos) {
  std::memcpy(*buffer + pos, &value, 4);
  pos += 4;
}
inline void PutBuffDouble(char** buffer, double value, int& pos) {
  std::memcpy(*buffer + pos, &value, 8);
  pos += 8;
}
// A point or any triple of doubles, x then y then z.
inline void PutBuffPoint(char** buffer, double x, double y, double z, int& pos) {
  PutBuffDouble(buffer, x, pos);
  PutBuffDouble(buffer, y, pos);
  PutBuffDouble(buffer, z, pos);
}
// The length byte and the first `length` bytes of text: 1 + length in all.
// REQUIRES: length <= 255.
inline void PutBuffTextBytes(char** buffer, const char* text, int length, int& pos) {
  PutBuffByte(buffer, static_cast<BYTE>(length), pos);
  std::memcpy(*buffer + pos, text, static_cast<std::size_t>(length));
  pos += length;
}
// Writes the length byte and TextLength(text) bytes: 1 + L in all.
template <std::size_t N>
void PutBuffText(char** buffer, const char (&text)[N], int& pos) {
  PutBuffTextBytes(buffer, text, TextLength(text), pos);
}

// A value of BYTE, WORD, int or double: its sizeof(T) bytes.
template <class T>
int GetBuffValue(char** cursor, T* out, int& remaining) {
  if (remaining < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(out, *cursor, sizeof(T));
  *cursor += sizeof(T);
  remaining -= static_cast<int>(sizeof(T));
  return 1;
}

inline int GetBuffByte(char** cursor, BYTE* out, int& remaining) { return GetBuffValue(cursor, out, remaining); }
inline int GetBuffShort(char** cursor, WORD* out, int& remaining) { return GetBuffValue(cursor, out, remaining); }
inline int GetBuffInt(char** cursor, int* out, int& remaining) { return GetBuffValue(cursor, out, remaining); }
inline int GetBuffDouble(char** cursor, double* out, int& remaining) { return GetBuffValue(cursor, out, remaining); }
// 24 bytes: x, y and z. Changes nothing unless all three are there.
inline int GetBuffPoint(char** cursor, double* x, double* y, double* z, int& remaining) {
  if (remaining < 24) return 0;
  GetBuffDouble(cursor, x, remaining);
  GetBuffDouble(cursor, y, remaining);
  GetBuffDouble(cursor, z, remaining);
  return 1;
}

// Reads a text into a field of N bytes. 0 when no byte remains; otherwise the
// length byte L is consumed and the text is refused (0, dst unchanged) when L
// does not fit the field (L >= N) or runs past the block. Else dst holds the
// L bytes and a NUL, and the result is 1.
template <std::size_t N>
int GetBuffText(char** cursor, char (&dst)[N], int& remaining) {
  BYTE length = 0;
  if (!GetBuffByte(cursor, &length, remaining)) return 0;
  if (length >= N || length > remaining) return 0;
  std::memcpy(dst, *cursor, length);
  dst[length] = '\0';
  *cursor += length;
  remaining -= length;
  return 1;
}

// The bounded writer: puts values into a block of `size` bytes and never
// past its end. A value that does not fit the bytes left is not written, and
// from then on nothing is (the write has failed), so a block is never left
// with a hole. Complete() says the block was filled exactly.
//
// Reserve(n) checks once that n more bytes fit; the next puts, up to n bytes
// in all, then need no check of their own (a run of fixed-width fields costs
// one comparison). A put beyond what was reserved is checked as any other.
class Sink {
 public:
  Sink(char* block, int size) : block_(block), end_(size < 0 ? 0 : size) {}

  void Reserve(int bytes) { reserved_ = end_ - pos_ >= bytes ? bytes : 0; }

  void Put(BYTE value) {
    if (Fits(1)) PutBuffByte(&block_, value, pos_);
  }
  void Put(WORD value) {
    if (Fits(2)) PutBuffShort(&block_, value, pos_);
  }
  void Put(int value) {
    if (Fits(4)) PutBuffInt(&block_, value, pos_);
  }
  void Put(double value) {
    if (Fits(8)) PutBuffDouble(&block_, value, pos_);
  }
  void PutPoint(double x, double y, double z) {
    if (Fits(24)) PutBuffPoint(&block_, x, y, z, pos_);
  }
  template <std::size_t N>
  void PutText(const char (&text)[N]) {
    int length = TextLength(text);
    if (Fits(1 + length)) PutBuffTextBytes(&block_, text, length, pos_);
  }

  int written() const { return pos_; }
  bool Complete() const { return pos_ == end_; }

 private:
  // Keeps pos_ + reserved_ <= end_. A failed put moves the end before the
  // block, so that nothing fits after it.
  bool Fits(int bytes) {
    if (reserved_ >= bytes) {
      reserved_ -= bytes;
      return true;
    }
    reserved_ = 0;
    if (end_ - pos_ >= bytes) return true;
    end_ = -1;
    return false;
  }

  char* block_;
  int end_;
  int pos_ = 0;
  int reserved_ = 0;
};

}  // namespace dmbuf
