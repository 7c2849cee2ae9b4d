/*
 * Writes list files of source paths and turns such a list into a text index of the sources. A
 * caller fills a DM_FLIST by open, write and close, then passes the file's path to
 * DM_TOOL::DM_Index, which splits it into lines, checks the sources, replaces the index file and
 * appends a log line. Both classes share one process-wide state behind a mutex. It holds the
 * results and allocation failures set through namespace sorvik, and the records of tools made and
 * calls completed.
 */
#include "Sorvik/dm_tool.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "Sorvik/testing.h"
#include "win/clock.h"
#include "win/files.h"
#include "win/profile.h"

namespace {

// The mutex guards every other member. An empty optional means the real operation runs; a value
// takes the place of its result.
struct State {
  std::mutex mutex;
  bool failList = false;
  bool failTool = false;
  std::optional<int> openResult;
  std::optional<int> writeResult;
  std::optional<int> indexResult;
  std::vector<sorvik::ToolRecord> tools;
  std::vector<sorvik::IndexRecord> calls;
};

// Made on first use and never deleted, so it is still there for objects destroyed during program
// exit.
State& S() {
  static State* state = new State;
  return *state;
}

// Returns a copy taken under the lock, so the caller can use it after the lock is gone. The mutex
// is not recursive: don't call this or Set while holding it.
template <class T>
T Get(T State::*member) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().*member;
}

template <class T>
void Set(T State::*member, T value) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().*member = std::move(value);
}

// Appends to `out`; after a read error the bytes read so far stay there although the result is
// false.
bool ReadWhole(const std::string& path, std::string* out) {
  std::FILE* f = win::OpenFile(path, "rb");
  if (f == nullptr) return false;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->append(buf, n);
  // fread gives 0 both at the end and on an error, and only ferror tells them apart.
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

// Device and inode identify a file however its path is spelled, which MakeIndex needs to see that
// the index would overwrite a source.
struct Source {
  dev_t dev;
  ino_t ino;
  long long size;
};

// Reads the source through to its end; false when it is not a regular file
// that reads without error.
bool Examine(const std::string& path, Source* out) {
  if (path.empty()) return false;
  int fd = ::open(win::ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  ssize_t n;
  // A read broken off by a signal is retried; n ends at 0 at the end of the file and below 0 on a
  // real error, as for a directory.
  do {
    n = ::read(fd, buf, sizeof buf);
  } while (n > 0 || (n < 0 && errno == EINTR));
  struct stat st;
  // fstat asks the open descriptor, so the identity and size belong to the file just read even if
  // the path has been renamed meanwhile.
  bool ok = n == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (ok) *out = {st.st_dev, st.st_ino, static_cast<long long>(st.st_size)};
  return ok;
}

// write may take only part of the data: if 4 of 10 bytes go out, the next call starts at offset 4
// with 6 left. A result of 0 counts as failure, so the loop cannot spin.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `data` to a temporary beside `path`, then renames it over `path`.
bool Replace(const std::string& path, const std::string& data) {
  static std::atomic<unsigned> counter{0};
  std::string native = win::ToNativePath(path);
  // Process id and counter keep writers in different processes and threads apart. The temporary
  // stays in the target's directory because rename cannot cross file systems.
  std::string temp = native + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // The data is flushed to disk before the rename, so that a crash does not leave the final name
  // on a half-written file.
  bool ok = WriteAll(fd, data) && ::fdatasync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), native.c_str()) == 0;
  // On failure only the temporary is removed; an existing file at `path` keeps its contents.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// A key that is not in the file gives an empty value, so its line still appears in the index, as
// "BOOKNAME,".
std::string RecaValue(const std::string& toolIni, const char* key) {
  return win::IniRead(toolIni, "RECA", key).value_or(std::string());
}

// Returns 0, or 2 for a kei outside 1 to 19, 3 for a source Examine refuses, 4 for an index that
// cannot be written. The checks run in that order and all come before the first write, so a
// refused call leaves an old index alone.
int MakeIndex(const std::vector<std::string>& list, const std::string& indexFile, int kei,
              const std::string& toolIni) {
  if (kei < 1 || kei > 19) return 2;
  std::vector<Source> sources(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!Examine(list[i], &sources[i])) return 3;
  }
  if (indexFile.empty() || win::DirectoryExists(indexFile)) return 4;
  struct stat st;
  // stat fails when the index does not exist yet, and then it cannot be one of the sources.
  if (::stat(win::ToNativePath(indexFile).c_str(), &st) == 0) {
    for (const Source& s : sources) {
      if (s.dev == st.st_dev && s.ino == st.st_ino) return 4;
    }
  }
  std::string out = "DMINDEX,1\r\nKEI," + std::to_string(kei) + "\r\n";
  out += "PLAN," + RecaValue(toolIni, "PLAN") + "\r\n";
  out += "BOOKYEAR," + RecaValue(toolIni, "BOOKYEAR") + "\r\n";
  out += "BOOKNAME," + RecaValue(toolIni, "BOOKNAME") + "\r\n";
  out += "COUNT," + std::to_string(list.size()) + "\r\n";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += std::to_string(i + 1) + "," + list[i] + "," + std::to_string(sources[i].size) + "\r\n";
  }
  return Replace(indexFile, out) ? 0 : 4;
}

