/*
 * Turns the text of a pattern file into a CSplPtn, all or nothing. ReadFile fetches the bytes and
 * hands them to ReadText, which splits each line into words, matches the first word and the word
 * count, and converts the numbers strictly. Everything is gathered in a separate object that
 * replaces *this only after the last line has passed, so a failure leaves the object as Clear made
 * it.
 */
#include "Rumbel/splptn.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "win/files.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The blank-separated words of one line, at most `max` of them; false when
// the line holds more.
bool SplitWords(std::string_view line, std::string_view* words, std::size_t max, std::size_t* count) {
  *count = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (*count == max) return false;
    words[(*count)++] = line.substr(start, i - start);
  }
  return true;
}

bool ToDouble(std::string_view word, double* out) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, *out);
  // from_chars also reads inf and nan, hence the finiteness check; p == end refuses a word with a
  // rest, such as 0x1, where reading stops after the 0.
  return ec == std::errc() && p == end && std::isfinite(*out);
}

bool ToLong(std::string_view word, LONG* out) {
  long long v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  // The wider type can hold 2147483648, which is then refused as above the largest LONG.
  if (ec != std::errc() || p != end || v < std::numeric_limits<LONG>::min() || v > std::numeric_limits<LONG>::max()) {
    return false;
  }
  *out = static_cast<LONG>(v);
  return true;
}

bool ToFour(const std::string_view* words, double* v) {
  for (int i = 0; i < 4; ++i) {
    if (!ToDouble(words[i], &v[i])) return false;
  }
  return true;
}

}  // namespace

CSplPtn::CSplPtn() = default;
CSplPtn::~CSplPtn() = default;
CSplPtn::CSplPtn(const CSplPtn&) = default;
CSplPtn& CSplPtn::operator=(const CSplPtn&) = default;

void CSplPtn::Clear() { *this = CSplPtn(); }

int CSplPtn::GetImageArea(RECTX* out) const {
  if (out == nullptr || !m_bArea || m_area.x2 == m_area.x1 || m_area.y2 == m_area.y1) return 0;
  *out = m_area;
  return 1;
}

int CSplPtn::ReadFile(const char* path) {
  // Cleared here too, because the two failures below return before ReadText would do it.
  Clear();
  if (path == nullptr) return 0;
  std::string text;
  if (!win::ReadFileBytes(path, kMaxFileSize, &text)) return 0;
  return ReadText(text);
}

int CSplPtn::ReadText(std::string_view text) {
  Clear();
  if (text.size() > kMaxFileSize) return 0;
  CSplPtn read;
  bool head = false, word = false;
  try {
    std::size_t pos = 0;
    std::string_view line;
    while (win::NextTextLine(text, &pos, &line)) {
      // The longest statement has five words; the sixth slot lets one extra word be counted, so
      // that n matches no branch below.
      std::string_view w[6];
      std::size_t n = 0;
      if (!SplitWords(line, w, 6, &n)) return 0;
      if (n == 0) continue;
      double v[4];
      if (!head) {
        if (n != 2 || w[0] != "SPLPTN" || w[1] != "1") return 0;
        head = true;
      } else if (w[0] == "WORD" && n == 2 && !word) {
        if (!ToLong(w[1], &read.ptnWord)) return 0;
        word = true;
      } else if (w[0] == "AREA" && n == 5 && !read.m_bArea) {
        // Equal edges load, but GetImageArea then gives 0: AREA 0 0 4 0 has width 4 and height 0.
        if (!ToFour(w + 1, v) || v[0] > v[2] || v[1] > v[3]) return 0;
        read.m_area = RECTX{v[0], v[1], v[2], v[3]};
        read.m_bArea = true;
      } else if (w[0] == "LINE" && n == 5) {
        if (!ToFour(w + 1, v)) return 0;
        read.m_strokes.emplace_back(PT(v[0], v[1]), PT(v[2], v[3]));
      } else {
        return 0;
      }
    }
    if (!head) return 0;
    read.m_bLoaded = true;
    *this = std::move(read);
  } catch (...) {
    // Reached when an allocation throws, for example while strokes are added.
    Clear();
    return 0;
  }
  return 1;
}
