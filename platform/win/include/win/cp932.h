// CP932 (Shift_JIS with the Windows extensions) text, as the system stores it.
// A lead byte (0x81-0x9F, 0xE0-0xFC) and the byte after it form one character;
// every other byte is a character of its own. Cuts never split a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "win/export.h"

namespace cp932 {

constexpr bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a
// character boundary. A lead byte at the very end of `text` (a broken
// character) counts as one character.
PLATFORM_API std::size_t CutLength(std::string_view text, std::size_t maxBytes);

// `text` cut to at most `maxBytes` bytes at a character boundary.
PLATFORM_API std::string Cut(std::string_view text, std::size_t maxBytes);

// Whether byte `index` of `text` is the trail byte of a double-byte character.
PLATFORM_API bool IsTrailByteAt(std::string_view text, std::size_t index);

// Compares without case: ASCII letters that are whole characters compare as
// upper case; both bytes of a double-byte character compare as they are.
// Returns <0, 0 or >0 like strcmp.
PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);

// Upper-cases ASCII letters that are whole characters.
PLATFORM_API std::string ToUpper(std::string_view text);

// Lower-cases ASCII letters that are whole characters.
PLATFORM_API std::string ToLower(std::string_view text);

// For a person to read (SVG, the demo): CP932 to UTF-8. A byte sequence that
// is not CP932 becomes U+FFFD.
PLATFORM_API std::string ToUtf8(std::string_view text);

}  // namespace cp932
