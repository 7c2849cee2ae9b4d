#include "win/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "win/cp932.h"
#include "win/error.h"
#include "win/files.h"

namespace win {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Blanks are all below 0x40, so they are never the trail byte of a character.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) { return cp932::CompareNoCase(a, b) == 0; }

// The file's lines without their ends. A line ends at LF; a CR before it, and
// a CR at the very end of the file, belong to the line end.
std::vector<std::string> SplitLines(std::string_view data) {
  std::vector<std::string> lines;
  while (!data.empty()) {
    std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return lines;
}

// "[name]": the name between '[' and the last ']'.
bool ParseSection(std::string_view line, std::string_view* name) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return false;
  std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) return false;
  *name = TrimBlanks(line.substr(1, close - 1));
  return true;
}

// "key=value". Comments and section lines are not entries; '=' cannot be the
// trail byte of a character (it is below 0x40).
bool ParseEntry(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = TrimBlanks(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = TrimBlanks(t.substr(0, eq));
  *value = TrimBlanks(t.substr(eq + 1));
  return true;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool ValidSection(std::string_view section) { return !HasLineBreak(section) && section.find(']') == std::string_view::npos; }

bool ValidKey(std::string_view key) {
  if (HasLineBreak(key) || key.find('=') != std::string_view::npos) return false;
  return key.empty() || (key.front() != '[' && key.front() != ';');
}

// The lines of one file and where its sections are.
class IniDocument {
 public:
  explicit IniDocument(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::vector<std::string>& lines() { return lines_; }

  // Index of the header of the first section named `name`, or npos.
  std::size_t FindSection(std::string_view name) const {
    std::string_view found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (ParseSection(lines_[i], &found) && SameName(found, name)) return i;
    }
    return npos;
  }

  // One past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const {
    std::string_view name;
    std::size_t i = header + 1;
    while (i < lines_.size() && !ParseSection(lines_[i], &name)) ++i;
    return i;
  }

  // Index of the first entry `key` of the section at `header`, or npos.
  std::size_t FindKey(std::size_t header, std::string_view key) const {
    std::size_t end = SectionEnd(header);
    std::string_view k, v;
    for (std::size_t i = header + 1; i < end; ++i) {
      if (ParseEntry(lines_[i], &k, &v) && SameName(k, key)) return i;
    }
    return npos;
  }

  // Where a new entry of the section at `header` goes: after its last entry,
  // else right after the header, so comments and blank lines before the next
  // section stay with it.
  std::size_t InsertPoint(std::size_t header) const {
    std::size_t end = SectionEnd(header);
    std::size_t at = header + 1;
    std::string_view k, v;
    for (std::size_t i = header + 1; i < end; ++i) {
      if (ParseEntry(lines_[i], &k, &v)) at = i + 1;
    }
    return at;
  }

  std::string Serialize() const {
    std::string out;
    for (const auto& line : lines_) {
      out += line;
      out += "\r\n";
    }
    return out;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::vector<std::string> lines_;
};

enum class Load { kOk, kMissing, kFailed };

// Reads the whole file. A path that names a folder, or a file that cannot be
// read, fails; a path where nothing is counts as missing.
Load ReadWhole(std::string_view file, std::string* data) {
  data->clear();
  if (file.empty()) return Load::kFailed;
  std::string native = ToNativePath(file);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return errno == ENOENT ? Load::kMissing : Load::kFailed;
  if (!S_ISREG(st.st_mode)) return Load::kFailed;
  std::FILE* f = std::fopen(native.c_str(), "rb");
  if (f == nullptr) return Load::kFailed;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data->append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok ? Load::kOk : Load::kFailed;
}

IniDocument LoadForRead(std::string_view file) {
  std::string data;
  if (ReadWhole(file, &data) != Load::kOk) return IniDocument({});
  return IniDocument(SplitLines(data));
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `data` to a temporary beside `native` and renames it over the file.
bool ReplaceFile(const std::string& native, const std::string& data) {
  static std::atomic<unsigned> counter{0};
  struct stat st;
  bool existed = ::stat(native.c_str(), &st) == 0;
  std::string temp = native + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data);
  if (ok && existed) ok = ::fchmod(fd, st.st_mode & 07777) == 0;
  if (ok) ok = ::fdatasync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), native.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Loads the file for a change, lets `change` edit its lines, and writes it
// back when anything changed. `change` returns false to refuse.
template <class Change>
bool Modify(std::string_view file, Change change) {
  std::string data;
  if (ReadWhole(file, &data) == Load::kFailed) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  IniDocument doc(SplitLines(data));
  if (!change(doc)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::string out = doc.Serialize();
  if (out == data) return true;
  if (!ReplaceFile(ToNativePath(file), out)) {
    SetLastError(ERROR_WRITE_FAULT);
    return false;
  }
  return true;
}

// Allocation failure becomes the interface's failure result.
template <class R, class F>
R Guarded(R failure, F body) {
  try {
    return body();
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return failure;
  }
}

void AddUnique(std::vector<std::string>& names, std::string_view name) {
  for (const auto& n : names) {
    if (SameName(n, name)) return;
  }
  names.emplace_back(name);
}

}  // namespace

std::optional<std::string> IniRead(std::string_view file, std::string_view section, std::string_view key) {
  return Guarded<std::optional<std::string>>(std::nullopt, [&]() -> std::optional<std::string> {
    IniDocument doc = LoadForRead(file);
    std::size_t header = doc.FindSection(TrimBlanks(section));
    if (header == IniDocument::npos) return std::nullopt;
    std::size_t at = doc.FindKey(header, TrimBlanks(key));
    if (at == IniDocument::npos) return std::nullopt;
    std::string_view k, v;
    ParseEntry(doc.lines()[at], &k, &v);
    return std::string(Unquote(v));
  });
}

std::vector<std::pair<std::string, std::string>> IniReadSection(std::string_view file, std::string_view section) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  return Guarded<Entries>({}, [&] {
    IniDocument doc = LoadForRead(file);
    Entries entries;
    std::size_t header = doc.FindSection(TrimBlanks(section));
    if (header == IniDocument::npos) return entries;
    std::size_t end = doc.SectionEnd(header);
    std::string_view k, v;
    for (std::size_t i = header + 1; i < end; ++i) {
      if (ParseEntry(doc.lines()[i], &k, &v)) entries.emplace_back(k, Unquote(v));
    }
    return entries;
  });
}

std::vector<std::string> IniSectionNames(std::string_view file) {
  return Guarded<std::vector<std::string>>({}, [&] {
    IniDocument doc = LoadForRead(file);
    std::vector<std::string> names;
    std::string_view name;
    for (const auto& line : doc.lines()) {
      if (ParseSection(line, &name)) AddUnique(names, name);
    }
    return names;
  });
}

std::vector<std::string> IniKeyNames(std::string_view file, std::string_view section) {
  return Guarded<std::vector<std::string>>({}, [&] {
    IniDocument doc = LoadForRead(file);
    std::vector<std::string> names;
    std::size_t header = doc.FindSection(TrimBlanks(section));
    if (header == IniDocument::npos) return names;
    std::size_t end = doc.SectionEnd(header);
    std::string_view k, v;
    for (std::size_t i = header + 1; i < end; ++i) {
      if (ParseEntry(doc.lines()[i], &k, &v)) AddUnique(names, k);
    }
    return names;
  });
}

bool IniWrite(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!ValidSection(section) || !ValidKey(key) || HasLineBreak(value)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return Guarded(false, [&] {
    return Modify(file, [&](IniDocument& doc) {
      auto& lines = doc.lines();
      std::string entry = std::string(key) + "=" + std::string(value);
      std::size_t header = doc.FindSection(section);
      if (header == IniDocument::npos) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
        return true;
      }
      std::size_t at = doc.FindKey(header, key);
      if (at != IniDocument::npos) {
        // Keeps the key as the file spells it.
        std::string_view k, v;
        ParseEntry(lines[at], &k, &v);
        lines[at] = std::string(k) + "=" + std::string(value);
      } else {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(doc.InsertPoint(header)), entry);
      }
      return true;
    });
  });
}

