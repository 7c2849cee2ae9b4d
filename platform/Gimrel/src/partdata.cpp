/*
 * Stores a part's records as raw byte strings, grouped by the record types of its layout. Record
 * calls first go through Find, which checks type and kind, and writes then go through Fits, which
 * holds a type to one record size. Failed calls return 0 and leave the records unchanged. Editing
 * does not set the change mark; that is left to the caller through SetChanged.
 */
#include "Gimrel/partdata.h"

#include <cstring>
#include <string_view>

#include "win/cp932.h"

PartLayout::PartLayout() = default;
PartLayout::PartLayout(int partType) : m_nPartType(partType) {}
PartLayout::PartLayout(const PartLayout&) = default;
PartLayout::PartLayout(PartLayout&&) noexcept = default;
PartLayout& PartLayout::operator=(const PartLayout&) = default;
PartLayout& PartLayout::operator=(PartLayout&&) noexcept = default;
PartLayout::~PartLayout() = default;

int PartLayout::GetTypeKind(int type) const {
  return type >= 0 && type < GetTypeCount() ? m_types[static_cast<std::size_t>(type)].first : 0;
}

ULONG PartLayout::GetTypeLimit(int type) const {
  return type >= 0 && type < GetTypeCount() ? m_types[static_cast<std::size_t>(type)].second : 0;
}

void PartLayout::AddLayoutType(int kind, ULONG limit) {
  // A fixed type gets the limit 1 whatever the caller passes.
  m_types.emplace_back(kind, kind == PART_FIXED ? 1 : limit);
}

namespace {

void PutText(char (&field)[PART_TEXT_MAX + 1], const char* text) {
  // Zeroing all 65 bytes leaves a terminator after the copy, as the cut text has at most 64.
  std::memset(field, 0, sizeof field);
  if (text == nullptr) return;
  std::string cut = cp932::Cut(text, PART_TEXT_MAX);
  std::memcpy(field, cut.data(), cut.size());
}

CString GetText(const char (&field)[PART_TEXT_MAX + 1]) {
  return CString(std::string_view(field, strnlen(field, sizeof field)));
}

}  // namespace

PartData::PartData() = default;
// Makes one Records per layout type, so a type number indexes both m_layout and m_records. The
// layout is copied, and later changes to the caller's object do not reach the part.
PartData::PartData(const PartLayout& layout)
    : m_layout(layout), m_records(static_cast<std::size_t>(layout.GetTypeCount())) {}
PartData::PartData(const PartData&) = default;
PartData& PartData::operator=(const PartData&) = default;
PartData::~PartData() = default;

CString PartData::GetName() const { return GetText(m_szName); }
void PartData::SetName(const char* text) { PutText(m_szName, text); }
CString PartData::GetMemo() const { return GetText(m_szMemo); }
void PartData::SetMemo(const char* text) { PutText(m_szMemo, text); }

CString PartData::GetReportNoName(int kind) const {
  CString number;
  number.Format("%u", m_nRecNo);
  CString name = GetName();
  switch (kind) {
    case 1: return number;
    case 2: return name;
    // Record number 12 with the name "A" gives "12 A"; without a name it gives "12", with no
    // trailing blank.
    case 3: return name.IsEmpty() ? number : number + " " + name;
    default: return CString();
  }
}

const PartData::Records* PartData::Find(int type, int kind) const {
  // GetTypeKind gives 0 for a negative or too large type, which matches neither kind, so the cast
  // to size_t is never reached with a negative number.
  if (m_layout.GetTypeKind(type) != kind || static_cast<std::size_t>(type) >= m_records.size()) return nullptr;
  return &m_records[static_cast<std::size_t>(type)];
}

PartData::Records* PartData::Find(int type, int kind) {
  return const_cast<Records*>(static_cast<const PartData*>(this)->Find(type, kind));
}

// A size of -1 accepts any positive size. Once a 12-byte record is stored, a 16-byte one is
// refused.
bool PartData::Fits(const Records& r, int size, const void* data) {
  return data != nullptr && size > 0 && (r.size < 0 || r.size == size);
}

