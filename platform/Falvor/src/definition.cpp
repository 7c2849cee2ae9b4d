/*
 * Holds the description of a part type and writes it out as a grid template. FalvorStruct copies
 * its columns from a caller's table, and FalvorDef collects such structs in order, passing each
 * one's kind and limit on to its PartLayout base. MakeGridFile walks the structs for their titles,
 * builds the text in memory and puts it in place through a temporary file.
 */
#include <string>

#include "Falvor/falvor.h"
#include "win/files.h"

FalvorStruct::FalvorStruct(int kind, const char* title, ULONG maxRecords, int columns, const FieldType* table)
    : m_nKind(kind), m_strTitle(title), m_nMaxRecords(maxRecords) {
  for (int i = 0; table != nullptr && i < columns; ++i) {
    Column c{table[i], table[i].pszTitle != nullptr ? table[i].pszTitle : ""};
    // Cleared so that no pointer to the caller's buffer survives; the text lives in title.
    c.field.pszTitle = nullptr;
    m_columns.push_back(std::move(c));
  }
}
FalvorStruct::FalvorStruct(const FalvorStruct&) = default;
FalvorStruct::FalvorStruct(FalvorStruct&&) noexcept = default;
FalvorStruct& FalvorStruct::operator=(const FalvorStruct&) = default;
FalvorStruct& FalvorStruct::operator=(FalvorStruct&&) noexcept = default;
FalvorStruct::~FalvorStruct() = default;

FieldType FalvorStruct::GetColumn(int column) const {
  if (column < 0 || column >= GetColumnCount()) return FieldType{0, 0.0, 0.0, 0, nullptr};
  return m_columns[static_cast<std::size_t>(column)].field;
}

const char* FalvorStruct::GetColumnTitle(int column) const {
  if (column < 0 || column >= GetColumnCount()) return "";
  return m_columns[static_cast<std::size_t>(column)].title.c_str();
}

FalvorDef::FalvorDef() = default;
FalvorDef::FalvorDef(int partType, int version, int attr, int kind)
    : PartLayout(partType), m_nVersion(version), m_nAttr(attr), m_nKind(kind) {}
FalvorDef::FalvorDef(const FalvorDef&) = default;
FalvorDef::FalvorDef(FalvorDef&&) noexcept = default;
FalvorDef& FalvorDef::operator=(const FalvorDef&) = default;
FalvorDef& FalvorDef::operator=(FalvorDef&&) noexcept = default;
FalvorDef::~FalvorDef() = default;

BOOL FalvorDef::AddType(const FalvorStruct& type) {
  if (type.GetKind() != PART_FIXED && type.GetKind() != PART_REPEATED) return FALSE;
  try {
    // The position in this list is the type number. The layout base is extended alongside it so
    // that both number the types alike.
    m_structs.push_back(type);
    AddLayoutType(type.GetKind(), type.GetMaxRecords());
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

const FalvorStruct* FalvorDef::GetType(int type) const {
  // The pointer leads into the vector, so a later AddType may invalidate it.
  return type >= 0 && type < static_cast<int>(m_structs.size()) ? &m_structs[static_cast<std::size_t>(type)] : nullptr;
}

BOOL FalvorDef::MakeGridFile(const char* path, const char* firstTitle) const {
  if (path == nullptr || firstTitle == nullptr) return FALSE;
  try {
    // The given title takes column 1, so record types with 2 and 1 columns give Columns=4 and
    // sections Column1 to Column4.
    std::vector<std::string> titles{firstTitle};
    for (const FalvorStruct& s : m_structs) {
      for (int c = 0; c < s.GetColumnCount(); ++c) titles.emplace_back(s.GetColumnTitle(c));
    }
    std::string text = "; grid of part type " + std::to_string(GetPartType()) + "\r\n[Grid]\r\nColumns=" +
                       std::to_string(titles.size()) + "\r\n";
    for (std::size_t i = 0; i < titles.size(); ++i) {
      text += "[Column" + std::to_string(i + 1) + "]\r\nTitle=" + titles[i] + "\r\nWidth=96\r\n";
    }
    // Written beside the target and renamed when complete, so a failed write does not damage a
    // file already at path.
    std::string temporary = std::string(path) + ".tmp";
    // Binary mode keeps the CRLF pairs built above from being translated.
    std::FILE* f = win::OpenFile(temporary, "wb");
    if (f == nullptr) return FALSE;
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered data may fail to be written only at this point.
    written = std::fclose(f) == 0 && written;
    if (written && std::rename(win::ToNativePath(temporary).c_str(), win::ToNativePath(path).c_str()) == 0) {
      return TRUE;
    }
    std::remove(win::ToNativePath(temporary).c_str());
    return FALSE;
  } catch (...) {
    return FALSE;
  }
}
