/*
 * Handles text files in binary mode, so the CR of each line end is added on writing and stripped
 * on reading by hand.
 */
#include "survey_files.h"

#include <fstream>

namespace demo {

bool WriteLines(const fs::path& file, std::initializer_list<const char*> lines) {
  std::ofstream f(file, std::ios::binary);
  for (const char* line : lines) f << line << "\r\n";
  // After a failed open the insertions do nothing, and this gives false.
  return static_cast<bool>(f);
}

void ShowFile(Section& out, const char* caption, const fs::path& file) {
  out.Say(std::string(caption) + " (" + file.filename().string() + "):");
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.Say("  " + line);
  }
  out.Printed(caption, file);
}

}  // namespace demo
