#include "win/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "files_access.h"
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

// The key under which a name is found: ASCII letters folded, trail bytes left
// alone, so that two names share a key exactly when they compare equal
// without case (cp932::CompareNoCase).
std::string Folded(std::string_view name) { return cp932::ToUpper(name); }

// The file's lines without their ends. A line ends at LF; a CR before it, and
// a CR at the very end of the file, belong to the line end.
std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  while (!data.empty()) {
    std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return lines;
}

// "[name]": the name between '[' and the last ']' that is a character of its
// own (a trail byte 0x5D, as in ゾ, is not).
bool ParseSection(std::string_view line, std::string_view* name) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return false;
  std::size_t close = std::string_view::npos;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(line[i]))) {
      ++i;
    } else if (line[i] == ']') {
      close = i;
    }
  }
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

bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// Checked by character: a ']' byte that is the trail byte of a character is
// part of the name; a name may not end in a lead byte, which would take the
// closing ']' as its trail byte.
bool ValidSection(std::string_view section) {
  if (HasLineBreakOrNul(section)) return false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(section[i]))) {
      if (++i == section.size()) return false;
    } else if (section[i] == ']') {
      return false;
    }
  }
  return true;
}

bool ValidKey(std::string_view key) {
  if (HasLineBreakOrNul(key) || key.find('=') != std::string_view::npos) return false;
  return key.empty() || (key.front() != '[' && key.front() != ';');
}

constexpr std::size_t npos = static_cast<std::size_t>(-1);

// One file's bytes, its lines and, built in one pass, where the sections and
// the keys of each are. Only the first section of a name is ever read or
// written, and in it only the first entry of a key, so only those are kept.
class IniIndex {
 public:
  explicit IniIndex(std::string data) : data_(std::move(data)), lines_(SplitLines(data_)) {
    std::size_t open = npos;  // the section whose lines these are, npos before the first or in a repeated one
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::string_view name, key, value;
      if (ParseSection(lines_[i], &name)) {
        if (open != npos) sections_[open].end = i;
        open = npos;
        auto [at, fresh] = byName_.emplace(Folded(name), sections_.size());
        if (fresh) {
          sections_.push_back(Section{i, lines_.size(), i + 1, {}, {}});
          sectionNames_.push_back(name);
          open = at->second;
        }
      } else if (open != npos && ParseEntry(lines_[i], &key, &value)) {
        Section& s = sections_[open];
        s.insertAt = i + 1;
        if (s.keys.emplace(Folded(key), i).second) s.keyNames.push_back(key);
      }
    }
  }
  IniIndex(const IniIndex&) = delete;
  IniIndex& operator=(const IniIndex&) = delete;

  const std::string& data() const { return data_; }
  const std::vector<std::string_view>& lines() const { return lines_; }
  const std::vector<std::string_view>& SectionNames() const { return sectionNames_; }

  // The first section named `name`, or npos.
  std::size_t FindSection(std::string_view name) const {
    auto it = byName_.find(Folded(name));
    return it == byName_.end() ? npos : it->second;
  }
  std::size_t Header(std::size_t section) const { return sections_[section].header; }
  // One past the last line of the section.
  std::size_t End(std::size_t section) const { return sections_[section].end; }
  // Where a new entry goes: after the section's last entry, else right after
  // its header, so comments and blank lines before the next section stay
  // with it.
  std::size_t InsertPoint(std::size_t section) const { return sections_[section].insertAt; }
  const std::vector<std::string_view>& KeyNames(std::size_t section) const { return sections_[section].keyNames; }

  // The line of the first entry `key` of the section, or npos.
  std::size_t FindKey(std::size_t section, std::string_view key) const {
    const auto& keys = sections_[section].keys;
    auto it = keys.find(Folded(key));
    return it == keys.end() ? npos : it->second;
  }

  // The value of `key` in `section`, or nullopt.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const {
    std::size_t s = FindSection(section);
    if (s == npos) return std::nullopt;
    std::size_t at = FindKey(s, key);
    if (at == npos) return std::nullopt;
    std::string_view k, v;
    ParseEntry(lines_[at], &k, &v);
    return std::string(Unquote(v));
  }

 private:
  struct Section {
    std::size_t header;
    std::size_t end;
    std::size_t insertAt;
    std::unordered_map<std::string, std::size_t> keys;
    std::vector<std::string_view> keyNames;  // first spelling, file order
  };

  std::string data_;  // the lines and names below are views into it
  std::vector<std::string_view> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> byName_;
  std::vector<std::string_view> sectionNames_;
};

// The change a write makes: lines [from, to) replaced by `with`.
struct Edit {
  std::size_t from = 0;
  std::size_t to = 0;
  std::vector<std::string> with;
  bool any = false;
};

