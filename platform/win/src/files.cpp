#include "win/files.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

void DenyAccess(std::string_view path) {
  std::string native = ToNativePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  Denied& d = TheDenied();
  std::lock_guard<std::mutex> lock(d.mutex);
  d.path = std::move(native);
}

bool AccessDenied(const std::string& native) {
  Denied& d = TheDenied();
  std::lock_guard<std::mutex> lock(d.mutex);
  if (d.path.empty() || native.compare(0, d.path.size(), d.path) != 0) return false;
  return native.size() == d.path.size() || native[d.path.size()] == '/' || d.path == "/";
}

std::string ToNativePath(std::string_view path) {
  std::string out(path);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (cp932::IsLeadByte(c)) {
      ++i;  // its trail byte may be 0x5C and stays as it is
    } else if (c == '\\') {
      out[i] = '/';
    }
  }
  return out;
}

namespace {
bool StatPath(std::string_view path, struct stat& st) {
  if (path.empty()) return false;
  return ::stat(ToNativePath(path).c_str(), &st) == 0;
}
}  // namespace

bool FileExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool FileReadable(std::string_view path) {
  if (!FileExists(path)) return false;
  std::string native = ToNativePath(path);
  return !AccessDenied(native) && ::access(native.c_str(), R_OK) == 0;
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

std::FILE* OpenFile(std::string_view path, const char* mode) {
  if (path.empty() || DirectoryExists(path)) return nullptr;
  std::string native = ToNativePath(path);
  if (AccessDenied(native)) {
    errno = EACCES;
    return nullptr;
  }
  return std::fopen(native.c_str(), mode);
}

std::string CreateTempFolder(std::string_view prefix) {
  try {
    std::string pattern = (std::filesystem::temp_directory_path() / std::string(prefix)).string() + "XXXXXX";
    if (AccessDenied(pattern) || ::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
  } catch (...) {  // no usable temporary folder, or no memory
    return {};
  }
}

}  // namespace win
