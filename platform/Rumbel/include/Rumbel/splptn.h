// The host's special-line pattern (CSplPtn): what a patterned line repeats
// along its figure, read from a pattern file.
//
// A pattern file is CP932 text, one statement a line (lines end in CRLF or
// LF; an empty or blank line is passed over); words are separated by blanks (spaces
// or tabs), numbers are decimal:
//
//   SPLPTN 1                 the head: the first statement, once
//   WORD <n>                 the pattern word, a 32-bit signed integer
//                            (0 when the file has none); at most once
//   AREA <l> <t> <r> <b>     the extent of the pattern image, l <= r and
//                            t <= b (GetImageArea); at most once
//   LINE <x1> <y1> <x2> <y2> a stroke of the pattern, in the image's
//                            coordinates; any number of them
//
// Numbers must be finite. Any other statement, a missing head, a repeated
// WORD or AREA, a missing or extra word or a file of more than kMaxFileSize
// bytes does not load.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CSplPtn {
 public:
  static constexpr std::size_t kMaxFileSize = 1u << 20;

  CSplPtn();
  ~CSplPtn();
  CSplPtn(const CSplPtn&);
  CSplPtn& operator=(const CSplPtn&);

  // The pattern word; a line part copies it unchanged. 0 until loaded.
  LONG ptnWord = 0;

  // The image extent: left, top, right, bottom into *out, and nonzero. 0,
  // *out untouched, when the pattern has no AREA or its width or height is
  // zero (or out is NULL).
  int GetImageArea(RECTX* out) const;
  // The strokes, in file order.
  const std::vector<LN>& GetStrokes() const { return m_strokes; }
  // Whether a file was loaded into the object.
  bool IsLoaded() const { return m_bLoaded; }

  // Loads the pattern file `path` (a Windows path, win/files.h): 1 when it
  // loaded; 0 when it cannot be read or does not load, the object then
  // empty (as constructed). NULL path: 0.
  int ReadFile(const char* path);
  // The same from the file's bytes.
  int ReadText(std::string_view text);

 private:
  void Clear();

  bool m_bLoaded = false;
  bool m_bArea = false;
  RECTX m_area;
  std::vector<LN> m_strokes;
};
