// The field tables that describe the DM records. A record's table lists its
// fields in stored order; each field names its member and its stored kind,
// with its default and its fragment of the record's DebugString. The size,
// writer, reader, copies, defaults and debug lines all follow from the
// table, so a field added to it is sized, written, read, copied, reset and
// shown at once.
//
// A field is written Kind<&Record::member>(fragment, default), the member in
// the field's type, so that its place is a constant wherever it is used:
//   Table<CDMZukaku_DRec>(Version<&R::version>(), Text<&R::made>("..."), ...)
//
// The kinds, each with its writer beside its reader:
//   U8, U16, I32, F64  a BYTE, WORD, int or double member, in its width
//   Version            the version byte: default 100, never shown, and left
//                      out of Copy unless the record copies it
//   Text               a char[N] member: its length byte and its text
//   Part               a nested record, stored by its own table (Layout<P>)
//   Each               a fixed array: its items in order
//   List               a growable array: a signed 32-bit count and the items
//                      (items: DoubleItems, PointItems and TripleItems (x, y,
//                      z), TextItems, RecordItems)
//   OwnedList          a pointer array of heap records that the record owns
//   Kept(field)        the field, left as it is by Init
// The member's type must be the one its kind stores, and the fragment's
// conversions must match the value it shows (%d numbers, %f, %e or %g
// doubles, %s texts): both are checked at compile time. A field without a
// fragment is not shown. A fragment that ends in '\n' ends its line; the
// items of an array or a list, and a nested record, are lines of their own.
//
// The writer goes through a Sink of the block's size and never writes past
// it, whatever the table says; a block is handed on only when the fields
// filled it exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "buffer.h"
#include "debug_line.h"
#include "mfc/collections.h"

namespace dmbuf {

// Layout<R>::fields is the table of record class R (record_fields.h).
template <class R>
struct Layout;

// Whether Copy takes the source's version byte or leaves the target's.
enum class Versions { kLeft, kCopied };

// The record and the type of a member pointer.
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
  using Type = T;
};

namespace detail {

// Whether the printf fragment's conversions are, in order, those in `wanted`:
// 'd' an int, 'f' a double, 's' a text.
consteval bool Converts(const char* fragment, const char* wanted) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const char* p = fragment; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') ++p;
    while (digit(*p)) ++p;
    if (*p == '.') {
      ++p;
      while (digit(*p)) ++p;
    }
    char letter = 0;
    if (*p == 'd' || *p == 'i') {
      letter = 'd';
    } else if (*p == 's') {
      letter = 's';
    } else {
      if (*p == 'l') ++p;
      if (*p == 'f' || *p == 'F' || *p == 'e' || *p == 'E' || *p == 'g' || *p == 'G') letter = 'f';
    }
    if (letter == 0 || *wanted != letter) return false;
    ++wanted;
  }
  return *wanted == '\0';
}

consteval void CheckFragment(const char* fragment, const char* wanted) {
  if (fragment == nullptr) return;
  if (wanted == nullptr || !Converts(fragment, wanted)) throw "the fragment does not show what the field holds";
}

}  // namespace detail

// Every kind has the same members: kWidth (its bytes where they never vary,
// else 0), MinSize(), Size(r), Put(sink, r), Get(cursor, remaining, r) (1
// read, 0 not), Copy(to, from, versions), Take(to, from) (for a move
// constructor: every field, versions included at every level), Init(r) and
// Show(lines, r).

// --- numbers -------------------------------------------------------------

template <auto member>
struct NumberField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using T = typename MemberOf<decltype(member)>::Type;
  using R = Record;
  static_assert(std::is_same_v<T, BYTE> || std::is_same_v<T, WORD> || std::is_same_v<T, int> ||
                std::is_same_v<T, double>);
  T init;
  const char* shown;
  bool isVersion;

  static constexpr int kWidth = static_cast<int>(sizeof(T));
  static constexpr int MinSize() { return kWidth; }
  int Size(const R&) const { return kWidth; }
  void Put(Sink& out, const R& r) const { out.Put(r.*member); }
  int Get(char** cursor, int& remaining, R& r) const { return GetBuffValue(cursor, &(r.*member), remaining); }
  void Copy(R& to, const R& from, Versions versions) const {
    if (!isVersion || versions == Versions::kCopied) to.*member = from.*member;
  }
  void Take(R& to, R& from) const { to.*member = from.*member; }
  void Init(R& r) const { r.*member = init; }
  void Show(Lines& lines, const R& r) const {
    if (shown == nullptr) return;
    if constexpr (std::is_same_v<T, double>) {
      lines.Add(shown, r.*member);
    } else {
      lines.Add(shown, static_cast<int>(r.*member));
    }
  }
};

