/*
 * Implements a byte string holding code page 932 text, in which a character takes one or two
 * bytes. Indexes, lengths and counts are in bytes, but searching, replacing and set trimming step
 * by whole characters, so a trail byte is not mistaken for a character of its own. Null text is
 * read as empty, and out-of-range positions are mostly clamped by one shared helper. Code that
 * writes through GetBuffer must call ReleaseBuffer afterwards to set the real length.
 */
#include "mfc/string.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "win/cp932.h"

namespace {

// Width in bytes of the character that starts at `i`.
std::size_t CharWidth(std::string_view s, std::size_t i) {
  // A lead byte at the very end counts as one byte, so a loop that advances by this width stops
  // exactly at the end and does not read past it.
  return (cp932::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

std::string_view Safe(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Whether the character at `i` of `s` is one of the characters of `set`.
bool InSet(std::string_view s, std::size_t i, std::string_view set) {
  // Compares whole characters, so a two-byte character matches if both bytes agree, and a set is
  // itself read character by character. An empty set matches nothing.
  std::size_t w = CharWidth(s, i);
  std::string_view c = s.substr(i, w);
  for (std::size_t j = 0; j < set.size(); j += CharWidth(set, j)) {
    if (set.substr(j, CharWidth(set, j)) == c) return true;
  }
  return false;
}

// Byte position of the first character from `start` on for which `match`
// holds, or npos.
template <class Match>
std::size_t FindChar(std::string_view s, std::size_t start, Match match) {
  // The walk begins at 0 even for a later start, because character boundaries can be told only
  // from the front. A start inside a two-byte character therefore moves on to the next one.
  for (std::size_t i = 0; i < s.size(); i += CharWidth(s, i)) {
    if (i >= start && match(i)) return i;
  }
  return std::string_view::npos;
}

int ToInt(std::size_t pos) { return pos == std::string_view::npos ? -1 : static_cast<int>(pos); }

// Limits a signed position or count to 0..limit; with limit 5, -3 gives 0 and 9 gives 5. The
// negative test comes first because the cast would turn -3 into a huge number.
std::size_t Clamp(int v, std::size_t limit) {
  if (v < 0) return 0;
  return static_cast<std::size_t>(v) > limit ? limit : static_cast<std::size_t>(v);
}

}  // namespace

CString::CString(const char* text) : data_(Safe(text)) {}
CString::CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}
// Copies exactly length bytes, embedded NULs included, so text must have that many. A null text or
// a length of 0 or less leaves the string empty.
CString::CString(const char* text, int length) {
  if (text != nullptr && length > 0) data_.assign(text, static_cast<std::size_t>(length));
}
CString::CString(char ch, int repeat) {
  if (repeat > 0) data_.assign(static_cast<std::size_t>(repeat), ch);
}
CString::CString(std::string_view text) : data_(text) {}
CString::~CString() = default;

CString& CString::operator=(const char* text) {
  data_.assign(Safe(text));  // `text` may point into this string
  return *this;
}
CString& CString::operator=(const unsigned char* text) { return *this = reinterpret_cast<const char*>(text); }
CString& CString::operator=(char ch) {
  data_.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const CString& text) {
  data_ += text.data_;
  return *this;
}
CString& CString::operator+=(const char* text) {
  data_.append(Safe(text));
  return *this;
}
CString& CString::operator+=(char ch) {
  data_ += ch;
  return *this;
}

char CString::GetAt(int index) const {
  return (index >= 0 && static_cast<std::size_t>(index) < data_.size()) ? data_[static_cast<std::size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch) {
  if (index >= 0 && static_cast<std::size_t>(index) < data_.size()) data_[static_cast<std::size_t>(index)] = ch;
}

int CString::Compare(const char* text) const {
  // Compares byte values as unsigned, without regard to case rules or language, and reduces the
  // result to -1, 0 or 1.
  int c = View().compare(Safe(text));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const { return cp932::CompareNoCase(data_, Safe(text)); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// Takes what is there instead of failing: Mid(4, 5) of "abcdef" clamps the count to the 2
// remaining bytes and gives "ef". Counts are bytes, so a cut can fall inside a two-byte character.
CString CString::Mid(int first, int count) const {
  std::size_t from = Clamp(first, data_.size());
  std::size_t n = Clamp(count, data_.size() - from);
  return CString(std::string_view(data_).substr(from, n));
}

CString CString::Left(int count) const { return CString(View().substr(0, Clamp(count, data_.size()))); }

CString CString::Right(int count) const {
  std::size_t n = Clamp(count, data_.size());
  return CString(View().substr(data_.size() - n));
}

void CString::MakeUpper() { data_ = cp932::ToUpper(data_); }
void CString::MakeLower() { data_ = cp932::ToLower(data_); }

int CString::Replace(char oldCh, char newCh) {
  int count = 0;
  for (std::size_t i = 0; i < data_.size(); i += CharWidth(data_, i)) {
    // The width test keeps a trail byte that happens to equal oldCh from being replaced.
    if (CharWidth(data_, i) == 1 && data_[i] == oldCh) {
      data_[i] = newCh;
      ++count;
    }
  }
  return count;
}

// Builds the result in a new string, so inserted text is not searched again: replacing "aa" by "b"
// in "aaa" gives "ba" and returns 1. An empty oldText returns 0, as it would otherwise match
// without advancing.
int CString::Replace(const char* oldText, const char* newText) {
  std::string_view from = Safe(oldText);
  if (from.empty()) return 0;
  std::string_view to = Safe(newText);
  std::string out;
  int count = 0;
  std::size_t i = 0;
  while (i < data_.size()) {
    // Tested at character starts only, since i moves by whole characters or whole matches.
    if (View().substr(i, from.size()) == from) {
      out.append(to);
      i += from.size();
      ++count;
    } else {
      std::size_t w = CharWidth(data_, i);
      out.append(data_, i, w);
      i += w;
    }
  }
  data_ = std::move(out);
  return count;
}

int CString::Remove(char ch) {
  std::string out;
  int count = 0;
  for (std::size_t i = 0; i < data_.size(); i += CharWidth(data_, i)) {
    std::size_t w = CharWidth(data_, i);
    if (w == 1 && data_[i] == ch) {
      ++count;
    } else {
      out.append(data_, i, w);
    }
  }
  data_ = std::move(out);
  return count;
}

int CString::Insert(int index, char ch) {
  data_.insert(Clamp(index, data_.size()), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const char* text) {
  // A copy is taken first, because text may point into the very string that the insertion moves.
  std::string insert(Safe(text));
  data_.insert(Clamp(index, data_.size()), insert);
  return GetLength();
}

int CString::Delete(int index, int count) {
  std::size_t from = Clamp(index, data_.size());
  // The count is limited to the bytes after from, so a large count deletes to the end.
  data_.erase(from, Clamp(count, data_.size() - from));
  return GetLength();
}

void CString::TrimLeft() {
  std::size_t i = 0;
  while (i < data_.size() && IsBlank(data_[i])) ++i;  // blanks are never trail bytes
  data_.erase(0, i);
}

void CString::TrimLeft(char target) { TrimLeft(std::string(1, target).c_str()); }

void CString::TrimLeft(const char* targets) {
  std::string_view set = Safe(targets);
  std::size_t i = 0;
  while (i < data_.size() && InSet(data_, i, set)) i += CharWidth(data_, i);
  data_.erase(0, i);
}

void CString::TrimRight() {
  std::size_t n = data_.size();
  while (n > 0 && IsBlank(data_[n - 1])) --n;
  data_.resize(n);
}

void CString::TrimRight(char target) { TrimRight(std::string(1, target).c_str()); }

void CString::TrimRight(const char* targets) {
  std::string_view set = Safe(targets);
  // Walks forward: only a character's first byte tells where it starts.
  std::size_t keep = 0;
  // keep ends up just behind the last character that is not in the set; if every character is in
  // it, keep stays 0 and the string becomes empty.
  for (std::size_t i = 0; i < data_.size(); i += CharWidth(data_, i)) {
    if (!InSet(data_, i, set)) keep = i + CharWidth(data_, i);
  }
  data_.resize(keep);
}

void CString::Trim() {
  TrimRight();
  TrimLeft();
}

int CString::Find(char ch, int start) const {
  if (start < 0) start = 0;
  return ToInt(FindChar(data_, static_cast<std::size_t>(start),
                        [&](std::size_t i) { return CharWidth(data_, i) == 1 && data_[i] == ch; }));
}

int CString::Find(const char* text, int start) const {
  std::string_view what = Safe(text);
  if (start < 0) start = 0;
  // A start behind the end fails even for empty text, while a start exactly at the end still finds
  // empty text there.
  if (static_cast<std::size_t>(start) > data_.size()) return -1;
  if (what.empty()) return start;
  return ToInt(FindChar(data_, static_cast<std::size_t>(start),
                        [&](std::size_t i) { return View().substr(i, what.size()) == what; }));
}

// Goes forward and remembers the latest match, since a backward walk could not tell a trail byte
// from a single character.
int CString::ReverseFind(char ch) const {
  int last = -1;
  for (std::size_t i = 0; i < data_.size(); i += CharWidth(data_, i)) {
    if (CharWidth(data_, i) == 1 && data_[i] == ch) last = static_cast<int>(i);
  }
  return last;
}

int CString::FindOneOf(const char* set) const {
  std::string_view chars = Safe(set);
  return ToInt(FindChar(data_, 0, [&](std::size_t i) { return InSet(data_, i, chars); }));
}

// Formats into a separate buffer and assigns afterwards, so the arguments may point into this
// string. A null format or a formatting error leaves it empty.
void CString::FormatV(const char* format, std::va_list args) {
  if (format == nullptr) {
    data_.clear();
    return;
  }
  std::va_list again;
  // The first vsnprintf uses up args, so the second pass for long results needs its own copy.
  va_copy(again, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    data_.clear();
  } else if (static_cast<std::size_t>(n) < sizeof small) {
    data_.assign(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    data_.assign(big.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
}

void CString::FormatRaw(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

// Makes at least minLength bytes writable and keeps the present text. The string's length grows
// with NULs until ReleaseBuffer cuts it; the pointer lasts until the string changes its storage.
char* CString::GetBuffer(int minLength) {
  if (minLength > 0 && static_cast<std::size_t>(minLength) > data_.size()) {
    data_.resize(static_cast<std::size_t>(minLength), '\0');
  }
  return data_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    data_.resize(std::strlen(data_.c_str()));  // the buffer always ends in a NUL
  } else {
    // Can shorten but not lengthen: a value above the size that GetBuffer set up is clamped to it.
    data_.resize(Clamp(newLength, data_.size()));
  }
}

char* CString::GetBufferSetLength(int newLength) {
  data_.resize(newLength < 0 ? 0 : static_cast<std::size_t>(newLength), '\0');
  return data_.data();
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(char a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
