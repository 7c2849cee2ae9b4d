// A text cut to a byte length without splitting a double-byte character.
#pragma once

#include "mfc/string.h"
#include "win/cp932.h"

// The longest start of `text` of at most `maxBytes` bytes (none below 0)
// that does not end inside a double-byte character.
inline CString CutTextDbcs(const CString& text, int maxBytes) {
  return CString(cp932::Cut(text.View(), maxBytes < 0 ? 0 : static_cast<std::size_t>(maxBytes)));
}