template <auto member, class T>
consteval NumberField<member> Number(const char* shown, T init, bool isVersion) {
  static_assert(std::is_same_v<typename MemberOf<decltype(member)>::Type, T>, "the member is not of the stored kind");
  detail::CheckFragment(shown, std::is_same_v<T, double> ? "f" : "d");
  return {init, shown, isVersion};
}
template <auto member>
consteval NumberField<member> Version() {
  return Number<member, BYTE>(nullptr, 100, true);
}
template <auto member>
consteval NumberField<member> U8(const char* shown, BYTE init = 0) {
  return Number<member, BYTE>(shown, init, false);
}
template <auto member>
consteval NumberField<member> U16(const char* shown, WORD init = 0) {
  return Number<member, WORD>(shown, init, false);
}
template <auto member>
consteval NumberField<member> I32(const char* shown, int init = 0) {
  return Number<member, int>(shown, init, false);
}
template <auto member>
consteval NumberField<member> F64(const char* shown, double init = 0.0) {
  return Number<member, double>(shown, init, false);
}

// --- texts ---------------------------------------------------------------

template <auto member>
struct TextField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using R = Record;
  static constexpr std::size_t N = std::extent_v<typename MemberOf<decltype(member)>::Type>;
  static_assert(std::is_same_v<typename MemberOf<decltype(member)>::Type, char[N]>, "a text is a char array");
  const char* shown;

  static constexpr int kWidth = 0;
  static constexpr int MinSize() { return 1; }
  int Size(const R& r) const { return 1 + TextLength(r.*member); }
  void Put(Sink& out, const R& r) const { out.PutText(r.*member); }
  int Get(char** cursor, int& remaining, R& r) const { return GetBuffText(cursor, r.*member, remaining); }
  void Copy(R& to, const R& from, Versions) const { std::memcpy(to.*member, from.*member, N); }
  void Take(R& to, R& from) const { Copy(to, from, Versions::kCopied); }
  void Init(R& r) const { std::memset(r.*member, 0, N); }
  void Show(Lines& lines, const R& r) const {
    if (shown != nullptr) lines.Add(shown, Shown(r.*member).c_str());
  }
};

template <auto member>
consteval TextField<member> Text(const char* shown) {
  detail::CheckFragment(shown, "s");
  return {shown};
}

// --- nested records ------------------------------------------------------

// Copy assigns the part (its own operator=, with what that does to its
// version); Take takes every field of it, version included.
template <auto member>
struct PartField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using R = Record;
  using P = typename MemberOf<decltype(member)>::Type;

  static constexpr int kWidth = 0;
  static constexpr int MinSize() { return Layout<P>::fields.MinSize(); }
  int Size(const R& r) const { return Layout<P>::fields.Size(r.*member); }
  void Put(Sink& out, const R& r) const { Layout<P>::fields.Put(out, r.*member); }
  int Get(char** cursor, int& remaining, R& r) const { return Layout<P>::fields.Get(cursor, remaining, r.*member); }
  void Copy(R& to, const R& from, Versions) const { to.*member = from.*member; }
  void Take(R& to, R& from) const { Layout<P>::fields.Take(to.*member, from.*member); }
  void Init(R& r) const { Layout<P>::fields.Init(r.*member); }
  void Show(Lines& lines, const R& r) const {
    lines.Break();
    Layout<P>::fields.Show(lines, r.*member);
    lines.Break();
  }
};

template <auto member>
consteval PartField<member> Part() {
  return {};
}

// A field that Init leaves as it is.
template <class F>
struct KeptField : F {
  void Init(typename F::Record&) const {}
};

template <class F>
consteval KeptField<F> Kept(F field) {
  return {field};
}

// --- items of fixed arrays and lists --------------------------------------

// How one item is stored: kWidth (its bytes where they never vary, else 0),
// kMinSize, Size, Put, Get (in place: 1 read, 0 not) and Show with the
// field's fragment, whose conversions kShows gives (nullptr: the item shows
// itself, as a nested record does). Show gets the item's index too.

