/*
 * Moves text between fixed record fields, files and views, leaving it to cp932 to find where a
 * text may be cut. LineReader keeps one getline buffer across calls and copies each line out of
 * it, whereas FieldText and CommaFields return views into the caller's memory.
 */
#include "survey/text.h"

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win/cp932.h"

namespace survey {

std::string_view FieldText(const char* field, std::size_t size) {
  if (field == nullptr) return {};
  const void* end = std::memchr(field, '\0', size);
  return std::string_view(field, end ? static_cast<const char*>(end) - field : size);
}

void SetField(char* field, std::size_t size, std::string_view text) {
  if (field == nullptr || size == 0) return;
  std::size_t n = cp932::CutLength(text, size - 1);
  // memmove allows text to be a view into this same field, and the zero fill must follow it so as
  // not to wipe such a source.
  if (n > 0) std::memmove(field, text.data(), n);  // an empty view may have no data
  std::memset(field + n, 0, size - n);
}

std::string PadField(std::string_view text, std::size_t width) {
  std::string out = cp932::Cut(text, width);
  out.resize(width, ' ');
  return out;
}

LineReader::~LineReader() { std::free(buffer_); }

bool LineReader::Next(std::string& line) {
  line.clear();
  if (file_ == nullptr) return false;
  ssize_t n = ::getline(&buffer_, &capacity_, file_);
  if (n <= 0) return false;
  std::size_t length = static_cast<std::size_t>(n);
  if (buffer_[length - 1] == '\n') --length;
  // A bare LF has left length at 0 by now, hence the check before looking at the last byte.
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  line.assign(buffer_, length);
  return true;
}

bool WriteLine(std::FILE* file, std::string_view line) {
  if (file == nullptr) return false;
  if (!line.empty() && std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
  return std::fwrite("\r\n", 1, 2, file) == 2;
}

std::string_view CommaFields::operator[](std::size_t index) const {
  while (split_.size() <= index && !done_) {
    std::size_t comma = rest_.find(',');
    if (comma == std::string_view::npos) {
      split_.push_back(rest_);
      done_ = true;
    } else {
      split_.push_back(rest_.substr(0, comma));
      // After a closing comma the rest is empty, and the next round stores it as the last field.
      rest_.remove_prefix(comma + 1);
    }
  }
  return index < split_.size() ? split_[index] : std::string_view();
}

}  // namespace survey