// Logging is best effort: without a name, or when the file does not open, the line is dropped and
// the caller's result stands.
void Log(const std::string& logFile, const std::string& indexFile, std::size_t count, int result) {
  if (logFile.empty()) return;
  std::FILE* f = win::OpenFile(logFile, "ab");
  if (f == nullptr) return;
  SYSTEMTIME t;
  GetLocalTime(&t);
  std::fprintf(f, "%04u/%02u/%02u %02u:%02u:%02u DM_Index \"%s\" files=%zu result=%d\r\n", t.wYear, t.wMonth,
               t.wDay, t.wHour, t.wMinute, t.wSecond, indexFile.c_str(), count, result);
  std::fclose(f);
}

// Because this is noexcept, a null return makes the `new (std::nothrow)` expression give null
// without running the constructor.
void* Allocate(std::size_t size, bool State::*fail) noexcept {
  if (Get(fail)) return nullptr;
  return ::operator new(size, std::nothrow);
}

}  // namespace

// The list file.

DM_FLIST::DM_FLIST() = default;
DM_FLIST::~DM_FLIST() = default;

// 0 is success, above 0 failure; exceptions become 1 as well. An object whose stream is already
// open refuses a second open.
int DM_FLIST::LstWriteOpen(const CString& name, int) {
  if (std::optional<int> r = Get(&State::openResult)) return *r;
  if (m_pStream != nullptr) return 1;
  try {
    if (!name.IsEmpty()) return Open(name, modeCreate | modeWrite | typeText) ? 0 : 1;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/dmlist-XXXXXX.lst";
    // mkstemps creates a file of a unique name; the 4 is the length of ".lst", which stays behind
    // the replaced X's. The file is then reopened by name to get the stream the other methods use.
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) return 1;
    ::close(fd);
    if (Open(pattern.c_str(), modeCreate | modeWrite | typeText)) return 0;
    ::unlink(pattern.c_str());
    return 1;
  } catch (...) {
    return 1;
  }
}

int DM_FLIST::LstWrite(const CString& path) {
  if (std::optional<int> r = Get(&State::writeResult)) return *r;
  // Line breaks are refused because SplitList would not give such a path back as one entry.
  if (m_pStream == nullptr || path.View().find_first_of("\r\n") != std::string_view::npos) return -1;
  return WriteString(path) && WriteString("\n") ? 0 : -1;
}

int DM_FLIST::LstClose() {
  if (m_pStream == nullptr) return -1;
  // The stream's error state has to be read before Close, while the stream still exists.
  bool ok = Flush() != FALSE && std::ferror(m_pStream) == 0;
  Close();
  return ok ? 0 : -1;
}

// Plain new ignores the failure switch; only the nothrow form below asks for it.
void* DM_FLIST::operator new(std::size_t size) { return ::operator new(size); }
void* DM_FLIST::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, &State::failList);
}
void DM_FLIST::operator delete(void* p) noexcept { ::operator delete(p); }

// The tool.

DM_TOOL::DM_TOOL(const char* toolIni, const char* logFile, HWND owner)
    : toolIni_(toolIni != nullptr ? toolIni : ""), logFile_(logFile != nullptr ? logFile : ""), owner_(owner) {
  // A failure to store the record is swallowed, so it never prevents the tool from being made.
  try {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().tools.push_back({toolIni_, logFile_, owner_});
  } catch (...) {
  }
}

DM_TOOL::~DM_TOOL() = default;

// Returns 1 for an unreadable list, otherwise MakeIndex's result, and 4 if anything throws. The
// list is read even when a result has been set, so the log and the record still show its lines.
// `mode` is recorded and has no effect on the index.
int DM_TOOL::DM_Index(const char* listFile, const char* indexFile, int kei, int mode) {
  try {
    std::string list = listFile != nullptr ? listFile : "";
    std::string index = indexFile != nullptr ? indexFile : "";
    std::string bytes;
    bool readable = ReadWhole(list, &bytes);
    std::vector<std::string> lines = readable ? sorvik::SplitList(bytes) : std::vector<std::string>();
    int result;
    if (std::optional<int> given = Get(&State::indexResult)) {
      result = *given;
    } else {
      result = readable ? MakeIndex(lines, index, kei, toolIni_) : 1;
    }
    Log(logFile_, index, lines.size(), result);
    std::lock_guard<std::mutex> lock(S().mutex);
    S().calls.push_back({list, index, kei, mode, std::move(lines), result});
    return result;
  } catch (...) {
    return 4;
  }
}

void* DM_TOOL::operator new(std::size_t size) { return ::operator new(size); }
void* DM_TOOL::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, &State::failTool);
}
void DM_TOOL::operator delete(void* p) noexcept { ::operator delete(p); }

namespace sorvik {

void FailListObjects(bool fail) { Set(&State::failList, fail); }
void FailToolObjects(bool fail) { Set(&State::failTool, fail); }
void SetLstWriteOpenResult(std::optional<int> result) { Set(&State::openResult, result); }
void SetLstWriteResult(std::optional<int> result) { Set(&State::writeResult, result); }
void SetIndexResult(std::optional<int> result) { Set(&State::indexResult, result); }
std::vector<ToolRecord> ToolRecords() { return Get(&State::tools); }
std::vector<IndexRecord> IndexRecords() { return Get(&State::calls); }

// Clears everything under one lock, so no other thread sees a half-reset state; calling Set here
// would lock the same mutex twice.
void Reset() {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().failList = S().failTool = false;
  S().openResult = S().writeResult = S().indexResult = std::nullopt;
  S().tools.clear();
  S().calls.clear();
}

std::vector<std::string> SplitList(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // The CR is dropped only from a line that ended at LF: a last line "c\r" without LF keeps it.
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (end != std::string_view::npos || !line.empty()) lines.emplace_back(line);
    // Must come before the remove_prefix: npos + 1 wraps to 0, nothing would be removed and the
    // loop would not end.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace sorvik
