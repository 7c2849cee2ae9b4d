// What the two survey sections share: a field book written from its lines
// (CP932, CR LF) and written files shown on the page.
#pragma once

#include <initializer_list>
#include <string>

#include "section.h"

namespace demo {

// Writes `lines` (the system's text) to `file`, each ended with CR LF.
bool WriteLines(const fs::path& file, std::initializer_list<const char*> lines);

// The file printed to the terminal (indented) and shown on the page.
void ShowFile(Section& out, const char* caption, const fs::path& file);

}  // namespace demo
