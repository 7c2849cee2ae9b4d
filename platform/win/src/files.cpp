#include "win/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "win/cp932.h"

namespace win {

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
  return FileExists(path) && ::access(ToNativePath(path).c_str(), R_OK) == 0;
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

std::FILE* OpenFile(std::string_view path, const char* mode) {
  if (path.empty() || DirectoryExists(path)) return nullptr;
  return std::fopen(ToNativePath(path).c_str(), mode);
}

}  // namespace win
