// Processes. A program is started from an argument vector, never through a
// shell: the arguments reach it exactly as given, so no text in them can add
// a switch or a command. The child runs in a process group of its own, with
// the caller's environment and current folder and, of the caller's
// descriptors, only the standard input, output and error.
//
// Exit codes are 8 bits here. GetExitCodeProcess gives the status back
// sign-extended, as a Windows program's int code would arrive: 0..127 as
// they are, 255 as -1 (0xFFFFFFFF), 254 as -2, 128 as -128. A process ended
// by a signal gives -1.
#pragma once

#include <string>
#include <vector>

#include "win/export.h"
#include "win/handle.h"
#include "win/types.h"

constexpr DWORD CREATE_NEW_PROCESS_GROUP = 0x00000200;
constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;
constexpr DWORD STILL_ACTIVE = 259;

struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
using LPSTARTUPINFOA = STARTUPINFOA*;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

namespace win {

// Starts the program at the path args[0] (used as given, '\' turned to '/';
// no search along PATH) with args[1..] as its arguments. `flags` and the show
// state of `startup` (NULL: none) are recorded with the start; nothing is
// shown either way and the child always gets a group of its own. On success
// fills `info` with a process and a thread handle (both to be closed) and
// returns TRUE. FALSE, with `info` untouched, when `args` or `info` is empty
// (ERROR_INVALID_PARAMETER) or the program cannot be started
// (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED).
PLATFORM_API BOOL CreateProcessArgs(const std::vector<std::string>& args, DWORD flags,
                                    const STARTUPINFOA* startup, PROCESS_INFORMATION* info);

}  // namespace win

extern "C" {

// The exit code (see the top of this file), or STILL_ACTIVE while the
// process runs. FALSE for a handle that is not a process or a NULL `code`.
PLATFORM_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD code);

}  // extern "C"