int PartData::GetFixData(int type, void* out, int size) const {
  const Records* r = Find(type, PART_FIXED);
  if (r == nullptr || out == nullptr || r->entries.empty() || r->size != size) return 0;
  std::memcpy(out, r->entries[0].data(), static_cast<std::size_t>(size));
  return 1;
}

int PartData::SetFixData(int type, const void* data, int size) {
  Records* r = Find(type, PART_FIXED);
  if (r == nullptr || !Fits(*r, size, data)) return 0;
  try {
    // The copy is made before the entry is touched, so running out of memory keeps the old record.
    std::string bytes(static_cast<const char*>(data), static_cast<std::size_t>(size));
    if (r->entries.empty()) r->entries.emplace_back();
    r->entries[0] = std::move(bytes);
    r->size = size;
    return 1;
  } catch (...) {
    return 0;
  }
}

int PartData::GetDataCnt(int type) const {
  const Records* r = Find(type, PART_REPEATED);
  return r != nullptr ? static_cast<int>(r->entries.size()) : 0;
}

int PartData::GetData(int type, int index, void* out, int size) const {
  const Records* r = Find(type, PART_REPEATED);
  if (r == nullptr || out == nullptr || index < 0 || index >= static_cast<int>(r->entries.size()) || r->size != size) {
    return 0;
  }
  std::memcpy(out, r->entries[static_cast<std::size_t>(index)].data(), static_cast<std::size_t>(size));
  return 1;
}

int PartData::PutData(int type, int index, const void* data, int size) {
  Records* r = Find(type, PART_REPEATED);
  // An existing entry means that the type's size is set, so Fits allows only a replacement of the
  // same length.
  if (r == nullptr || !Fits(*r, size, data) || index < 0 || index >= static_cast<int>(r->entries.size())) return 0;
  try {
    r->entries[static_cast<std::size_t>(index)].assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
    return 1;
  } catch (...) {
    return 0;
  }
}

int PartData::AppendData(int type, const void* data, int size) {
  // For a type that is not repeated the count is 0, and InsData then refuses the call.
  return InsData(type, GetDataCnt(type), data, size);
}

int PartData::InsData(int type, int index, const void* data, int size) {
  Records* r = Find(type, PART_REPEATED);
  // An index equal to the count is allowed here, unlike in PutData, and inserts at the end.
  if (r == nullptr || !Fits(*r, size, data) || index < 0 || index > static_cast<int>(r->entries.size())) return 0;
  if (r->entries.size() >= m_layout.GetTypeLimit(type)) return 0;
  try {
    r->entries.insert(r->entries.begin() + index, std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
    // Set only after the insert has succeeded, so a failed first insert leaves the size open.
    r->size = size;
    return 1;
  } catch (...) {
    return 0;
  }
}

int PartData::DelData(int type, int index, int count) {
  Records* r = Find(type, PART_REPEATED);
  const int n = r != nullptr ? static_cast<int>(r->entries.size()) : 0;
  // Comparing with n - index avoids the overflow that index + count could cause. With 5 entries
  // and index 3, a count of 2 passes and 3 fails; an index beyond the end makes the difference
  // negative and fails too.
  if (r == nullptr || index < 0 || count < 1 || count > n - index) return 0;
  // The record size stays fixed even when the last entry goes; only ClearData and Clear open it
  // again.
  r->entries.erase(r->entries.begin() + index, r->entries.begin() + index + count);
  return 1;
}

void PartData::ClearData(int type) {
  if (Records* r = Find(type, PART_REPEATED)) {
    r->entries.clear();
    r->size = -1;
  }
}

// Besides the record number, the change mark and the program number also stay. The m_records
// vector keeps its length, because Find needs one element for each layout type.
void PartData::Clear() {
  for (Records& r : m_records) {
    r.entries.clear();
    r.size = -1;
  }
  SetName(nullptr);
  SetMemo(nullptr);
  m_dwFlag = 0;
}
