// Text helpers of the survey data libraries: fixed text fields of records,
// whole-line reading, CRLF writing and comma fields. All texts are CP932.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace survey {

// The text of a fixed field of `size` bytes that a caller filled: up to its
// first NUL, never past `size` bytes (the field may lack its terminator).
std::string_view FieldText(const char* field, std::size_t size);
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// Stores `text` into a field of `size` bytes: cut to at most size - 1 bytes
// without splitting a double-byte character, NUL-terminated, the rest zero.
void SetField(char* field, std::size_t size, std::string_view text);
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text) {
  SetField(field, N, text);
}

// `text` cut at a character boundary to at most `width` bytes, then padded
// with blanks to exactly `width` bytes.
std::string PadField(std::string_view text, std::size_t width);

// Reads whole lines of any length. A line ends at LF; a CR right before the
// LF is dropped, and so is a CR at the end of the data. NUL bytes are data.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  // The next line without its end; false at the end of the data.
  bool Next(std::string& line);

 private:
  std::FILE* file_;
  char* buffer_ = nullptr;  // getline's buffer, owned
  std::size_t capacity_ = 0;
};

// Writes `line` followed by CR LF. Returns false when the write fails.
bool WriteLine(std::FILE* file, std::string_view line);

// The comma-separated fields of one line, as they stand, split only as far
// as they are read: a line of any length costs no more than the fields a
// reader takes from it, never a copy of all of them. Field 0 is the text
// before the first comma (an empty line is one empty field); a field past the
// last one is empty. Keeps views of the line, which must outlive it.
class CommaFields {
 public:
  explicit CommaFields(std::string_view line) : rest_(line) {}
  std::string_view operator[](std::size_t index) const;

 private:
  mutable std::vector<std::string_view> split_;  // fields 0 .. the highest read so far
  mutable std::string_view rest_;                // what follows them
  mutable bool done_ = false;                    // the line's last field is split
};

}  // namespace survey
