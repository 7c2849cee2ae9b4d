/*
 * Reads and writes typed values in INI files, leaving the file handling to win/profile.h. Reads
 * fall back to the caller's default, and numbers are turned into text before they pass through
 * Write, which gives 1 or 0. Nothing is cached between calls, so a read goes back to the profile
 * functions each time.
 */
#include "Jostrel/profile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "win/profile.h"

namespace {

bool Given(const char* file, const char* section, const char* key) {
  return file != nullptr && section != nullptr && key != nullptr;
}

// No value means either a NULL name or an entry not found, so callers cover both with one test.
std::optional<std::string> Read(const char* file, const char* section, const char* key) {
  if (!Given(file, section, key)) return std::nullopt;
  return win::IniRead(file, section, key);
}

int Write(const char* file, const char* section, const char* key, std::string_view value) {
  if (!Given(file, section, key)) return 0;
  return win::IniWrite(file, section, key, value) ? 1 : 0;
}

}  // namespace

unsigned int K_GetProfileInt(const char* file, const char* section, const char* key, unsigned int defaultValue) {
  if (!Given(file, section, key)) return defaultValue;
  // The default goes through INT and back, which leaves 0xFFFFFFFF unchanged.
  return GetPrivateProfileIntA(section, key, static_cast<INT>(defaultValue), file);
}

double K_GetProfileDouble(const char* file, const char* section, const char* key, double defaultValue) {
  std::optional<std::string> text = Read(file, section, key);
  if (!text) return defaultValue;
  const char* first = text->data();
  const char* last = first + text->size();
  if (first != last && *first == '+') ++first;  // from_chars takes no '+'
  double value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // Text after a number is ignored, so "2.5mm" gives 2.5. "nan" parses but is not finite, and
  // "1e999" is out of range; both give the default.
  if (error != std::errc() || end == first || !std::isfinite(value)) return defaultValue;
  return value;
}

CString K_GetProfileString(const char* file, const char* section, const char* key, const char* defaultValue) {
  try {
    std::optional<std::string> text = Read(file, section, key);
    // An entry that is present but empty gives the empty text, not the default.
    return text ? CString(std::string_view(*text)) : CString(defaultValue);
  } catch (...) {
    return CString();
  }
}

int K_WriteProfileInt(const char* file, const char* section, const char* key, unsigned int value) {
  // The largest 32-bit value, 4294967295, takes 10 characters. to_chars writes no terminating
  // zero, so the length comes from `end`.
  char buf[16];
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  if (error != std::errc()) return 0;
  return Write(file, section, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

int K_WriteProfileDouble(const char* file, const char* section, const char* key, double value) {
  // The shortest form of a double takes at most 24 characters, as -2.2250738585072014e-308 does.
  char buf[32];
  auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
  if (error != std::errc()) return 0;
  return Write(file, section, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

int K_WriteProfileString(const char* file, const char* section, const char* key, const char* value) {
  // Must come before the call below, where making a string_view from NULL would read through it.
  if (value == nullptr) return 0;
  return Write(file, section, key, value);
}
