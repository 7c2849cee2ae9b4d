/*
 * Tests, opens and reads files named by CP932 paths, whose backslashes are first turned into
 * slashes. The tests and OpenFile build a NativePath, which refuses unusable paths before the
 * system sees them, and ReadFileBytes relies on OpenFile for the same checks. DenyAccess closes
 * one path under a mutex: FileReadable, OpenFile and CreateTempFolder then refuse it, while
 * FileExists and DirectoryExists still see it.
 */
#include "win/files.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "files_access.h"
#include "win/cp932.h"
#include "win/testing.h"

namespace win {

namespace {

struct Denied {
  std::mutex mutex;
  std::string path;  // native, without a trailing '/'; empty: nothing closed
};

Denied& TheDenied() {
  static Denied* denied = new Denied;  // kept until exit: files may be opened from destructors
  return *denied;
}

}  // namespace

// Only one path is closed at a time: a new call replaces the former one, and an empty path opens
// everything again.
void DenyAccess(std::string_view path) {
  std::string native = ToNativePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  Denied& d = TheDenied();
  std::lock_guard<std::mutex> lock(d.mutex);
  d.path = std::move(native);
}

bool AccessDenied(std::string_view native) {
  Denied& d = TheDenied();
  std::lock_guard<std::mutex> lock(d.mutex);
  if (d.path.empty() || native.substr(0, d.path.size()) != d.path) return false;
  // The byte after the prefix must be a slash, so closing /a/b covers /a/b/c but not /a/bc. The
  // root already ends in its slash and needs a case of its own. The comparison is by spelling
  // alone.
  return native.size() == d.path.size() || native[d.path.size()] == '/' || d.path == "/";
}

namespace {

void ToNative(char* text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (cp932::IsLeadByte(c)) {
      ++i;  // its trail byte may be 0x5C and stays as it is
    } else if (c == '\\') {
      text[i] = '/';
    }
  }
}

// The native spelling of a path in a buffer of its own, so that the checks
// below never allocate and never throw. A path the OS could not take (empty,
// too long, with a NUL) is not ok.
class NativePath {
 public:
  explicit NativePath(std::string_view path) {
    // The strict comparison leaves room for the terminator, so the longest accepted path has
    // PATH_MAX - 1 bytes.
    ok_ = !path.empty() && path.size() < sizeof text_ && path.find('\0') == std::string_view::npos;
    if (!ok_) return;
    std::memcpy(text_, path.data(), path.size());
    text_[path.size()] = '\0';
    size_ = path.size();
    ToNative(text_, size_);
  }
  bool ok() const { return ok_; }
  const char* c_str() const { return text_; }
  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[PATH_MAX];
  std::size_t size_ = 0;
  bool ok_;
};

// ok() has to be tested first, because a refused path leaves the text buffer unwritten.
bool StatPath(const NativePath& native, struct stat& st) { return native.ok() && ::stat(native.c_str(), &st) == 0; }

}  // namespace

std::string ToNativePath(std::string_view path) {
  std::string out(path);
  ToNative(out.data(), out.size());
  return out;
}

bool FileExists(std::string_view path) {
  struct stat st;
  return StatPath(NativePath(path), st) && S_ISREG(st.st_mode);
}

bool FileReadable(std::string_view path) {
  NativePath native(path);
  struct stat st;
  return StatPath(native, st) && S_ISREG(st.st_mode) && !AccessDenied(native.view()) &&
         ::access(native.c_str(), R_OK) == 0;
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return StatPath(NativePath(path), st) && S_ISDIR(st.st_mode);
}

std::FILE* OpenFile(std::string_view path, const char* mode) {
  NativePath native(path);
  struct stat st;
  // fopen can succeed on a directory in read mode and fail only at the first read, so directories
  // are refused here. A path that does not exist passes, which lets a write mode create the file.
  if (!native.ok() || (StatPath(native, st) && S_ISDIR(st.st_mode))) return nullptr;
  if (AccessDenied(native.view())) {
    errno = EACCES;
    return nullptr;
  }
  return std::fopen(native.c_str(), mode);
}

bool ReadFileBytes(std::string_view path, std::size_t maxBytes, std::string* out) {
  if (out == nullptr) return false;
  out->clear();
  std::FILE* f = OpenFile(path, "rb");
  if (f == nullptr) return false;
  bool ok = true;
  try {
    char buffer[8192];
    std::size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
      // The result never grows beyond maxBytes, so the subtraction cannot wrap. With maxBytes
      // 10000 and a file of 12000 bytes, the first 8192 fit, but the next 3808 exceed the 1808
      // left and the whole read fails.
      ok = n <= maxBytes - out->size();
      if (ok) out->append(buffer, n);
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    ok = ok && std::ferror(f) == 0;
  } catch (...) {
    ok = false;
  }
  std::fclose(f);
  // A failed read leaves no partial content behind.
  if (!ok) out->clear();
  return ok;
}

// Returns the line at *pos and moves *pos past its newline. "a\r\nb" gives "a" with *pos at 3,
// then "b" with *pos at 4, then false; a final newline adds no empty line. The line points into
// text, which must outlive it.
bool NextTextLine(std::string_view text, std::size_t* pos, std::string_view* line) {
  if (pos == nullptr || line == nullptr || *pos >= text.size()) return false;
  std::size_t eol = text.find('\n', *pos);
  std::size_t end = eol == std::string_view::npos ? text.size() : eol;
  *line = text.substr(*pos, end - *pos);
  *pos = eol == std::string_view::npos ? text.size() : eol + 1;
  if (!line->empty() && line->back() == '\r') line->remove_suffix(1);
  return true;
}

std::string CreateTempFolder(std::string_view prefix) {
  try {
    std::string pattern = (std::filesystem::temp_directory_path() / std::string(prefix)).string() + "XXXXXX";
    // mkdtemp replaces the six X in place, so pattern holds the name of the created folder
    // afterwards.
    if (AccessDenied(pattern) || ::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
  } catch (...) {  // no usable temporary folder, or no memory
    return {};
  }
}

}  // namespace win
