// The job INI that the control library and the index program share: every
// key lies in section "TavikToolDef"; values are text, numbers "%d". Text
// values are read as the program reads them, into buffers of 260 bytes
// (names: 31), so at most 259 (30) bytes, cut at a character boundary.
#pragma once

#include <cstddef>
#include <string>

namespace dmindex {

constexpr char kSection[] = "TavikToolDef";

constexpr char kToolIniFile[] = "ToolIniFile";
constexpr char kToolLogFile[] = "ToolLogFile";
constexpr char kDlgIniFile[] = "DlgIniFile";
constexpr char kKei[] = "Kei";
constexpr char kOrgName[] = "OrgName";
constexpr char kBookYear[] = "BookYear";
constexpr char kBookName[] = "BookName";
constexpr char kSrcNoIncDec[] = "SrcNoIncDec";
constexpr char kSrcDspTitle[] = "SrcDspTitle";
constexpr char kMakeInpTitle[] = "MakeInpTitle";
constexpr char kKeiHide[] = "KeiHide";
constexpr char kSettingHide[] = "SettingHide";
constexpr char kSrcCount[] = "SrcCount";
constexpr char kSrcFile[] = "SrcFile";
constexpr char kSrcTitle[] = "SrcTitle";
constexpr char kMakeFile[] = "MakeFile";
constexpr char kMakeTitle[] = "MakeTitle";
constexpr char kMakeTitleLng[] = "MakeTitleLng";

constexpr std::size_t kPathSize = 260;  // a path buffer: 259 bytes and the NUL
constexpr std::size_t kNameSize = 31;   // OrgName, BookName: 30 bytes and the NUL

// "SrcFile_<n>", "SrcTitle_<n>" ("%s_%d").
std::string EntryKey(const char* base, long long n);

// The value of `key`, cut to size - 1 bytes; `fallback` when absent.
std::string ReadText(const std::string& job, const char* key, std::size_t size = kPathSize,
                     const char* fallback = "");
// The value of `key` as a number, as GetPrivateProfileIntA reads it;
// `fallback` when absent or empty.
int ReadInt(const std::string& job, const char* key, int fallback);
// SrcCount; absent or negative: 0.
int SourceCount(const std::string& job);

// False, nothing written, for a NULL value.
bool WriteText(const std::string& job, const char* key, const char* value);
bool WriteInt(const std::string& job, const char* key, long long value);

}  // namespace dmindex
