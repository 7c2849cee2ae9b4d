/*
 * Turns a template name into a path and reads the columns stored there, giving the whole list or
 * an empty one. NurvelReadTemplate uses its path as it stands, so a caller resolves a plain name
 * with NurvelTemplatePath first, which reads the folder string SetTemplateFolder writes.
 */
#include "Nurvel/template.h"

#include <optional>
#include <string_view>

#include "Nurvel/testing.h"
#include "win/cp932.h"
#include "win/files.h"
#include "win/profile.h"

namespace {

std::string& Folder() {
  // Never deleted, so the string stays usable while other static objects are destroyed.
  static auto* folder = new std::string;
  return *folder;
}

// A plain decimal number within 1..max; 0 when it is none.
int Number(const std::optional<std::string>& text, int max) {
  // Nine digits reach at most 999999999, so the sum below cannot overflow an int.
  if (!text || text->empty() || text->size() > 9) return 0;
  int value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= max ? value : 0;
}

}  // namespace

namespace nurvel {
void SetTemplateFolder(const std::string& folder) { Folder() = folder; }
std::string TemplateFolder() { return Folder(); }
}  // namespace nurvel

std::string NurvelTemplatePath(const char* name) {
  std::string_view n = name != nullptr ? name : "";
  bool plain = n.find('/') == std::string_view::npos;
  for (std::size_t i = 0; plain && i < n.size(); ++i) {
    // In CP932 the second byte of a character can equal a backslash; only a real separator makes
    // the name a path.
    if (n[i] == '\\' && !cp932::IsTrailByteAt(n, i)) plain = false;
  }
  if (!plain || Folder().empty()) return std::string(n);
  return Folder() + "/" + std::string(n);
}

bool NurvelReadTemplate(const char* path, std::vector<NurvelColumn>* columns) {
  if (columns == nullptr) return false;
  columns->clear();
  if (path == nullptr || !win::FileReadable(path)) return false;
  try {
    int count = Number(win::IniRead(path, "Grid", "Columns"), NURVEL_MAX_COLUMNS);
    if (count == 0) return false;
    // Collected apart, so a bad second column does not leave the first in *columns.
    std::vector<NurvelColumn> read;
    for (int i = 1; i <= count; ++i) {
      std::string section = "Column" + std::to_string(i);
      std::optional<std::string> title = win::IniRead(path, section, "Title");
      int width = Number(win::IniRead(path, section, "Width"), NURVEL_MAX_WIDTH);
      if (!title || width == 0) return false;
      NurvelColumn column;
      column.title = cp932::Cut(*title, NURVEL_MAX_TITLE).c_str();
      column.width = width;
      read.push_back(column);
    }
    *columns = std::move(read);
    return true;
  } catch (...) {
    columns->clear();
    return false;
  }
}
