// The host's report form files ("*.frm"): the page of a form, the fields the
// print-out fills and its tables.
//
// A form file is text (CP932, lines ending in CRLF or LF), one record a
// line, fields separated by commas; a line that is empty or starts with ';'
// is a comment. Lengths are millimetres on the page, x to the right and y
// down from its top left corner.
//
//   FORM,<width>,<height>,<title>           the first record, once
//   FIELD,<no>,<x>,<y>,<text height>        where field <no> is written
//   TEXT,<x>,<y>,<text height>,<text>       a fixed text of the form
//   TABLE,<no>,<rows>,<x>,<y>,<row height>  table <no>: <rows> rows a page,
//                                           the first row's top at (x, y)
//   COLUMN,<table>,<field>,<x>,<width>,<heading>
//                                           field <field> of a row of the
//                                           table (defined above) goes in
//                                           the column from x, headed by
//                                           <heading> above the first row
//
// The last field of FORM, TEXT and COLUMN is the rest of the line (it may
// hold commas; at most XANDEL_MAX_TEXT bytes). Numbers are decimal; a length
// lies in 0..XANDEL_MAX_LENGTH (page sizes, text and row heights and widths
// above 0), a field or table number in 1..99999, a row count in
// 0..XANDEL_MAX_ROWS; a number appears once per kind (a second FIELD 3 or
// TABLE 1001 is an error). Any other record, a missing or extra field, a
// number out of its range, more than XANDEL_MAX_RECORDS records or a file of
// more than XANDEL_MAX_BYTES bytes makes the file no form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "win/export.h"

inline constexpr double XANDEL_MAX_LENGTH = 10000.0;
inline constexpr int XANDEL_MAX_ROWS = 1000;
inline constexpr std::size_t XANDEL_MAX_TEXT = 256;
inline constexpr std::size_t XANDEL_MAX_RECORDS = 4096;
inline constexpr std::size_t XANDEL_MAX_BYTES = 1 << 20;

struct XandelField {
  int no = 0;
  double x = 0, y = 0, height = 0;
};

struct XandelText {
  double x = 0, y = 0, height = 0;
  std::string text;
};

struct XandelColumn {
  int field = 0;
  double x = 0, width = 0;
  std::string heading;
};

struct XandelTable {
  int no = 0;
  int rows = 0;
  double x = 0, y = 0, rowHeight = 0;
  std::vector<XandelColumn> columns;
};

struct PLATFORM_API XandelForm {
  std::string title;
  double width = 0, height = 0;
  std::vector<XandelField> fields;
  std::vector<XandelText> texts;
  std::vector<XandelTable> tables;

  // NULL when the form has none of that number.
  const XandelField* FindField(int no) const;
  const XandelTable* FindTable(int no) const;
};

// Reads the form at `path` (a Windows or native path) into *form (replaced):
// true when it is one; false, *form empty, when it is not, cannot be read or
// an argument is NULL.
PLATFORM_API bool XandelReadForm(const char* path, XandelForm* form);
// The same for the bytes of a file.
PLATFORM_API bool XandelParseForm(std::string_view bytes, XandelForm* form);
