// The host's DM code database: what the host keeps for each classification
// code and figure division (the pattern of a patterned line, its scales and
// defaults, and named values of other kinds of records).
//
// The database is a text file of the host's (GetDMCodeRecFileName): CP932,
// one record a line (CRLF or LF), fields separated by commas:
//
//   code,figureDiv,folder\file,hScale,vScale,offset,side[,name=value]...
//
//  - code, figureDiv: integers 0 to 65535;
//  - folder\file: the pattern's parts file name (a folder, "\" and a file
//    name); may be empty for a record without a pattern;
//  - hScale, vScale: the pattern's horizontal and vertical scales, finite
//    and above 0;
//  - offset: the default distance from the base line, finite;
//  - side: the default side, an integer 0 to 65535;
//  - then any number of named values `name=value` (a name of at least one
//    character without "="; the value is the text up to the next comma).
//    The value named "kind" (an integer 0 to 65535, 0 when absent) is the
//    record's kind: 0 line records, 3 text records. A text record keeps the
//    text's style in "height" (the text height, a finite number above 0) and
//    "font" (the font number, an integer 0 to 65535); a value that breaks
//    its rule counts as absent (GetTextHeight, GetFontNo).
// Blanks are part of a field (a number with blanks is no number). A line
// that breaks these rules is skipped; so are empty lines. A file of more
// than kMaxFileSize bytes is not read.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// The path of the host's DM code database (the host sets it,
// farnel::SetDMCodeRecFileName in Farnel/testing.h); empty when it has none.
PLATFORM_API void GetDMCodeRecFileName(CString& out);

// A record list (ReadFile fills it) whose entries are records of the same
// class (SerchRecord finds one). Allocate a list with new (std::nothrow): a
// failure asked for (farnel::FailNewAt) gives NULL there; it may also live
// on the stack. A record that SerchRecord gives belongs to the list and
// lives as long as the list, until the next ReadFile.
class PLATFORM_API CDMCodeRec {
 public:
  static constexpr std::size_t kMaxFileSize = 16u << 20;

  CDMCodeRec();
  virtual ~CDMCodeRec();
  CDMCodeRec(const CDMCodeRec&) = delete;
  CDMCodeRec& operator=(const CDMCodeRec&) = delete;
  CDMCodeRec(CDMCodeRec&&) noexcept;
  CDMCodeRec& operator=(CDMCodeRec&&) noexcept;

  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept;
  static void* operator new(std::size_t) = delete;

  // Replaces the list by the records of the file `path`: 1 when the file was
  // read (bad lines skipped), 0 when it cannot be (the list then empty).
  int ReadFile(const char* path);
  // The same from the file's bytes.
  int ReadText(std::string_view text);
  // The first record of that code, figure division and kind; NULL when the
  // list has none.
  CDMCodeRec* SerchRecord(WORD code, WORD figureDiv, WORD kind);
  int GetCount() const { return static_cast<int>(m_records.size()); }

  // The record's values (a list object's own are a record's defaults).
  WORD GetCode() const { return m_code; }
  WORD GetFigureDiv() const { return m_figureDiv; }
  WORD GetKind() const { return m_kind; }
  const CString& GetPtnFileName() const { return m_fileName; }
  double GetHScale() const { return m_hScale; }
  double GetVScale() const { return m_vScale; }
  double GetOffset() const { return m_offset; }
  WORD GetSide() const { return m_side; }
  // The named value; NULL when the record has none of that name (names
  // compare exactly). Valid as long as the record.
  const char* GetValue(const char* name) const;
  // The text style of a text record: 1 and *out the value "height" (or
  // "font"); 0, *out untouched, when the record has none that keeps its
  // rule or out is NULL.
  int GetTextHeight(double* out) const;
  int GetFontNo(WORD* out) const;

 private:
  // One record from one line; false for a line that breaks the rules.
  bool ParseLine(std::string_view line);

  WORD m_code = 0;
  WORD m_figureDiv = 0;
  WORD m_kind = 0;
  CString m_fileName;
  double m_hScale = 1.0;
  double m_vScale = 1.0;
  double m_offset = 0.0;
  WORD m_side = 0;
  std::vector<std::pair<std::string, std::string>> m_values;
  std::vector<CDMCodeRec> m_records;
};
