/*
 * Implements named mutexes as exclusive locks on files, so that processes can tell whether a name
 * is already taken. CreateMutexA tries the lock without waiting. The winner's object keeps the
 * file open, and the name is free again once that object is destroyed; a later caller gets a
 * handle without a lock and ERROR_ALREADY_EXISTS. The lock file stays in its folder.
 */
#include "win/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "handles.h"
#include "win/error.h"
#include "win/testing.h"

namespace {

// The environment variable that carries a lock folder given by a test to
// every process started from then on.
constexpr char kLockFolderVariable[] = "SUITE_LOCK_FOLDER";

std::atomic<bool> g_failCreation{false};

class Mutex : public win::detail::KernelObject {
 public:
  explicit Mutex(int fd) : fd_(fd) {}
  ~Mutex() override {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
  }

 private:
  int fd_;
};

// The folder of the lock files; empty when it cannot be used.
std::string LockFolder() {
  const char* given = std::getenv(kLockFolderVariable);
  if (given != nullptr && *given != '\0') return given;
  std::string folder = "/tmp/suite-locks-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  struct stat st;
  // Names in /tmp can be created by any user, so an existing entry counts only if it is a folder
  // owned by this user. lstat makes a symbolic link fail the test.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return std::string();
  return folder;
}

bool ValidName(std::string_view name) {
  // A separator in the name would place the lock file in another folder.
  return !name.empty() && name.size() < MAX_PATH && name.find_first_of("\\/") == std::string_view::npos;
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return nullptr;
}

}  // namespace

namespace win {

void SetLockFolder(std::string_view folder) {
  if (folder.empty()) {
    ::unsetenv(kLockFolderVariable);
  } else {
    ::setenv(kLockFolderVariable, std::string(folder).c_str(), 1);
  }
}

void FailMutexCreation(bool fail) { g_failCreation = fail; }

}  // namespace win

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL, LPCSTR name) {
  try {
    if (g_failCreation) return Fail(ERROR_ACCESS_DENIED);
    if (name == nullptr) {
      HANDLE h = win::detail::AddObject(std::make_shared<Mutex>(-1));
      // Callers tell a new mutex from an existing one by the last error, so success must be set
      // too.
      if (h != nullptr) SetLastError(ERROR_SUCCESS);
      return h;
    }
    if (!ValidName(name)) return Fail(ERROR_INVALID_PARAMETER);
    std::string folder = LockFolder();
    struct stat st;
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Fail(ERROR_PATH_NOT_FOUND);
    std::string file = folder + "/" + name + ".lock";
    // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
    // lock beyond the life of this object.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
    int rc;
    do {
      // The lock belongs to this one open of the file, so a second create of the same name within
      // the process is also turned away.
      rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    bool held = rc == 0;
    if (!held) {
      // Saved first because close may change errno.
      int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK) return Fail(ERROR_ACCESS_DENIED);
      // -1 marks a handle that does not hold the name; closing it releases nothing.
      fd = -1;
    }
    auto mutex = std::make_shared<Mutex>(fd);  // owns fd from here
    HANDLE h = win::detail::AddObject(std::move(mutex));
    // When the handle could not be added, AddObject has already set the error, and it is kept.
    if (h != nullptr) SetLastError(held ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return h;
  } catch (...) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY);
  }
}
