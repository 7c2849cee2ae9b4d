// Repeated parts of the buffer form: a signed 32-bit count, then the items.
// A count is never used to size anything in advance; items are appended as
// they are read, so a count larger than the block only reads until the
// bytes run out. A count of 0 or less reads no item.
#pragma once

#include <memory>

#include "buffer.h"

namespace dmbuf {

// Reads the count, then each item into a new slot at the end of `items` with
// read(item, cursor, remaining), so that the item keeps exactly what was read
// (its version byte included). A slot whose read fails is dropped and the
// result is 0.
template <class Array, class Read>
int GetBuffRecords(char** cursor, int& remaining, Array& items, Read read) {
  int count = 0;
  if (!GetBuffInt(cursor, &count, remaining)) return 0;
  for (int i = 0; i < count; ++i) {
    auto at = items.GetSize();
    items.SetSize(at + 1);
    if (!read(items[at], cursor, remaining)) {
      items.SetSize(at);
      return 0;
    }
  }
  return 1;
}

// Reads the count, then each plain value with get(cursor, &value, remaining)
// and appends it.
template <class Value, class Array, class Get>
int GetBuffValues(char** cursor, int& remaining, Array& items, Get get) {
  int count = 0;
  if (!GetBuffInt(cursor, &count, remaining)) return 0;
  for (int i = 0; i < count; ++i) {
    Value value{};
    if (!get(cursor, &value, remaining)) return 0;
    items.Add(value);
  }
  return 1;
}

// Empties `items` and appends copies of the source's items in order. When
// memory runs out the copy stops there: no exception leaves the library.
template <class Array>
void CopyItems(Array& items, const Array& source) {
  if (&items == &source) return;
  // Add takes a non-const reference that it only reads.
  Array& from = const_cast<Array&>(source);
  try {
    items.RemoveAll();
    for (decltype(from.GetSize()) i = 0; i < from.GetSize(); ++i) items.Add(from[i]);
  } catch (...) {
  }
}

// The tables (grid, TIN, attribute): a version byte, then a signed 32-bit
// record count and each record.
template <class Table>
int TableBuffSize(Table& table) {
  int size = 5;
  for (int i = 0; i < table.recs.GetSize(); ++i) size += table.recs[i].GetBuffSize();
  return size;
}

template <class Table>
void InitTable(Table& table) {
  table.version = 100;
  table.recs.RemoveAll();
}

template <class Table>
void DebugTable(Table& table) {
  for (int i = 0; i < table.recs.GetSize(); ++i) table.recs[i].DebugString();
}

template <class Table>
int MakeTableBuff(Table& table, char** out) {
  return MakeTopBuff(TableBuffSize(table), out, [&table](char** b, int& pos) {
    PutBuffByte(b, table.version, pos);
    PutBuffInt(b, static_cast<int>(table.recs.GetSize()), pos);
    for (int i = 0; i < table.recs.GetSize(); ++i) table.recs[i].MakeBuff(b, pos);
  });
}

template <class Table>
int GetTableBuff(Table& table, char* data, int size) {
  if (data == nullptr) return 0;
  char* cursor = data;
  try {
    return GetBuffByte(&cursor, &table.version, size) &&
           GetBuffRecords(&cursor, size, table.recs, [](auto& rec, char** c, int& r) { return rec.GetBuff(c, r); });
  } catch (...) {
    return 0;
  }
}

}  // namespace dmbuf
