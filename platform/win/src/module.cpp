/*
 * Tracks loaded modules and answers queries for their handles and file names. A handle is the base
 * address that dladdr reports, so any address inside a module leads to the same one.
 * RegisterModule counts registrations per handle, and each needs its UnregisterModule before the
 * entry goes away. The program itself needs no registration, as its base and path are looked up
 * when the registry is first used.
 */
#include "win/module.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "win/cp932.h"
#include "win/error.h"

namespace {

struct Module {
  HINSTANCE handle;
  std::string path;
  int count;
};

struct Registry {
  std::mutex mutex;
  std::vector<Module> modules;
  HINSTANCE program = nullptr;
  std::string programPath;
};

std::string ProgramPath() {
  char buf[PATH_MAX];
  // readlink writes no terminator, so the length must come from its result. On failure the path is
  // empty.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

Registry& TheRegistry() {
  static Registry* registry = [] {
    auto* r = new Registry;  // kept until exit: libraries unregister from destructors
    Dl_info info;
    // The kernel passes the address of the program's own headers in AT_PHDR. Looking that up finds
    // the base of the program even when this code sits in a shared library.
    const void* phdr = reinterpret_cast<const void*>(::getauxval(AT_PHDR));
    if (phdr != nullptr && ::dladdr(phdr, &info) != 0) r->program = static_cast<HINSTANCE>(info.dli_fbase);
    r->programPath = ProgramPath();
    return r;
  }();
  return *registry;
}

std::string AbsolutePath(const char* name) {
  char buf[PATH_MAX];
  // Resolved at registration, so a later change of the working directory does not alter the stored
  // path. A name that cannot be resolved is kept as given.
  if (name != nullptr && ::realpath(name, buf) != nullptr) return buf;
  return name != nullptr ? name : "";
}

// "dir/libName.so", "NAME.DLL", "Name" → "Name".
std::string_view Stem(std::string_view path) {
  // A slash can be searched for bytewise because CP932 trail bytes start at 0x40, above it. A
  // backslash is 0x5C and can be a trail byte, hence the walk below.
  std::size_t slash = path.find_last_of('/');
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (cp932::IsLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;
    } else if (path[i] == '\\') {
      if (slash == std::string_view::npos || i > slash) slash = i;
    }
  }
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  auto endsWith = [&](std::string_view ext) {
    // The name must be longer than the extension, so a file called just ".so" is not reduced to
    // nothing.
    return path.size() > ext.size() && cp932::CompareNoCase(path.substr(path.size() - ext.size()), ext) == 0;
  };
  bool so = endsWith(".so");
  if (so || endsWith(".dll") || endsWith(".exe")) path.remove_suffix(so ? 3 : 4);
  // LIBAudio.DLL has lost its extension by now and becomes Audio; a module called just "lib" keeps
  // its name.
  if (path.size() > 3 && cp932::CompareNoCase(path.substr(0, 3), "lib") == 0) path.remove_prefix(3);
  return path;
}

}  // namespace

namespace win {

HINSTANCE RegisterModule(const void* address) {
  try {
    Dl_info info;
    if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fbase == nullptr) return nullptr;
    Registry& r = TheRegistry();
    auto handle = static_cast<HINSTANCE>(info.dli_fbase);
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& m : r.modules) {
      if (m.handle == handle) {
        ++m.count;
        return handle;
      }
    }
    // For the program, dladdr may report the name it was started with, which can be relative, so
    // the path read from /proc is used.
    std::string path = handle == r.program ? r.programPath : AbsolutePath(info.dli_fname);
    r.modules.push_back({handle, std::move(path), 1});
    return handle;
  } catch (...) {
    return nullptr;
  }
}

void UnregisterModule(HINSTANCE module) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (auto it = r.modules.begin(); it != r.modules.end(); ++it) {
    if (it->handle == module) {
      // The iterator is invalid after the erase, so the function must return without advancing it.
      if (--it->count == 0) r.modules.erase(it);
      return;
    }
  }
}

}  // namespace win

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const std::string* path = nullptr;
  if (module == nullptr || module == r.program) {
    path = &r.programPath;
  } else {
    for (const auto& m : r.modules) {
      if (m.handle == module) path = &m.path;
    }
  }
  if (path == nullptr || path->empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  // Size 0 has to be refused before size - 1 is computed, which would wrap to a huge limit.
  if (fileName == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::size_t n = cp932::CutLength(*path, size - 1);
  std::memcpy(fileName, path->data(), n);
  fileName[n] = '\0';
  // A cut name returns size, a complete one its length without the terminator. A 20-byte path with
  // size 10 stores 9 bytes, or 8 if the ninth is a lead byte, and returns 10.
  if (n < path->size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return static_cast<DWORD>(n);
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  Registry& r = TheRegistry();
  // Needs no lock: the program's handle is set while the registry is built and not changed
  // afterwards.
  if (moduleName == nullptr) return r.program;
  std::string_view wanted = Stem(moduleName);
  std::lock_guard<std::mutex> lock(r.mutex);
  // Both sides are reduced to their stem, so "audio" finds libaudio.so. The program comes first,
  // then the modules in order of registration.
  if (cp932::CompareNoCase(Stem(r.programPath), wanted) == 0) return r.program;
  for (const auto& m : r.modules) {
    if (cp932::CompareNoCase(Stem(m.path), wanted) == 0) return m.handle;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}