std::string Serialize(const IniIndex& doc, const Edit& edit) {
  std::string out;
  out.reserve(doc.data().size() + 64);
  auto put = [&out](std::string_view line) {
    out += line;
    out += "\r\n";
  };
  const auto& lines = doc.lines();
  for (std::size_t i = 0; i < edit.from; ++i) put(lines[i]);
  for (const auto& line : edit.with) put(line);
  for (std::size_t i = edit.to; i < lines.size(); ++i) put(lines[i]);
  return out;
}

enum class Load { kOk, kMissing, kFailed };

// What the file was when it was read: a read of the same path that finds the
// same identity may reuse what was built from it.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  timespec mtime{};
  timespec ctime{};
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool operator==(const Identity& a, const Identity& b) {
  return a.dev == b.dev && a.ino == b.ino && a.size == b.size && a.mtime == b.mtime && a.ctime == b.ctime;
}

Identity IdentityOf(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

// Reads the whole file. A path that names a folder, or a file that cannot be
// read, fails; a path where nothing is counts as missing.
Load ReadWhole(const std::string& native, std::string* data, Identity* identity) {
  data->clear();
  if (native.empty()) return Load::kFailed;
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return errno == ENOENT ? Load::kMissing : Load::kFailed;
  if (!S_ISREG(st.st_mode)) return Load::kFailed;
  std::FILE* f = OpenFile(native, "rb");
  if (f == nullptr) return Load::kFailed;
  bool ok = ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    *identity = IdentityOf(st);
    data->reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data->append(buf, n);
    ok = !std::ferror(f);
  }
  std::fclose(f);
  return ok ? Load::kOk : Load::kFailed;
}

// The last file read, so that reading it key after key costs one parse. The
// identity alone is trusted only once the file's times are well before the
// read: timestamps are coarse, and a file rewritten in place within one tick
// keeps them. Until then its bytes are compared.
class ReadCache {
 public:
  std::shared_ptr<const IniIndex> Load(const std::string& native) {
    struct stat st;
    if (native.empty() || AccessDenied(native) || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      return Empty();
    }
    timespec before{};
    ::clock_gettime(CLOCK_REALTIME, &before);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (index_ != nullptr && path_ == native && identity_ == IdentityOf(st) && Settled(identity_, readAt_)) {
        return index_;
      }
    }
    std::string data;
    Identity identity;
    if (ReadWhole(native, &data, &identity) != Load::kOk) return Empty();
    std::lock_guard<std::mutex> lock(mutex_);
    if (index_ != nullptr && path_ == native && identity_ == identity && index_->data() == data) {
      readAt_ = before;
      return index_;
    }
    auto index = std::make_shared<const IniIndex>(std::move(data));
    path_ = native;
    identity_ = identity;
    readAt_ = before;
    index_ = index;
    return index;
  }

 private:
  static constexpr time_t kTick = 2;  // seconds: coarser than any file time

  static bool Settled(const Identity& id, const timespec& readAt) {
    return id.mtime.tv_sec + kTick < readAt.tv_sec && id.ctime.tv_sec + kTick < readAt.tv_sec;
  }

  static std::shared_ptr<const IniIndex> Empty() {
    static const auto* empty = new std::shared_ptr<const IniIndex>(std::make_shared<const IniIndex>(std::string()));
    return *empty;
  }

  std::mutex mutex_;
  std::string path_;
  Identity identity_;
  timespec readAt_{};
  std::shared_ptr<const IniIndex> index_;
};

ReadCache& Cache() {
  static ReadCache* cache = new ReadCache;  // kept until exit: profiles may be read from destructors
  return *cache;
}

std::shared_ptr<const IniIndex> LoadForRead(std::string_view file) { return Cache().Load(ToNativePath(file)); }

// The file a write goes to: `native` with every symbolic link at its end
// followed (a link whose target does not exist yet gives that target).
std::string ResolveLinks(std::string native) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return native;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(native.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return native;
    target.resize(static_cast<std::size_t>(n));
    if (target.empty() || target.front() != '/') {
      std::size_t slash = native.rfind('/');
      target = (slash == std::string::npos ? std::string() : native.substr(0, slash + 1)) + target;
    }
    native = std::move(target);
  }
  return native;  // a loop of links: the write fails on it
}

DWORD ErrorOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return ERROR_ACCESS_DENIED;
    case ENOENT:
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_WRITE_FAULT;
  }
}

// An exclusive lock on "<file>.lock" beside the file, held by one writer at a
// time across threads and processes, from the read through the rename. The
// lock file goes away with its holder; a waiter that then finds the name
// gone or taken by another file starts again on the new one.
class WriteLock {
 public:
  explicit WriteLock(const std::string& target) : path_(target + ".lock") {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
      if (fd_ < 0) {
        error_ = errno;
        return;
      }
      int locked;
      while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
      }
      struct stat held, named;
      if (locked == 0 && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        return;
      }
      error_ = locked != 0 ? errno : 0;
      ::close(fd_);
      fd_ = -1;
      if (locked != 0) return;
    }
  }
  ~WriteLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());  // before the unlock: nobody can hold the name's file after it
    ::close(fd_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  bool held() const { return fd_ >= 0; }
  int error() const { return error_; }

 private:
  std::string path_;
  int fd_ = -1;
  int error_ = EAGAIN;
};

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

