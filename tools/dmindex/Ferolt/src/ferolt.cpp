// The 17 exports. A handle is a zero-filled block of 260 bytes holding the
// job INI path.
#include "Ferolt/ferolt.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "dmindex/job.h"
#include "mfc/pump.h"
#include "survey/library_app.h"
#include "win/cp932.h"
#include "win/crt.h"
#include "win/files.h"
#include "win/process.h"

CLibraryApp theApp;

namespace {

using namespace dmindex;

// Room for a path of 259 bytes and its NUL; the same limit is applied to the program path in
// Tavik_Create.
constexpr std::size_t kBlock = 260;

// The job INI path of a handle; empty for an empty handle.
std::string JobOf(TavikHandle h) {
  // NULL and a zero-filled block both come out as an empty string, so callers need to test only
  // job.empty().
  if (h == nullptr) return std::string();
  const char* block = static_cast<const char*>(h);
  return std::string(block, strnlen(block, kBlock - 1));
}

// A settings text: up to its NUL, at most 30 bytes.
std::string SettingText(const char (&field)[kNameSize]) {
  // The scan is bounded by the field, so a text that fills it without a NUL is not read past its
  // end. If all 31 bytes are used, the cut leaves 30, or 29 when the 30th is the first half of a
  // two-byte character.
  std::string_view text(field, strnlen(field, kNameSize));
  return cp932::Cut(text, kNameSize - 1);
}

// Runs the program and waits; false when it did not start. With `pump` the
// calling thread's posted messages are served while it runs.
bool RunProcessAndWait(const std::vector<std::string>& args, int show, bool pump, DWORD* exitCode) {
  *exitCode = 1;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (show == 0) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(SW_HIDE);
  }
  PROCESS_INFORMATION process{};
  if (!win::CreateProcessArgs(args, CREATE_NEW_PROCESS_GROUP, &startup, &process)) return false;
  if (pump) {
    // Only a timeout means the program is still running; any other result, a failed wait included,
    // ends the loop. Messages for every window of this thread are dispatched, so the host's own
    // handlers can run, and even call this library again, before Tavik_Create returns.
    while (WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  } else {
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  // The exit code has to be read while the process handle is still open.
  GetExitCodeProcess(process.hProcess, exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// The callers may be C, so no exception may leave an export. Whatever the body throws, such as a
// failed string allocation, becomes 0, the same value as an ordinary failure.
template <class F>
int Guarded(F body) {
  try {
    return body();
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" {

TavikHandle Tavik_Start(const char* jobIni) {
  try {
    if (jobIni != nullptr) {
      // This check also guards the strcpy below: a path that passes fits the block with its NUL.
      if (std::strlen(jobIni) >= kBlock) return nullptr;
      char drive[_MAX_DRIVE];
      char dir[_MAX_DIR];
      char folder[_MAX_PATH];
      _splitpath(jobIni, drive, dir, nullptr, nullptr);
      _makepath(folder, drive, dir, nullptr, nullptr);
      if (!win::DirectoryExists(folder)) return nullptr;
    }
    // The trailing parentheses zero the block, which makes a handle from a NULL path read as
    // empty.
    char* block = new (std::nothrow) char[kBlock]();
    if (block != nullptr && jobIni != nullptr) std::strcpy(block, jobIni);
    return block;
  } catch (...) {
    return nullptr;
  }
}

void Tavik_End(TavikHandle h) { delete[] static_cast<char*>(h); }

int Tavik_Create(TavikHandle h, int parent, const char* program, int show, int* exitCode) {
  // Set first, so that every early return below, and an exception too, reports -1; it is replaced
  // only after the program has run.
  if (exitCode != nullptr) *exitCode = -1;
  if (h == nullptr || program == nullptr || *program == '\0' || std::strlen(program) >= kBlock) return 0;
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() && show == 0) return 0;  // an unattended run needs a job
    // Each switch is an element of its own. Parent 500, show 0 and job C:\w\j.ini give the program
    // path, /H500, /A1 and /IC:\w\j.ini.
    std::vector<std::string> args{program};
    if (parent != 0) args.push_back("/H" + std::to_string(parent));
    if (show == 0) args.push_back("/A1");
    if (!job.empty()) args.push_back("/I" + job);
    DWORD code = 0;
    if (!RunProcessAndWait(args, show, parent != 0, &code)) return 0;
    // The cast restores negative codes: a program that ends with -1 is read as 4294967295 and
    // handed on as -1.
    if (exitCode != nullptr) *exitCode = static_cast<int>(code);
    return code == 0 ? 1 : 0;
  });
}

int Tavik_SetDmToolIniLogFile(TavikHandle h, const char* toolIni, const char* logFile) {
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() || toolIni == nullptr || logFile == nullptr) return 0;
    // The first result is kept aside, so the second key is written even when the first write
    // failed.
    bool ok = WriteText(job, kToolIniFile, toolIni);
    return WriteText(job, kToolLogFile, logFile) && ok ? 1 : 0;
  });
}

