/*
 * Reads and writes the job's values through the Windows profile functions, going back to the INI
 * on each call and keeping nothing in between. WriteInt passes through WriteText, and SourceCount
 * through ReadInt.
 */
#include "dmindex/job.h"

#include <string>
#include <vector>

#include "win/profile.h"

namespace dmindex {

std::string EntryKey(const char* base, long long n) { return std::string(base) + "_" + std::to_string(n); }

std::string ReadText(const std::string& job, const char* key, std::size_t size, const char* fallback) {
  std::vector<char> buffer(size, '\0');
  // The returned length leaves out the NUL, so "abc" read into 260 bytes becomes a string of 3,
  // not 260.
  DWORD n = GetPrivateProfileStringA(kSection, key, fallback, buffer.data(), static_cast<DWORD>(size), job.c_str());
  return std::string(buffer.data(), n);
}

int ReadInt(const std::string& job, const char* key, int fallback) {
  return static_cast<int>(GetPrivateProfileIntA(kSection, key, fallback, job.c_str()));
}

int SourceCount(const std::string& job) {
  int n = ReadInt(job, kSrcCount, 0);
  return n < 0 ? 0 : n;
}

bool WriteText(const std::string& job, const char* key, const char* value) {
  if (value == nullptr) return false;  // NULL would delete the key
  return WritePrivateProfileStringA(kSection, key, value, job.c_str()) != FALSE;
}

bool WriteInt(const std::string& job, const char* key, long long value) {
  return WriteText(job, key, std::to_string(value).c_str());
}

}  // namespace dmindex
