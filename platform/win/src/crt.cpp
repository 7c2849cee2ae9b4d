/*
 * Provides C runtime path calls on top of POSIX: an access check and the splitting and joining of
 * paths. Both slashes count as separators, except a backslash byte that is the second half of a
 * CP932 character. Results go to caller buffers that must have the matching _MAX_ size, and longer
 * parts are cut.
 */
#include "win/crt.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "win/cp932.h"
#include "win/files.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Copies `part` into a buffer of `size` bytes, cut at a character boundary.
void Put(char* out, std::size_t size, std::string_view part) {
  if (out == nullptr) return;
  // One byte is held back for the terminator, so size must be at least 1.
  std::size_t n = cp932::CutLength(part, size - 1);
  if (n > 0) std::memcpy(out, part.data(), n);
  out[n] = '\0';
}

}  // namespace

int _access(const char* path, int mode) {
  // Only the bits 2 (write) and 4 (read) are accepted: 6 asks for both, 0 for existence alone, and
  // 1 fails with EINVAL.
  if (path == nullptr || (mode & ~6) != 0) {
    errno = EINVAL;
    return -1;
  }
  if (*path == '\0') {
    errno = ENOENT;
    return -1;
  }
  int how = F_OK;
  if ((mode & 2) != 0) how |= W_OK;
  if ((mode & 4) != 0) how |= R_OK;
  try {
    return ::access(win::ToNativePath(path).c_str(), how) == 0 ? 0 : -1;
  } catch (...) {
    errno = ENOMEM;
    return -1;
  }
}

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  std::string_view rest = path != nullptr ? path : "";
  std::string_view drivepart;
  if (rest.size() >= 2 && rest[1] == ':') {
    drivepart = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  // The folder part ends with the last separator and the extension starts at the last dot after
  // it. C:\a.b\c.txt splits into C:, \a.b\, c and .txt.
  std::size_t nameStart = 0;
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(rest[i]))) {
      ++i;
    } else if (IsSeparator(rest[i])) {
      nameStart = i + 1;
      // A dot seen so far was in a folder name and must not start the extension.
      dot = std::string_view::npos;
    } else if (rest[i] == '.') {
      dot = i;
    }
  }
  std::string_view name = rest.substr(nameStart);
  std::size_t stem = dot == std::string_view::npos ? name.size() : dot - nameStart;
  Put(drive, _MAX_DRIVE, drivepart);
  Put(dir, _MAX_DIR, rest.substr(0, nameStart));
  Put(fname, _MAX_FNAME, name.substr(0, stem));
  Put(ext, _MAX_EXT, name.substr(stem));
}

void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext) {
  if (path == nullptr) return;
  *path = '\0';
  // If memory runs out while joining, path keeps the empty string written above.
  try {
    std::string out;
  if (drive != nullptr && *drive != '\0') {
    out += drive[0];
    out += ':';
  }
  if (dir != nullptr && *dir != '\0') {
    std::string_view d = dir;
    out += d;
    // A final backslash byte may be half of a character, and then the separator is still missing.
    if (!IsSeparator(d.back()) || cp932::IsTrailByteAt(d, d.size() - 1)) out += '\\';
  }
  if (fname != nullptr) out += fname;
  if (ext != nullptr && *ext != '\0') {
    if (*ext != '.') out += '.';
    out += ext;
  }
    Put(path, _MAX_PATH, out);
  } catch (...) {
  }
}