int Tavik_SetDlgIniFile(TavikHandle h, const char* dlgIni) {
  return Guarded([&] {
    std::string job = JobOf(h);
    return !job.empty() && WriteText(job, kDlgIniFile, dlgIni) ? 1 : 0;
  });
}

int Tavik_SetToolOp(TavikHandle h, unsigned char flags) {
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty()) return 0;
    const char* keys[] = {kSrcNoIncDec, kSrcDspTitle, kMakeInpTitle, kKeiHide, kSettingHide};
    bool ok = true;
    // The order of keys is the bit order. Flags 5 writes 1 to SrcNoIncDec and MakeInpTitle and 0
    // to the other three; bits 5 to 7 are ignored. The write stands left of the && so that one
    // failure does not skip the remaining keys.
    for (int bit = 0; bit < 5; ++bit) ok = WriteText(job, keys[bit], (flags >> bit) & 1 ? "1" : "0") && ok;
    return ok ? 1 : 0;
  });
}

int Tavik_SetKei(TavikHandle h, unsigned char kei) {
  return Guarded([&] {
    std::string job = JobOf(h);
    return !job.empty() && WriteInt(job, kKei, kei) ? 1 : 0;
  });
}

int Tavik_SetSettingData(TavikHandle h, const TavikSettingData* data) {
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() || data == nullptr) return 0;
    bool ok = WriteText(job, kOrgName, SettingText(data->OrgName).c_str());
    ok = WriteInt(job, kBookYear, data->BookYear) && ok;
    ok = WriteText(job, kBookName, SettingText(data->BookName).c_str()) && ok;
    return ok ? 1 : 0;
  });
}

void Tavik_AppendSrcFile(TavikHandle h, const char* file, const char* title) {
  Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() || file == nullptr || title == nullptr) return 0;
    // Entries are numbered from 1, so a count of 2 makes this entry 3. The sum is taken in 64 bits
    // because a count already at INT32_MAX would overflow an int; such an append is dropped.
    long long n = static_cast<long long>(SourceCount(job)) + 1;
    if (n > INT32_MAX) return 0;
    // The count moves only once both keys of the entry are written.
    if (WriteText(job, EntryKey(kSrcFile, n).c_str(), file) && WriteText(job, EntryKey(kSrcTitle, n).c_str(), title)) {
      WriteInt(job, kSrcCount, n);
    }
    return 0;
  });
}

int Tavik_GetSrcFileCount(TavikHandle h) {
  return Guarded([&] {
    std::string job = JobOf(h);
    return job.empty() ? 0 : SourceCount(job);
  });
}

int Tavik_GetSrcFile(TavikHandle h, unsigned int index, char* file, char* title) {
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() || file == nullptr || title == nullptr) return 0;
    if (index >= static_cast<unsigned int>(SourceCount(job))) return 0;
    long long n = static_cast<long long>(index) + 1;
    // Both texts are read before either buffer is touched, so an exception here leaves the
    // caller's buffers unchanged.
    std::string f = ReadText(job, EntryKey(kSrcFile, n).c_str());
    std::string t = ReadText(job, EntryKey(kSrcTitle, n).c_str());
    std::memcpy(file, f.c_str(), f.size() + 1);
    std::memcpy(title, t.c_str(), t.size() + 1);
    return 1;
  });
}

int Tavik_ClearSrcFile(TavikHandle h) {
  return Guarded([&] {
    std::string job = JobOf(h);
    // With the count at 0, the next append writes entry 1 again, over the old one.
    return !job.empty() && WriteText(job, kSrcCount, "0") ? 1 : 0;
  });
}

namespace {

int SetText(TavikHandle h, const char* key, const char* value) {
  return Guarded([&] {
    std::string job = JobOf(h);
    return !job.empty() && WriteText(job, key, value) ? 1 : 0;
  });
}

int GetText(TavikHandle h, const char* key, char* buffer) {
  return Guarded([&] {
    std::string job = JobOf(h);
    if (job.empty() || buffer == nullptr) return 0;
    std::string value = ReadText(job, key);
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    // Counting the NUL keeps the results apart: an empty value gives 1, and 0 is left for failure.
    return static_cast<int>(value.size()) + 1;
  });
}

}  // namespace

int Tavik_SetMakeFile(TavikHandle h, const char* file) { return SetText(h, kMakeFile, file); }
int Tavik_GetMakeFile(TavikHandle h, char* buffer) { return GetText(h, kMakeFile, buffer); }
int Tavik_SetMakeTitle(TavikHandle h, const char* title) { return SetText(h, kMakeTitle, title); }
int Tavik_GetMakeTitle(TavikHandle h, char* buffer) { return GetText(h, kMakeTitle, buffer); }

int Tavik_SetMakeTitleLng(TavikHandle h, int length) {
  return Guarded([&] {
    std::string job = JobOf(h);
    return !job.empty() && WriteInt(job, kMakeTitleLng, length) ? 1 : 0;
  });
}

}  // extern "C"