// A file with no write permission for anyone carries the read-only
// attribute; Windows refuses to write it, whoever asks.
bool ReadOnly(const std::string& native) {
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || ::access(native.c_str(), W_OK) != 0;
}

// Loads the file under its write lock, lets `change` say how its lines
// change, and writes it back when anything changed.
template <class Change>
bool Modify(std::string_view file, Change change) {
  if (file.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  const std::string target = ResolveLinks(ToNativePath(file));
  if (AccessDenied(target)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  WriteLock lock(target);
  if (!lock.held()) {
    SetLastError(ErrorOf(lock.error()));
    return false;
  }
  std::string data;
  Identity identity;
  Load load = ReadWhole(target, &data, &identity);
  if (load == Load::kFailed || (load == Load::kOk && ReadOnly(target))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  const IniIndex doc(std::move(data));
  Edit edit;
  change(doc, edit);
  if (!edit.any) return true;
  std::string out = Serialize(doc, edit);
  if (out == doc.data()) return true;
  if (!ReplaceFile(target, out)) {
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

std::vector<std::string> Copies(const std::vector<std::string_view>& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

std::optional<std::string> IniRead(std::string_view file, std::string_view section, std::string_view key) {
  return Guarded<std::optional<std::string>>(std::nullopt, [&] {
    return LoadForRead(file)->Value(TrimBlanks(section), TrimBlanks(key));
  });
}

std::vector<std::pair<std::string, std::string>> IniReadSection(std::string_view file, std::string_view section) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  return Guarded<Entries>({}, [&] {
    auto doc = LoadForRead(file);
    Entries entries;
    std::size_t s = doc->FindSection(TrimBlanks(section));
    if (s == npos) return entries;
    std::string_view k, v;
    for (std::size_t i = doc->Header(s) + 1; i < doc->End(s); ++i) {
      if (ParseEntry(doc->lines()[i], &k, &v)) entries.emplace_back(k, Unquote(v));
    }
    return entries;
  });
}

std::vector<std::string> IniSectionNames(std::string_view file) {
  return Guarded<std::vector<std::string>>({}, [&] { return Copies(LoadForRead(file)->SectionNames()); });
}

std::vector<std::string> IniKeyNames(std::string_view file, std::string_view section) {
  return Guarded<std::vector<std::string>>({}, [&] {
    auto doc = LoadForRead(file);
    std::size_t s = doc->FindSection(TrimBlanks(section));
    return s == npos ? std::vector<std::string>() : Copies(doc->KeyNames(s));
  });
}

bool IniWrite(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!ValidSection(section) || !ValidKey(key) || HasLineBreakOrNul(value)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return Guarded(false, [&] {
    return Modify(file, [&](const IniIndex& doc, Edit& edit) {
      std::string entry = std::string(key) + "=" + std::string(value);
      std::size_t s = doc.FindSection(section);
      edit.any = true;
      if (s == npos) {
        edit.from = edit.to = doc.lines().size();
        edit.with = {"[" + std::string(section) + "]", std::move(entry)};
        return;
      }
      std::size_t at = doc.FindKey(s, key);
      if (at != npos) {
        // Keeps the key as the file spells it.
        std::string_view k, v;
        ParseEntry(doc.lines()[at], &k, &v);
        edit.from = at;
        edit.to = at + 1;
        edit.with = {std::string(k) + "=" + std::string(value)};
      } else {
        edit.from = edit.to = doc.InsertPoint(s);
        edit.with = {std::move(entry)};
      }
    });
  });
}

bool IniDeleteKey(std::string_view file, std::string_view section, std::string_view key) {
  if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return Guarded(false, [&] {
    return Modify(file, [&](const IniIndex& doc, Edit& edit) {
      std::size_t s = doc.FindSection(TrimBlanks(section));
      std::size_t at = s == npos ? npos : doc.FindKey(s, TrimBlanks(key));
      if (at == npos) return;
      edit = Edit{at, at + 1, {}, true};
    });
  });
}

bool IniDeleteSection(std::string_view file, std::string_view section) {
  if (HasLineBreakOrNul(section)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return Guarded(false, [&] {
    return Modify(file, [&](const IniIndex& doc, Edit& edit) {
      std::size_t s = doc.FindSection(TrimBlanks(section));
      if (s == npos) return;
      edit = Edit{doc.Header(s), doc.End(s), {}, true};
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