template <class T>
struct DoubleItems {
  static_assert(std::is_same_v<T, double>);
  static constexpr int kWidth = 8;
  static constexpr int kMinSize = kWidth;
  static constexpr const char* kShows = "f";
  static int Size(double) { return kWidth; }
  static void Put(Sink& out, double value) { out.Put(value); }
  static int Get(char** cursor, int& remaining, double& value) { return GetBuffDouble(cursor, &value, remaining); }
  static void Show(Lines& lines, const char* shown, int, double value) { lines.Add(shown, value); }
};

// Members x, y and z: 24 bytes, x first.
template <class T>
struct XyzItems {
  static constexpr int kWidth = 24;
  static constexpr int kMinSize = kWidth;
  static int Size(const T&) { return kWidth; }
  static void Put(Sink& out, const T& value) { out.PutPoint(value.x, value.y, value.z); }
  static int Get(char** cursor, int& remaining, T& value) {
    return GetBuffPoint(cursor, &value.x, &value.y, &value.z, remaining);
  }
};
// Points, shown with their x and y.
template <class T>
struct PointItems : XyzItems<T> {
  static constexpr const char* kShows = "ff";
  static void Show(Lines& lines, const char* shown, int, const T& value) { lines.Add(shown, value.x, value.y); }
};
// Triples, shown with their index and all three values.
template <class T>
struct TripleItems : XyzItems<T> {
  static constexpr const char* kShows = "dfff";
  static void Show(Lines& lines, const char* shown, int index, const T& value) {
    lines.Add(shown, index, value.x, value.y, value.z);
  }
};

// Texts: char arrays, or items whose one member `text` is one.
template <class T>
struct TextItems {
  template <class Item>
  static auto& Chars(Item& item) {
    if constexpr (std::is_array_v<Item>) {
      return item;
    } else {
      return item.text;
    }
  }
  static constexpr int kWidth = 0;
  static constexpr int kMinSize = 1;
  static constexpr const char* kShows = "s";
  static int Size(const T& value) { return 1 + TextLength(Chars(value)); }
  static void Put(Sink& out, const T& value) { out.PutText(Chars(value)); }
  static int Get(char** cursor, int& remaining, T& value) { return GetBuffText(cursor, Chars(value), remaining); }
  static void Show(Lines& lines, const char* shown, int, const T& value) {
    lines.Add(shown, Shown(Chars(value)).c_str());
  }
};

// Nested records, each by its own table.
template <class P>
struct RecordItems {
  static constexpr int kWidth = 0;
  static constexpr int kMinSize = Layout<P>::fields.MinSize();
  static constexpr const char* kShows = nullptr;
  static int Size(const P& rec) { return Layout<P>::fields.Size(rec); }
  static void Put(Sink& out, const P& rec) { Layout<P>::fields.Put(out, rec); }
  static int Get(char** cursor, int& remaining, P& rec) { return Layout<P>::fields.Get(cursor, remaining, rec); }
  static void Show(Lines& lines, const char*, int, const P& rec) { Layout<P>::fields.Show(lines, rec); }
};

namespace detail {
template <class Item>
consteval void CheckItems(const char* shown) {
  if (Item::kShows == nullptr && shown != nullptr) throw "these items show themselves";
  CheckFragment(shown, Item::kShows);
}
}  // namespace detail

// --- fixed arrays --------------------------------------------------------

// The K items of an array member in order, with no count; each item is a
// line of its own in DebugString.
template <auto member, class Item>
struct ArrayField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using R = Record;
  using Array = typename MemberOf<decltype(member)>::Type;
  using T = std::remove_extent_t<Array>;
  static constexpr int K = static_cast<int>(std::extent_v<Array>);
  static_assert(std::rank_v<Array> >= 1 && K > 0, "the member is an array");
  static_assert(std::is_trivially_copyable_v<Array>);
  const char* shown;

  static constexpr int kWidth = Item::kWidth * K;
  static constexpr int MinSize() { return Item::kMinSize * K; }
  int Size(const R& r) const {
    int size = 0;
    for (const T& item : r.*member) size += Item::Size(item);
    return size;
  }
  void Put(Sink& out, const R& r) const {
    for (const T& item : r.*member) Item::Put(out, item);
  }
  int Get(char** cursor, int& remaining, R& r) const {
    for (T& item : r.*member) {
      if (!Item::Get(cursor, remaining, item)) return 0;
    }
    return 1;
  }
  void Copy(R& to, const R& from, Versions) const { std::memcpy(&(to.*member), &(from.*member), sizeof(Array)); }
  void Take(R& to, R& from) const { Copy(to, from, Versions::kCopied); }
  void Init(R& r) const {
    const T blank{};
    for (T& item : r.*member) std::memcpy(&item, &blank, sizeof(T));
  }
  void Show(Lines& lines, const R& r) const {
    if (shown == nullptr && Item::kShows != nullptr) return;
    lines.Break();
    for (int i = 0; i < K; ++i) {
      Item::Show(lines, shown, i, (r.*member)[i]);
      lines.Break();
    }
  }
};

