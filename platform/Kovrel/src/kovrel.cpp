/*
 * Keeps one table of folders by id for the whole process, which SetKorvaPath and ResetKorvaPaths
 * change and the Kovrel objects read. The objects hold no copy, so a change shows at once in those
 * already made.
 */
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"

#include <map>
#include <string>
#include <string_view>

#include "win/cp932.h"

namespace {

std::map<DWORD, std::string>& Paths() {
  // Made on first use and never deleted, so destructors that run at exit can still read it.
  static auto* paths = new std::map<DWORD, std::string>;
  return *paths;
}

}  // namespace

Kovrel::Kovrel() = default;
Kovrel::~Kovrel() = default;

CString Kovrel::GetKorvaPath(DWORD id) const {
  try {
    auto it = Paths().find(id);
    return it != Paths().end() ? CString(std::string_view(it->second)) : CString();
  } catch (...) {
    return CString();
  }
}

CString Kovrel::GetBinderPath() const { return GetKorvaPath(KORVAPATH_BINDER); }

namespace kovrel {

void SetKorvaPath(DWORD id, const char* path) {
  try {
    std::string folder = path != nullptr ? path : "";
    // A '\' that is the trail byte of a character is part of it.
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\') &&
           !cp932::IsTrailByteAt(folder, folder.size() - 1)) {
      folder.pop_back();
    }
    // A path of separators alone, such as "/", is trimmed to nothing and also forgets the id.
    if (folder.empty()) {
      Paths().erase(id);
    } else {
      Paths()[id] = std::move(folder);
    }
  } catch (...) {
    // After a failure the id has no folder, rather than its former one.
    Paths().erase(id);
  }
}

void ResetKorvaPaths() { Paths().clear(); }

}  // namespace kovrel