bool IniDeleteKey(std::string_view file, std::string_view section, std::string_view key) {
  return Guarded(false, [&] {
    return Modify(file, [&](IniDocument& doc) {
      std::size_t header = doc.FindSection(TrimBlanks(section));
      if (header == IniDocument::npos) return true;
      std::size_t at = doc.FindKey(header, TrimBlanks(key));
      if (at != IniDocument::npos) doc.lines().erase(doc.lines().begin() + static_cast<std::ptrdiff_t>(at));
      return true;
    });
  });
}

bool IniDeleteSection(std::string_view file, std::string_view section) {
  return Guarded(false, [&] {
    return Modify(file, [&](IniDocument& doc) {
      std::size_t header = doc.FindSection(TrimBlanks(section));
      if (header == IniDocument::npos) return true;
      auto& lines = doc.lines();
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                  lines.begin() + static_cast<std::ptrdiff_t>(doc.SectionEnd(header)));
      return true;
    });
  });
}

}  // namespace win

namespace {

// Copies one text as the value form of GetPrivateProfileStringA does.
DWORD CopyValue(std::string_view text, LPSTR buffer, DWORD size) {
  if (size == 0) return 0;
  std::size_t n = cp932::CutLength(text, size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  if (n < text.size()) {
    buffer[size - 1] = '\0';  // a dropped double-byte character leaves one more byte
    return size - 1;
  }
  return static_cast<DWORD>(n);
}

// Copies a list of names, each NUL-terminated, with a final NUL.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
  if (size == 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t used = 0;
  for (const auto& name : names) {
    if (used + name.size() + 2 > size) {  // the name, its NUL and the final NUL
      if (used + 2 <= size) {
        std::size_t n = cp932::CutLength(name, size - 2 - used);
        std::memcpy(buffer + used, name.data(), n);
        std::memset(buffer + used + n, 0, size - used - n);
      } else {
        buffer[used] = '\0';  // only the final NUL fits after the last whole name
      }
      return size - 2;
    }
    std::memcpy(buffer + used, name.data(), name.size());
    used += name.size();
    buffer[used++] = '\0';
  }
  buffer[used] = '\0';
  if (used == 0) buffer[1] = '\0';
  return static_cast<DWORD>(used);
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR file) {
  if (buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string_view path = file != nullptr ? file : "";  // no file reads as a missing one
  if (section == nullptr) return CopyList(win::IniSectionNames(path), buffer, size);
  if (key == nullptr) return CopyList(win::IniKeyNames(path, section), buffer, size);
  std::optional<std::string> value = win::IniRead(path, section, key);
  if (value) return CopyValue(*value, buffer, size);
  SetLastError(ERROR_FILE_NOT_FOUND);
  std::string_view fallback = defaultValue != nullptr ? defaultValue : "";
  while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
  return CopyValue(fallback, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
  if (section == nullptr || key == nullptr || file == nullptr) return static_cast<UINT>(defaultValue);
  std::optional<std::string> value = win::IniRead(file, section, key);
  if (!value || value->empty()) return static_cast<UINT>(defaultValue);
  std::string_view s = *value;
  bool negative = false;
  if (s.front() == '-' || s.front() == '+') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  UINT result = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    result = result * 10u + static_cast<UINT>(c - '0');
  }
  return negative ? 0u - result : result;
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  if (section == nullptr || file == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (key == nullptr) return win::IniDeleteSection(file, section) ? TRUE : FALSE;
  if (value == nullptr) return win::IniDeleteKey(file, section, key) ? TRUE : FALSE;
  return win::IniWrite(file, section, key, value) ? TRUE : FALSE;
}
