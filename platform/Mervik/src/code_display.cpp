/*
 * Formats a code with its name from one process-wide map that SetCodeName fills; an exception
 * while formatting gives an empty string.
 */
#include "Mervik/code_display.h"

#include <map>
#include <string>

#include "Mervik/testing.h"

namespace {

std::map<DWORD, std::string>& Names() {
  // Never deleted, so the map stays usable during static destruction.
  static auto* names = new std::map<DWORD, std::string>;
  return *names;
}

}  // namespace

CString BunCodeAndNameDsp(DWORD code) {
  try {
    CString text;
    auto it = Names().find(code);
    if (it != Names().end()) {
      text.Format("%u %s", code, it->second);
    } else {
      text.Format("%u", code);
    }
    return text;
  } catch (...) {
    return CString();
  }
}

namespace mervik {

void SetCodeName(DWORD code, const char* name) {
  try {
    if (name == nullptr) {
      // A null name removes the entry, returning the code to number-only display.
      Names().erase(code);
    } else {
      Names()[code] = name;
    }
  } catch (...) {
  }
}

void ResetCodeNames() { Names().clear(); }

}  // namespace mervik