template <auto member, template <class> class Items>
consteval auto Each(const char* shown) {
  using Item = Items<std::remove_extent_t<typename MemberOf<decltype(member)>::Type>>;
  detail::CheckItems<Item>(shown);
  return ArrayField<member, Item>{shown};
}

// --- lists ---------------------------------------------------------------

// Empties `items` and appends copies of the source's items in order. When
// memory runs out the copy stops there: no exception leaves the library.
template <class Array>
void CopyItems(Array& items, const Array& source) {
  if (&items == &source) return;
  // Add takes a non-const reference that it only reads.
  Array& from = const_cast<Array&>(source);
  try {
    items.RemoveAll();
    for (INT_PTR i = 0; i < from.GetSize(); ++i) items.Add(from[i]);
  } catch (...) {
  }
}

// A signed 32-bit count and the items of a growable array. A count is never
// used to size anything in advance: each item is read in place in a new slot
// at the end (so that it keeps exactly what was read, its version byte
// included) and the slot is dropped when the read fails. A count larger than
// the block thus reads until the bytes run out, and a count of 0 or less
// reads no item. Reading appends to the items already held; each item is a
// line of its own in DebugString.
template <auto member, class Item>
struct ListField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using R = Record;
  using Array = typename MemberOf<decltype(member)>::Type;
  const char* shown;

  static constexpr int kWidth = 0;
  static constexpr int MinSize() { return 4; }
  int Size(const R& r) const {
    const Array& items = r.*member;
    int size = 4;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) size += Item::Size(items[i]);
    return size;
  }
  void Put(Sink& out, const R& r) const {
    const Array& items = r.*member;
    out.Put(static_cast<int>(items.GetSize()));
    for (INT_PTR i = 0; i < items.GetSize(); ++i) Item::Put(out, items[i]);
  }
  int Get(char** cursor, int& remaining, R& r) const {
    Array& items = r.*member;
    int count = 0;
    if (!GetBuffInt(cursor, &count, remaining)) return 0;
    try {
      for (int i = 0; i < count; ++i) {
        INT_PTR at = items.GetSize();
        items.SetSize(at + 1);
        if (!Item::Get(cursor, remaining, items[at])) {
          items.SetSize(at);
          return 0;
        }
      }
    } catch (...) {
      return 0;
    }
    return 1;
  }
  void Copy(R& to, const R& from, Versions) const { CopyItems(to.*member, from.*member); }
  void Take(R& to, R& from) const { CopyItems(to.*member, from.*member); }
  void Init(R& r) const { (r.*member).RemoveAll(); }
  void Show(Lines& lines, const R& r) const {
    if (shown == nullptr && Item::kShows != nullptr) return;
    const Array& items = r.*member;
    lines.Break();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
      Item::Show(lines, shown, static_cast<int>(i), items[i]);
      lines.Break();
    }
  }
};

// The item type of a growable array.
template <class Array>
struct ItemOf;
template <class T, class Arg>
struct ItemOf<CArray<T, Arg>> {
  using Type = T;
};

template <auto member, template <class> class Items>
consteval auto List(const char* shown = nullptr) {
  using Item = Items<typename ItemOf<typename MemberOf<decltype(member)>::Type>::Type>;
  detail::CheckItems<Item>(shown);
  return ListField<member, Item>{shown};
}

// --- owned records -------------------------------------------------------

// Appends a heap copy of `rec` to `items`: 1, or 0 (items unchanged) when the
// copy cannot be made.
template <class T>
int AppendOwned(CPtrArray& items, const T& rec) {
  try {
    std::unique_ptr<T> copy(new T(rec));
    items.Add(copy.get());
    copy.release();
    return 1;
  } catch (...) {
    return 0;
  }
}

