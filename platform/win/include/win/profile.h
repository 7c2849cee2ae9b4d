// Profile (INI) files on disk, with the Windows semantics the system relies on.
//
// A file is lines of CP932 bytes ending in CRLF or LF. "[name]" opens a section
// (blanks around the name are ignored; the name ends at the last ']' that is a
// character of its own, so the trail byte 0x5D of ゾ belongs to the name),
// "key=value" is an entry of the section above it (blanks around key and value
// are ignored), a line whose first non-blank character is ';' is a comment.
// Lines before the first section and lines of any other form are kept but
// never read.
//
// Section and key names compare without case (cp932::CompareNoCase) after
// their outer blanks are dropped; the first matching section is the one read
// and written, and within it the first matching key. A value enclosed in a
// pair of '"' or '\'' is read without them. A missing or unreadable file
// reads as empty. A file is parsed once per read: reading it key after key,
// or listing it, costs about one pass over it (the last file read is kept
// while its identity and times say it has not changed since).
//
// A write changes only the line of its key (or adds one after the section's
// last entry, or the section at the end of the file) and keeps every other
// line as it is; the file is written with CRLF after every line to a
// temporary beside it, which then replaces it (rename), so a reader sees the
// old or the new file, never a part. Writers hold an exclusive lock
// ("<file>.lock" beside the file, flock, removed again) from the read through
// the rename, so concurrent writers of one file, in any process, never lose a
// write. A write through a symbolic link changes the link's target and keeps
// the link. The folder must exist and be writable. A write never replaces a
// file that exists but cannot be read, nor one that is read-only (no write
// permission for anyone, or none for this process): ERROR_ACCESS_DENIED.
// Names or values that would change the file's structure are refused
// (ERROR_INVALID_PARAMETER): a line break or a NUL anywhere, '=' in a key, a
// ']' character in a section name or one ending in a lead byte, a key starting
// with '[' or ';'.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win/export.h"
#include "win/types.h"

namespace win {

// The value of `key` in `section`; nullopt when the file, section or key is
// missing. An entry "key=" gives an empty value.
PLATFORM_API std::optional<std::string> IniRead(std::string_view file, std::string_view section,
                                                std::string_view key);

// Every entry of `section` as (key, value), in file order, from one read of
// the file; a key written twice is there twice, and its first entry is the
// one IniRead gives. Values as IniRead gives them. Empty when the file or
// section is missing.
PLATFORM_API std::vector<std::pair<std::string, std::string>> IniReadSection(std::string_view file,
                                                                              std::string_view section);

// The names of the sections, in file order, each once (first spelling).
PLATFORM_API std::vector<std::string> IniSectionNames(std::string_view file);

// The keys of `section`, in file order, each once (first spelling).
PLATFORM_API std::vector<std::string> IniKeyNames(std::string_view file, std::string_view section);

// Sets `key` of `section` to `value`, creating the file, section or key as
// needed. False when refused or the file cannot be written (it is then
// unchanged).
PLATFORM_API bool IniWrite(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view value);

// Removes the line of `key`. True also when there was nothing to remove.
PLATFORM_API bool IniDeleteKey(std::string_view file, std::string_view section, std::string_view key);

// Removes the section's header and every line up to the next section.
// True also when there was nothing to remove.
PLATFORM_API bool IniDeleteSection(std::string_view file, std::string_view section);

}  // namespace win

// The Windows functions, buffer semantics included. There is no system
// profile: a NULL `file` reads as a missing file and is never written.
extern "C" {

// Copies into `buffer` (of `size` bytes):
// - with `section` and `key`: the value, or `defaultValue` (NULL: "") without
//   its trailing blanks when the key is missing. Returns its length. When it
//   does not fit it is cut at a character boundary to at most size - 1 bytes,
//   NUL-terminated, and the result is size - 1.
// - with `key` NULL: the section's keys; with `section` NULL: the section
//   names. Each name is followed by a NUL and the list by one more. Returns
//   the bytes before the final NUL; when the list does not fit, the last name
//   that fits partly is cut at a character boundary, followed by two NULs,
//   and the result is size - 2.
// Size 0 writes nothing and returns 0.
PLATFORM_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                            DWORD size, LPCSTR file);

// The value as a number: blanks, an optional sign, then decimal digits up to
// the first other character (none: 0), modulo 2^32, so "-1" gives 0xFFFFFFFF.
// A missing key or an empty value gives `defaultValue`.
PLATFORM_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);

// Sets the key; `value` NULL removes the key, `key` NULL removes the section.
// FALSE when `section` or `file` is NULL, the write is refused or fails.
PLATFORM_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

}  // extern "C"
