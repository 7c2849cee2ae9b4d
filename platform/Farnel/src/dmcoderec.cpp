/*
 * Turns the bytes of a code database into records and finds them by code, figure division and
 * kind. ReadFile loads the bytes and passes them to ReadText, which parses each line into a fresh
 * record and keeps it only when ParseLine accepts the whole line. Searches scan in file order, so
 * the earlier of two records with one key wins. The database path and the allocation countdown are
 * process-wide state behind S().
 */
#include "Farnel/dmcoderec.h"
#include "Farnel/testing.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "win/files.h"

namespace {

struct State {
  std::string fileName;
  int failNew = 0;
};

State& S() {
  // Never deleted, so the state stays usable while other statics are destroyed at exit.
  static auto* state = new State;
  return *state;
}

// Parsing as unsigned refuses a minus sign, and p must reach the end, so "1.5" fails at the point.
// 65536 parses but fails the range test. *out is written only on success.
bool ToWord(std::string_view field, WORD* out) {
  unsigned v = 0;
  const char* end = field.data() + field.size();
  auto [p, ec] = std::from_chars(field.data(), end, v);
  if (ec != std::errc() || p != end || field.empty() || v > 0xFFFF) return false;
  *out = static_cast<WORD>(v);
  return true;
}

// Unlike ToWord, this can change *out and still return false, as for "2.5mm", so callers must not
// rely on *out after a failure.
bool ToDouble(std::string_view field, double* out) {
  const char* end = field.data() + field.size();
  auto [p, ec] = std::from_chars(field.data(), end, *out);
  return ec == std::errc() && p == end && std::isfinite(*out);
}

// The next comma-separated field of `rest`, which loses it and its comma;
// false when nothing is left.
bool NextField(std::string_view& rest, bool& more, std::string_view* field) {
  if (!more) return false;
  std::size_t comma = rest.find(',');
  *field = rest.substr(0, comma);
  // The flag, not an empty rest, marks the end: after a trailing comma rest is empty, yet one
  // empty field is still due.
  more = comma != std::string_view::npos;
  rest = more ? rest.substr(comma + 1) : std::string_view();
  return true;
}

}  // namespace

void GetDMCodeRecFileName(CString& out) {
  try {
    out = CString(std::string_view(S().fileName));
  } catch (...) {
    out.Empty();
  }
}

CDMCodeRec::CDMCodeRec() = default;
CDMCodeRec::~CDMCodeRec() = default;
CDMCodeRec::CDMCodeRec(CDMCodeRec&&) noexcept = default;
CDMCodeRec& CDMCodeRec::operator=(CDMCodeRec&&) noexcept = default;

void* CDMCodeRec::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  State& s = S();
  // Set to 2, the countdown drops to 1 and the first call allocates; the second reaches 0 and
  // gives NULL; later calls allocate again.
  if (s.failNew > 0 && --s.failNew == 0) return nullptr;
  return ::operator new(size, std::nothrow);
}

void CDMCodeRec::operator delete(void* p) noexcept { ::operator delete(p); }
void CDMCodeRec::operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }

bool CDMCodeRec::ParseLine(std::string_view line) {
  std::string_view rest = line;
  bool more = true;
  std::string_view f[7];
  for (std::string_view& field : f) {
    if (!NextField(rest, more, &field)) return false;
  }
  // A refused line may leave some members already set; ReadText discards that record.
  if (!ToWord(f[0], &m_code) || !ToWord(f[1], &m_figureDiv) || !ToDouble(f[3], &m_hScale) ||
      !ToDouble(f[4], &m_vScale) || !ToDouble(f[5], &m_offset) || !ToWord(f[6], &m_side)) {
    return false;
  }
  if (!(m_hScale > 0) || !(m_vScale > 0)) return false;
  m_fileName = CString(f[2]);
  std::string_view named;
  while (NextField(rest, more, &named)) {
    std::size_t eq = named.find('=');
    if (eq == 0 || eq == std::string_view::npos) return false;
    m_values.emplace_back(std::string(named.substr(0, eq)), std::string(named.substr(eq + 1)));
  }
  // GetValue gives the first match, so a second "kind" on the line has no effect.
  if (const char* kind = GetValue("kind")) {
    if (!ToWord(kind, &m_kind)) return false;
  }
  return true;
}

int CDMCodeRec::ReadText(std::string_view text) {
  // Cleared before the size check so that a failure leaves no old records; pointers from
  // SerchRecord become invalid here.
  m_records.clear();
  if (text.size() > kMaxFileSize) return 0;
  try {
    std::size_t pos = 0;
    std::string_view line;
    while (win::NextTextLine(text, &pos, &line)) {
      if (line.empty()) continue;
      CDMCodeRec record;
      if (record.ParseLine(line)) m_records.push_back(std::move(record));
    }
  } catch (...) {
    m_records.clear();
    return 0;
  }
  return 1;
}

int CDMCodeRec::ReadFile(const char* path) {
  m_records.clear();
  if (path == nullptr) return 0;
  std::string text;
  if (!win::ReadFileBytes(path, kMaxFileSize, &text)) return 0;
  return ReadText(text);
}

CDMCodeRec* CDMCodeRec::SerchRecord(WORD code, WORD figureDiv, WORD kind) {
  for (CDMCodeRec& r : m_records) {
    if (r.m_code == code && r.m_figureDiv == figureDiv && r.m_kind == kind) return &r;
  }
  return nullptr;
}

const char* CDMCodeRec::GetValue(const char* name) const {
  if (name == nullptr) return nullptr;
  for (const auto& [key, value] : m_values) {
    if (key == name) return value.c_str();
  }
  return nullptr;
}

int CDMCodeRec::GetTextHeight(double* out) const {
  const char* value = GetValue("height");
  double v = 0.0;
  if (out == nullptr || value == nullptr || !ToDouble(value, &v) || !(v > 0)) return 0;
  *out = v;
  return 1;
}

int CDMCodeRec::GetFontNo(WORD* out) const {
  const char* value = GetValue("font");
  WORD v = 0;
  if (out == nullptr || value == nullptr || !ToWord(value, &v)) return 0;
  *out = v;
  return 1;
}

namespace farnel {

void SetDMCodeRecFileName(const char* path) {
  try {
    S().fileName = path != nullptr ? path : "";
  } catch (...) {
    S().fileName.clear();
  }
}

void FailNewAt(int nth) { S().failNew = nth > 0 ? nth : 0; }

}  // namespace farnel
