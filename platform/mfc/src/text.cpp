// Text in dialogs on the fixed metric (mfc/gdi.h): measuring, drawing with
// an ellipsis and compacting a path.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "gdi_model.h"
#include "mfc/gdi.h"
#include "win/cp932.h"

namespace {

// Widths and line height of the fixed metric. A double-width character is exactly two singles
// wide, so each byte of a text accounts for 6, which the path code relies on.
constexpr int kSingle = 6;
constexpr int kDouble = 12;
constexpr int kLine = 12;
constexpr std::string_view kEllipsis = "...";

std::size_t CharLength(std::string_view text, std::size_t at) {
  return cp932::IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// Sums in long long, so the total of a long text does not overflow an int before callers compare
// or limit it.
long long Width(std::string_view text) {
  long long width = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) width += CharLength(text, i) == 2 ? kDouble : kSingle;
  return width;
}

// The longest start of `text` at a character boundary that is at most
// `width` wide.
std::string_view Fit(std::string_view text, long long width) {
  std::size_t end = 0;
  long long used = 0;
  while (end < text.size()) {
    std::size_t n = CharLength(text, end);
    long long w = n == 2 ? kDouble : kSingle;
    if (used + w > width) break;
    used += w;
    end += n;
  }
  return text.substr(0, end);
}

// Cuts the text to leave 18 for the dots: at width 30, "abcdefgh" keeps 12 and gives "ab...". When
// even the dots do not fit, as many as possible are returned, one at width 11 and none below 6.
std::string WithEllipsis(std::string_view text, long long width) {
  long long room = width - Width(kEllipsis);
  if (room < 0) return std::string(Fit(kEllipsis, width));
  return std::string(Fit(text, room)) + std::string(kEllipsis);
}

std::string EndEllipsis(std::string_view text, long long width) {
  return Width(text) <= width ? std::string(text) : WithEllipsis(text, width);
}

// Keeps the part from the last separator on and shortens the folder before it. Walking by
// characters matters because a trail byte can have the value of a backslash.
std::string CompactPath(std::string_view path, long long width) {
  if (Width(path) <= width) return std::string(path);
  std::size_t separator = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); i += CharLength(path, i)) {
    if (path[i] == '\\' || path[i] == '/') separator = i;
  }
  if (separator == std::string_view::npos) return WithEllipsis(path, width);
  std::string_view folder = path.substr(0, separator);
  std::string_view tail = path.substr(separator);
  // For "C:\dir\file.txt" at width 84 the tail takes 54 and the dots 18, leaving 12: the result is
  // "C:...\file.txt".
  long long room = width - Width(kEllipsis) - Width(tail);
  if (room >= 0) return std::string(Fit(folder, room)) + std::string(kEllipsis) + std::string(tail);
  // The separator is dropped and the name itself is cut: at width 60 the same path gives
  // "file.tx...".
  return WithEllipsis(path.substr(separator + 1), width);
}

}  // namespace

extern "C" {

// Checks its arguments before measuring and leaves size untouched on failure. The length is in
// bytes, and the height is one line whatever the text holds.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
  if (!mfc::detail::IsDc(dc) || text == nullptr || length < 0 || size == nullptr) return FALSE;
  long long width = Width(std::string_view(text, static_cast<std::size_t>(length)));
  *size = SIZE{static_cast<LONG>(std::min<long long>(width, INT_MAX)), kLine};
  return TRUE;
}

int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  if (text == nullptr || rect == nullptr) return 0;
  // A negative length means that the text ends at its NUL.
  std::string_view given(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
  long long width = static_cast<long long>(rect->right) - rect->left;
  // Path shortening wins if both ellipsis flags are set; with neither, the text is recorded in
  // full even if it is wider than the rectangle.
  std::string drawn = (format & DT_PATH_ELLIPSIS) != 0  ? CompactPath(given, width)
                      : (format & DT_END_ELLIPSIS) != 0 ? EndEllipsis(given, width)
                                                        : std::string(given);
  return mfc::detail::RecordOnRect(dc, "DrawText", *rect, std::move(drawn), format) ? kLine : 0;
}

BOOL PathCompactPathA(HDC dc, LPSTR path, UINT width) {
  if (path == nullptr || (dc != nullptr && !mfc::detail::IsDc(dc))) return FALSE;
  // The result is either the path itself or narrower than it. As width is 6 per byte, it is not
  // longer in bytes either and fits into the caller's buffer.
  std::string compact = CompactPath(path, width);
  std::memcpy(path, compact.c_str(), compact.size() + 1);  // never longer than the path
  return TRUE;
}

}  // extern "C"

int CDC::DrawText(LPCSTR text, int length, LPRECT rect, UINT format) {
  return ::DrawTextA(m_hDC, text, length, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return ::DrawTextA(m_hDC, text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  // Stays at zero if measuring fails, so the caller then gets an empty size.
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(m_hAttribDC, text, length, &size);
  return CSize(size.cx, size.cy);
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
