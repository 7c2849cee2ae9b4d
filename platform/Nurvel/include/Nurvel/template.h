// The host's grid template files ("*.kst"): the columns of a sheet control.
//
// A template is an INI file (CP932, read with the profile functions of
// win/profile.h):
//
//   [Grid]
//   Columns=2          the number of data columns, 1 to NURVEL_MAX_COLUMNS
//   [Column1]          one section a column, numbered from 1
//   Title=距離         the column's heading (may be empty; at most
//                      NURVEL_MAX_TITLE bytes are kept, cut at a character)
//   Width=96           its width in pixels, 1 to NURVEL_MAX_WIDTH
//   [Column2]
//   ...
//
// Numbers are plain decimal digits. A file that is missing or unreadable, a
// [Grid] without a valid Columns, or a column whose section, Title or Width
// is missing or whose Width is not valid, is no template: the read fails and
// gives no columns. Other sections and keys are not read.
//
// Where templates are: a name with a folder part ('\' or '/') is a path as
// given; a plain name is looked up in the host's template folder (set by the
// host, nurvel::SetTemplateFolder in Nurvel/testing.h; until then the
// current folder).
#pragma once

#include <string>
#include <vector>

#include "mfc/string.h"
#include "win/export.h"

inline constexpr int NURVEL_MAX_COLUMNS = 64;
inline constexpr int NURVEL_MAX_WIDTH = 10000;
inline constexpr std::size_t NURVEL_MAX_TITLE = 64;

struct PLATFORM_API NurvelColumn {
  CString title;
  int width = 0;
};

// Reads the template at `path` into *columns (emptied first): true when it
// is one. NULL arguments give false.
PLATFORM_API bool NurvelReadTemplate(const char* path, std::vector<NurvelColumn>* columns);

// The path a template name stands for (see the top of this file).
PLATFORM_API std::string NurvelTemplatePath(const char* name);
