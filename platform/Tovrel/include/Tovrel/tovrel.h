// The host's report-form object: one document at a time on a form file
// (Xandel/form.h), filled by a print-out and closed.
//
// A document has pages from 1 and a current page (1 at first). Its fields:
//  - PutField outside a table block gives a field of the document (on every
//    page); inside a block, a field of the block's row;
//  - PutField2 gives a field of one page.
// A table's rows: TableBlockStart opens a row of the table on the current
// page, TableBlockEnd closes it. A page holds the table's rows a page (the
// form's TABLE record); a row started on a full page first moves the
// document to the next page by itself. PageNextTableControl moves to the
// next page at once. A table of no rows a page (or one the form lacks)
// takes no rows: TableBlockStart gives 0 and the fields put until
// TableBlockEnd are dropped.
//
// CloseDoc ends the document: the host records it (tovrel::Documents in
// Tovrel/testing.h) and, when the host has an output folder, writes it as a
// text file and one SVG picture a page, for a person to look at.
#pragma once

#include <memory>

#include "win/export.h"
#include "win/types.h"

class PLATFORM_API Tovrel {
 public:
  // The printer's settings (the host's; recorded with each document).
  Tovrel(int device, ULONG flags, int option);
  // A document still open is dropped, not recorded.
  ~Tovrel();
  Tovrel(const Tovrel&) = delete;
  Tovrel& operator=(const Tovrel&) = delete;

  // Opens a document of form kind `kind` on the form file `formFile` with
  // the two head texts (NULL: empty). 0, or -1 when a document is open
  // already, the form cannot be read or the host refuses.
  int CreateDoc(int kind, const char* formFile, const char* text1, const char* text2);
  // 1, or 0 without an open document (or a field of a refused row).
  int PutField(int field, const char* text);
  // Field `field` of page `page` (from 1): 1, or 0 for a page below 1.
  int PutField2(int field, int page, const char* text, int flag);
  // The rows of the table still free on the current page (0 for a table
  // the form lacks or without an open document).
  int GetTableRestRecordCount(int table);
  int PageNextTableControl(int table);
  int TableBlockStart(int table);
  int TableBlockEnd(int table);
  // 1 when the document was recorded (and written, with an output folder);
  // 0 without an open document or when a file could not be written.
  int CloseDoc();

 private:
  struct Doc;
  int m_nDevice;
  ULONG m_nFlags;
  int m_nOption;
  std::unique_ptr<Doc> m_pDoc;
};