// Deletes every record of `items` and empties it.
template <class T>
void ClearOwned(CPtrArray& items) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) delete static_cast<T*>(items[i]);
  items.RemoveAll();
}

// Records of class T on the heap, owned by the array's record. Copy replaces
// them by heap copies of the source's; Take moves the source's records
// themselves.
template <auto member, class T>
struct OwnedListField {
  using Record = typename MemberOf<decltype(member)>::Record;
  using R = Record;
  static_assert(std::is_same_v<typename MemberOf<decltype(member)>::Type, CPtrArray>, "owned records are a CPtrArray");

  static const T& At(const CPtrArray& items, INT_PTR i) { return *static_cast<const T*>(items[i]); }

  static constexpr int kWidth = 0;
  static constexpr int MinSize() { return 4; }
  int Size(const R& r) const {
    const CPtrArray& items = r.*member;
    int size = 4;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) size += RecordItems<T>::Size(At(items, i));
    return size;
  }
  void Put(Sink& out, const R& r) const {
    const CPtrArray& items = r.*member;
    out.Put(static_cast<int>(items.GetSize()));
    for (INT_PTR i = 0; i < items.GetSize(); ++i) RecordItems<T>::Put(out, At(items, i));
  }
  int Get(char** cursor, int& remaining, R& r) const {
    int count = 0;
    if (!GetBuffInt(cursor, &count, remaining)) return 0;
    try {
      for (int i = 0; i < count; ++i) {
        // Read in place, so that the record keeps its stored version byte.
        auto rec = std::make_unique<T>();
        if (!RecordItems<T>::Get(cursor, remaining, *rec)) return 0;
        (r.*member).Add(rec.get());
        rec.release();
      }
    } catch (...) {
      return 0;
    }
    return 1;
  }
  void Copy(R& to, const R& from, Versions) const {
    CPtrArray& items = to.*member;
    const CPtrArray& source = from.*member;
    ClearOwned<T>(items);
    for (INT_PTR i = 0; i < source.GetSize(); ++i) {
      if (!AppendOwned(items, At(source, i))) break;
    }
  }
  void Take(R& to, R& from) const {
    CPtrArray& items = to.*member;
    CPtrArray& source = from.*member;
    ClearOwned<T>(items);
    INT_PTR taken = 0;
    try {
      for (; taken < source.GetSize(); ++taken) items.Add(source[taken]);
    } catch (...) {
      for (INT_PTR i = taken; i < source.GetSize(); ++i) delete static_cast<T*>(source[i]);
    }
    source.RemoveAll();
  }
  void Init(R& r) const { ClearOwned<T>(r.*member); }
  void Show(Lines& lines, const R& r) const {
    const CPtrArray& items = r.*member;
    lines.Break();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
      RecordItems<T>::Show(lines, nullptr, static_cast<int>(i), At(items, i));
      lines.Break();
    }
  }
};

template <auto member, class T>
consteval OwnedListField<member, T> OwnedList() {
  return {};
}

// --- the table -----------------------------------------------------------

template <class R, class... F>
class Fields {
 public:
  static_assert((std::is_same_v<typename F::Record, R> && ...), "every field is a member of the record");

  constexpr explicit Fields(F... fields) : fields_(fields...) {}

  // The fewest bytes the record takes: every text and list empty.
  static constexpr int MinSize() { return (0 + ... + F::MinSize()); }
  int Size(const R& r) const {
    return std::apply([&r](const F&... f) { return (0 + ... + f.Size(r)); }, fields_);
  }
  void Put(Sink& out, const R& r) const { PutFields(out, r, std::index_sequence_for<F...>()); }
  // 1 when every field was read; 0 at the first that was not, the fields
  // before it keeping what they read.
  int Get(char** cursor, int& remaining, R& r) const {
    return std::apply([&](const F&... f) { return (f.Get(cursor, remaining, r) && ...); }, fields_) ? 1 : 0;
  }
  // Copying a record onto itself changes nothing.
  void Copy(R& to, const R& from, Versions versions) const {
    if (&to == &from) return;
    std::apply([&](const F&... f) { (f.Copy(to, from, versions), ...); }, fields_);
  }
  void Take(R& to, R& from) const {
    if (&to == &from) return;
    std::apply([&](const F&... f) { (f.Take(to, from), ...); }, fields_);
  }
  void Init(R& r) const {
    std::apply([&r](const F&... f) { (f.Init(r), ...); }, fields_);
  }
  void Show(Lines& lines, const R& r) const {
    std::apply([&](const F&... f) { (f.Show(lines, r), ...); }, fields_);
  }

