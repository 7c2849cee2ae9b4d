// The class library's string: a byte string of CP932 text.
//
// Lengths and positions count bytes. The searches (Find, ReverseFind,
// FindOneOf, Replace, Remove) and the trims look at whole characters, so the
// trail byte of a double-byte character never matches a single-byte one: '\\'
// is not found in "表" (95 5C). Left, Mid and Right cut at the byte positions
// given, clamped to the string (cp932::Cut gives a cut that keeps characters
// whole). MakeUpper, MakeLower and CompareNoCase change or fold ASCII letters
// only. Compare and the comparison operators compare bytes as unsigned.
//
// Format takes printf's forms (bytes, so "%-30s" pads to 30 bytes) and
// accepts CString arguments for %s.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(const char* text);  // NULL: empty
  CString(const unsigned char* text);
  // REQUIRES: `text` holds `length` bytes (NULs are kept). length < 0: empty.
  CString(const char* text, int length);
  CString(char ch, int repeat = 1);
  explicit CString(std::string_view text);
  ~CString();

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* text);
  CString& operator=(const unsigned char* text);
  CString& operator=(char ch);

  CString& operator+=(const CString& text);
  CString& operator+=(const char* text);
  CString& operator+=(char ch);

  int GetLength() const { return static_cast<int>(data_.size()); }
  BOOL IsEmpty() const { return data_.empty(); }
  void Empty() { data_.clear(); }

  // The byte at `index`; 0 outside the string.
  char GetAt(int index) const;
  char operator[](int index) const { return GetAt(index); }
  // Sets the byte at `index`; nothing outside the string.
  void SetAt(int index, char ch);

  operator LPCSTR() const { return data_.c_str(); }
  LPCSTR GetString() const { return data_.c_str(); }
  std::string_view View() const { return data_; }

  // <0, 0 or >0 like strcmp; NULL compares as "".
  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;

  void MakeUpper();
  void MakeLower();

  // Each returns the number of replacements or removals.
  int Replace(char oldCh, char newCh);
  int Replace(const char* oldText, const char* newText);  // an empty or NULL oldText replaces nothing
  int Remove(char ch);
  // Insert and Delete work on byte positions, clamped; they return the new length.
  int Insert(int index, char ch);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  // Blanks are ' ', '\t', '\n', '\v', '\f', '\r'.
  void TrimLeft();
  void TrimLeft(char target);
  void TrimLeft(const char* targets);
  void TrimRight();
  void TrimRight(char target);
  void TrimRight(const char* targets);
  void Trim();

  // Byte position of the first match at or after `start` (a match starts a
  // character), or -1. Find of "" gives `start` when it is within the string.
  int Find(char ch, int start = 0) const;
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char ch) const;
  // First character that is one of the characters of `set`, or -1.
  int FindOneOf(const char* set) const;

  template <class... Args>
  void Format(const char* format, const Args&... args) {
    static_assert((FormatArg<Args>::ok && ...), "Format takes numbers, pointers and texts");
    FormatRaw(format, FormatArg<Args>::Pass(args)...);
  }
  void FormatV(const char* format, std::va_list args);

  // A buffer of at least `minLength` + 1 bytes that holds the text; write
  // into it and call ReleaseBuffer before using the string again.
  char* GetBuffer(int minLength);
  // The length becomes `newLength`, or with -1 the length up to the first NUL
  // (never beyond the buffer).
  void ReleaseBuffer(int newLength = -1);
  char* GetBufferSetLength(int newLength);

 private:
  template <class T, class = void>
  struct FormatArg {
    static constexpr bool ok = std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T> ||
                               std::is_null_pointer_v<T>;
    static const T& Pass(const T& v) { return v; }
  };
  template <class T>
  struct FormatArg<T, std::enable_if_t<std::is_same_v<T, CString>>> {
    static constexpr bool ok = true;
    static const char* Pass(const CString& s) { return s.GetString(); }
  };
  template <class T>
  struct FormatArg<T, std::enable_if_t<std::is_same_v<T, std::string>>> {
    static constexpr bool ok = true;
    static const char* Pass(const std::string& s) { return s.c_str(); }
  };
  template <class T>
  struct FormatArg<T, std::enable_if_t<std::is_array_v<T>>> {
    static constexpr bool ok = true;
    static const std::remove_extent_t<T>* Pass(const T& a) { return a; }
  };

  void FormatRaw(const char* format, ...);

  std::string data_;
};

PLATFORM_API CString operator+(const CString& a, const CString& b);
PLATFORM_API CString operator+(const CString& a, const char* b);
PLATFORM_API CString operator+(const char* a, const CString& b);
PLATFORM_API CString operator+(const CString& a, char b);
PLATFORM_API CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.View() == b.View(); }
inline bool operator<(const CString& a, const CString& b) { return a.View() < b.View(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const char* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const char* a, const CString& b) { return b.Compare(a) <= 0; }
