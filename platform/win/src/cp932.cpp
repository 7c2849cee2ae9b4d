/*
 * Cuts, compares, case-maps and converts CP932 text, in which a character takes one or two bytes.
 * The second byte can have the value of an ASCII letter or a backslash, so the functions walk from
 * the start and treat the byte after a lead byte as part of that character. The text given must
 * therefore begin on a character boundary.
 */
#include "win/cp932.h"

#include <iconv.h>

#include <cstring>

namespace cp932 {

// Gives the longest length up to maxBytes that splits no character. With a two-byte character at
// offset 3 and maxBytes 4, 3 + 2 exceeds 4 and the result is 3. A lead byte that ends the text
// counts as one byte.
std::size_t CutLength(std::string_view text, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t width = (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + width > maxBytes) break;
    i += width;
  }
  return i;
}

std::string Cut(std::string_view text, std::size_t maxBytes) {
  return std::string(text.substr(0, CutLength(text, maxBytes)));
}

bool IsTrailByteAt(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  while (i < index && i < text.size()) {
    i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  // A two-byte character starting at index - 1 carries the walk to index + 1; a character starting
  // at index stops it exactly there.
  return i > index;
}

namespace {
unsigned char FoldAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }
}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  bool trail = false;  // the same position is a trail byte in both while they agree
  while (i < a.size() && i < b.size()) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    // Trail bytes are compared unfolded: 0x41 and 0x61 after the same lead byte are two different
    // characters.
    if (!trail) {
      ca = FoldAscii(ca);
      cb = FoldAscii(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
    trail = !trail && IsLeadByte(ca);
    ++i;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

namespace {
template <class Fold>
std::string MapAscii(std::string_view text, Fold fold) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(c)) {
      ++i;
    } else {
      out[i] = static_cast<char>(fold(c));
    }
  }
  return out;
}
}  // namespace

std::string ToUpper(std::string_view text) { return MapAscii(text, FoldAscii); }

std::string ToLower(std::string_view text) {
  return MapAscii(text, [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; });
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::size_t i = 0;
  // Converting one character at a time limits an invalid one to a single replacement character;
  // the rest still converts.
  while (i < text.size()) {
    std::size_t width = (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    char in[2];
    std::memcpy(in, text.data() + i, width);
    char buf[8];
    char* inp = in;
    std::size_t inLeft = width;
    char* outp = buf;
    std::size_t outLeft = sizeof buf;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
      // Puts the converter back into its initial state before the next character.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      out += "\xEF\xBF\xBD";
    } else {
      out.append(buf, outp);
    }
    i += width;
  }
  iconv_close(cd);
  return out;
}

}  // namespace cp932