 private:
  // kRuns[i]: the bytes of the run of fixed-width fields that begins at
  // field i, or 0 where none begins; the writer reserves each run at once.
  static constexpr std::array<int, sizeof...(F)> kRuns = [] {
    constexpr int widths[] = {F::kWidth...};
    std::array<int, sizeof...(F)> runs{};
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (i > 0 && widths[i - 1] > 0) continue;
      for (std::size_t j = i; j < runs.size() && widths[j] > 0; ++j) runs[i] += widths[j];
    }
    return runs;
  }();

  template <std::size_t... I>
  void PutFields(Sink& out, const R& r, std::index_sequence<I...>) const {
    (PutField<I>(out, r), ...);
  }
  template <std::size_t I>
  void PutField(Sink& out, const R& r) const {
    if constexpr (kRuns[I] > 0) out.Reserve(kRuns[I]);
    std::get<I>(fields_).Put(out, r);
  }

  std::tuple<F...> fields_;
};

template <class R, class... F>
consteval Fields<R, F...> Table(F... fields) {
  return Fields<R, F...>(fields...);
}

// --- blocks --------------------------------------------------------------

// The top-level writer: allocates the table's size plus one spare byte (never
// handed on), writes the fields and hands the block to *out (the caller
// frees it with delete[]). Returns the size, or 0 with *out NULL when the
// allocation fails or the fields did not fill the block exactly.
template <class Table, class R>
int WriteBlock(const Table& table, const R& r, char** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  int size = table.Size(r);
  if (size <= 0) return 0;
  char* block = new (std::nothrow) char[static_cast<std::size_t>(size) + 1];
  if (block == nullptr) return 0;
  Sink sink(block, size);
  table.Put(sink, r);
  if (!sink.Complete()) {
    delete[] block;
    return 0;
  }
  *out = block;
  return size;
}

// A nested writer: at most the table's size at *buffer + pos, pos advanced by
// what was written; returns the size (0 for a NULL buffer, nothing written).
template <class Table, class R>
int WriteNested(const Table& table, const R& r, char** buffer, int& pos) {
  if (buffer == nullptr || *buffer == nullptr) return 0;
  int size = table.Size(r);
  Sink sink(*buffer + pos, size);
  table.Put(sink, r);
  pos += sink.written();
  return size;
}

// The top-level reader: 1 when every field was read; 0 for NULL data or a
// block that ends before the last field (bytes after it are ignored).
template <class Table, class R>
int ReadBlock(const Table& table, R& r, char* data, int size) {
  if (data == nullptr) return 0;
  char* cursor = data;
  return table.Get(&cursor, size, r);
}

// A nested reader: reads at *cursor and advances it and `remaining`.
template <class Table, class R>
int ReadNested(const Table& table, R& r, char** cursor, int& remaining) {
  if (cursor == nullptr || *cursor == nullptr) return 0;
  return table.Get(cursor, remaining, r);
}

// What the record classes' members come down to.
template <class R>
int SizeOf(const R& r) {
  return Layout<R>::fields.Size(r);
}
template <class R>
int WriteTop(const R& r, char** out) {
  return WriteBlock(Layout<R>::fields, r, out);
}
template <class R>
int ReadTop(R& r, char* data, int size) {
  return ReadBlock(Layout<R>::fields, r, data, size);
}
template <class R>
int WritePart(const R& r, char** buffer, int& pos) {
  return WriteNested(Layout<R>::fields, r, buffer, pos);
}
template <class R>
int ReadPart(R& r, char** cursor, int& remaining) {
  return ReadNested(Layout<R>::fields, r, cursor, remaining);
}
template <class R>
void InitFields(R& r) {
  Layout<R>::fields.Init(r);
}
template <class R>
void CopyFields(R& to, const R& from, Versions versions = Versions::kLeft) {
  Layout<R>::fields.Copy(to, from, versions);
}
template <class R>
void TakeFields(R& to, R& from) {
  Layout<R>::fields.Take(to, from);
}
template <class R>
void ShowFields(const R& r) {
  Lines lines;
  Layout<R>::fields.Show(lines, r);
  lines.Break();
}

}  // namespace dmbuf
