// A program the process and mutex tests start:
//   win_child exit <n>          exits with n
//   win_child signal            ends by a signal
//   win_child sleep <ms>        sleeps, then exits 0
//   win_child args <file>       writes its arguments to <file>, one a line
//   win_child fds <file>        writes its open descriptors, then "group" when
//                               it leads a process group of its own
//   win_child mutex <name>      exits 0 when it holds the mutex, 1 when it is
//                               held elsewhere, 2 when none was made
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "win/error.h"
#include "win/mutex.h"

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  const char* what = argv[1];
  if (std::strcmp(what, "exit") == 0 && argc > 2) return std::atoi(argv[2]);
  if (std::strcmp(what, "signal") == 0) {
    ::kill(::getpid(), SIGKILL);
    return 101;
  }
  if (std::strcmp(what, "sleep") == 0 && argc > 2) {
    ::usleep(static_cast<useconds_t>(std::atoi(argv[2])) * 1000u);
    return 0;
  }
  if (std::strcmp(what, "args") == 0 && argc > 2) {
    std::ofstream out(argv[2], std::ios::binary);
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
    return 0;
  }
  if (std::strcmp(what, "fds") == 0 && argc > 2) {
    std::ostringstream out;  // the file is opened after the look
    if (DIR* d = ::opendir("/proc/self/fd")) {
      int own = ::dirfd(d);
      while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] != '.' && std::atoi(e->d_name) != own) out << e->d_name << '\n';
      }
      ::closedir(d);
    }
    if (::getpgrp() == ::getpid()) out << "group\n";
    std::ofstream(argv[2], std::ios::binary) << out.str();
    return 0;
  }
  if (std::strcmp(what, "mutex") == 0 && argc > 2) {
    HANDLE h = CreateMutexA(nullptr, FALSE, argv[2]);
    if (h == nullptr) return 2;
    return GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;  // held until exit
  }
  return 100;
}
