/*
 * Starts native child processes with posix_spawn behind a Win32-style interface and hands back
 * handles for them. CreateProcessArgs spawns the child, records the attempt and wraps the pid in a
 * Process, whose waits and exit code both go through Reap, so one status is collected once and
 * kept. When a Process is destroyed before its child ends, the pid moves to a shared orphan list,
 * which a later CreateProcessArgs sweeps. A second shared list, under its own mutex, holds the
 * start records and a flag that makes starts fail on request.
 */
#include "win/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>

#include "handles.h"
#include "win/error.h"
#include "win/files.h"
#include "win/testing.h"

namespace {

using win::detail::KernelObject;

// Processes whose handles were closed while they ran; reaped later.
struct Orphans {
  std::mutex mutex;
  std::vector<pid_t> pids;
};
// Never freed, so a Process destroyed during static destruction can still hand over its pid.
Orphans& TheOrphans() {
  static Orphans* orphans = new Orphans;
  return *orphans;
}

void ReapOrphans() {
  Orphans& o = TheOrphans();
  std::lock_guard<std::mutex> lock(o.mutex);
  // WNOHANG keeps the sweep from blocking; 0 means the child still runs, so its pid stays listed.
  std::erase_if(o.pids, [](pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r != 0;  // ended, or no longer ours
  });
}

long long NowMicroseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000;
}

class Process : public KernelObject {
 public:
  explicit Process(pid_t pid) : pid_(pid) {}
  ~Process() override {
    if (Reap(false)) return;
    try {
      Orphans& o = TheOrphans();
      std::lock_guard<std::mutex> lock(o.mutex);
      o.pids.push_back(pid_);
    } catch (...) {
    }
  }

  DWORD Wait(DWORD milliseconds) override {
    if (milliseconds == INFINITE) {
      // The result needs no check: a blocking waitpid ends with the pid or an error, and Reap
      // marks the process ended for both.
      Reap(true);
      return WAIT_OBJECT_0;
    }
    const long long deadline = NowMicroseconds() + 1000LL * milliseconds;
    for (;;) {
      // Tested before the deadline, so a timeout of 0 still polls once.
      if (Reap(false)) return WAIT_OBJECT_0;
      long long left = deadline - NowMicroseconds();
      if (left <= 0) return WAIT_TIMEOUT;
      timespec step{0, 1000L * std::min(left, 250LL)};
      ::nanosleep(&step, nullptr);
    }
  }

  DWORD ExitCode() {
    // Reap has released mutex_ by the time it returns; the lock below would otherwise deadlock, as
    // std::mutex is not recursive.
    if (!Reap(false)) return STILL_ACTIVE;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!WIFEXITED(status_)) return static_cast<DWORD>(-1);
    // Sign-extends the 8 bits that survive exit: exit(-1) arrives as 255 and becomes 0xFFFFFFFF,
    // while 3 stays 3.
    return static_cast<DWORD>(static_cast<int>(static_cast<signed char>(WEXITSTATUS(status_))));
  }

 private:
  // True once the process has ended (its status kept).
  bool Reap(bool block) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A collected pid may be reused by the system, so it must not be waited for again.
    if (ended_) return true;
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == pid_) {
      status_ = status;
      ended_ = true;
    } else if (r < 0) {
      status_ = SIGKILL;  // reaped elsewhere: reported as a signal
      ended_ = true;
    }
    return ended_;
  }

  pid_t pid_;
  std::mutex mutex_;
  bool ended_ = false;
  int status_ = 0;
};

class Thread : public KernelObject {};

struct Starts {
  std::mutex mutex;
  std::vector<win::ProcessStart> records;
  bool fail = false;
};
Starts& TheStarts() {
  static Starts* starts = new Starts;
  return *starts;
}

DWORD ErrorOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_FILE_NOT_FOUND;
  }
}

// posix_spawn with its attributes and file actions; the error number or 0.
int Spawn(const std::vector<std::string>& args, pid_t* pid) {
  std::vector<std::string> native;
  native.reserve(args.size());
  for (const auto& a : args) native.push_back(a);
  native[0] = win::ToNativePath(args[0]);
  // Pointers are taken only after native is complete, since replacing an element could move its
  // characters.
  std::vector<char*> argv;
  for (auto& a : native) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  if (posix_spawnattr_init(&attr) != 0) return ENOMEM;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    posix_spawnattr_destroy(&attr);
    return ENOMEM;
  }
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  // Ignored signals would stay ignored across exec, so all are reset, except the two whose action
  // cannot be changed.
  sigfillset(&defaults);
  sigdelset(&defaults, SIGKILL);
  sigdelset(&defaults, SIGSTOP);
  int rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // Group 0 makes the child leader of its own process group, so terminal signals to the parent's
  // group miss it.
  if (rc == 0) rc = posix_spawnattr_setpgroup(&attr, 0);
  if (rc == 0) rc = posix_spawnattr_setsigmask(&attr, &none);
  if (rc == 0) rc = posix_spawnattr_setsigdefault(&attr, &defaults);
  // Leaves the child only descriptors 0 to 2.
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (rc == 0) rc = posix_spawn(pid, native[0].c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return rc;
}

}  // namespace

namespace win {

BOOL CreateProcessArgs(const std::vector<std::string>& args, DWORD flags, const STARTUPINFOA* startup,
                       PROCESS_INFORMATION* info) {
  try {
    if (args.empty() || args[0].empty() || info == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    ReapOrphans();
    ProcessStart record{args, flags, startup != nullptr ? startup->dwFlags : 0,
                        startup != nullptr ? startup->wShowWindow : WORD{0}, false};
    Starts& s = TheStarts();
    bool fail;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      fail = s.fail;
    }
    pid_t pid = 0;
    // A forced failure takes the ordinary error path: it is recorded as not started and reported
    // as ERROR_FILE_NOT_FOUND.
    int rc = fail ? ENOENT : Spawn(args, &pid);
    record.started = rc == 0;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      s.records.push_back(record);
    }
    if (rc != 0) {
      SetLastError(ErrorOf(rc));
      return FALSE;
    }
    HANDLE process = detail::AddObject(std::make_shared<Process>(pid));
    HANDLE thread = process != nullptr ? detail::AddObject(std::make_shared<Thread>()) : nullptr;
    if (thread == nullptr) {
      if (process != nullptr) CloseHandle(process);  // the process runs on and is reaped later
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return FALSE;
    }
    *info = PROCESS_INFORMATION{process, thread, static_cast<DWORD>(pid), static_cast<DWORD>(pid)};
    return TRUE;
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
}

std::vector<ProcessStart> ProcessStarts() {
  Starts& s = TheStarts();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.records;
}

void FailProcessStarts(bool fail) {
  Starts& s = TheStarts();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.fail = fail;
}

void ResetProcessStarts() {
  Starts& s = TheStarts();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.records.clear();
  s.fail = false;
}

}  // namespace win

BOOL GetExitCodeProcess(HANDLE process, LPDWORD code) {
  // The shared pointer keeps the object alive through ExitCode even if another thread closes the
  // handle.
  std::shared_ptr<Process> p = win::detail::FindAs<Process>(process);
  if (p == nullptr || code == nullptr) {
    SetLastError(p == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *code = p->ExitCode();
  return TRUE;
}
