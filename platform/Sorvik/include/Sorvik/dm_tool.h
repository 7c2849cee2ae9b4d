// The host's DM file tool: the list file of source extended-DM files
// (DM_FLIST) and the tool that writes a DM index file over such a list
// (DM_TOOL). Texts and paths are CP932; paths may be Windows paths ('\'
// becomes '/' at the file layer).
//
// The list file: one source path a line, each line ending in CRLF.
//
// The index file (our format; CP932 text, one record a line, CRLF):
//
//   DMINDEX,1                 format and version
//   KEI,<n>                   coordinate system, 1..19
//   PLAN,<text>               RECA values of the tool INI, as written there
//   BOOKYEAR,<text>           (empty when the key is absent)
//   BOOKNAME,<text>
//   COUNT,<n>                 number of source records
//   <i>,<path>,<size>         one a source, in list order, i from 1: the path
//                             as the list gives it (everything between the
//                             first and the last comma), its size in bytes
//
// A tool object writes nothing at construction. DM_Index writes the index
// whole or not at all (a temporary beside it, then renamed over it) and
// appends one line to the log file, whatever the result.
#pragma once

#include <cstddef>
#include <new>
#include <string>

#include "mfc/file.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API DM_FLIST : public CStdioFile {
 public:
  DM_FLIST();
  ~DM_FLIST() override;

  // Opens the list for writing: `name`, or with an empty name a new
  // temporary file ("dmlist-*.lst" in TMPDIR, else /tmp) whose path
  // GetFilePath gives. 0 when open; 1 when it cannot be made. `mode` is
  // accepted (0 is the one callers pass).
  int LstWriteOpen(const CString& name, int mode);
  // Writes `path` as one line. 0; -1 when nothing is open, the path holds a
  // line break or the write fails.
  int LstWrite(const CString& path);
  // Closes the list. 0; -1 when the lines did not all reach the file.
  int LstClose();

  // Allocation as the tool's callers do it: `new (std::nothrow)` gives NULL
  // when the object cannot be made (also on demand, Sorvik/testing.h).
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
};

class PLATFORM_API DM_TOOL {
 public:
  // The tool INI (section RECA: PLAN, BOOKYEAR, BOOKNAME), the log file and
  // the window that owns the tool's messages (it shows none).
  DM_TOOL(const char* toolIni, const char* logFile, HWND owner);
  ~DM_TOOL();
  DM_TOOL(const DM_TOOL&) = delete;
  DM_TOOL& operator=(const DM_TOOL&) = delete;

  // Writes the index `indexFile` over the sources that the list file names,
  // in coordinate system `kei`; each source is read through to its end
  // first. `mode` is accepted (callers pass 1).
  // 0 done; 1 the list cannot be read; 2 `kei` outside 1..19; 3 a source
  // cannot be read (an empty line counts as one); 4 the index cannot be
  // written, or it names one of the sources. Nothing is written unless 0.
  int DM_Index(const char* listFile, const char* indexFile, int kei, int mode);

  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;

 private:
  std::string toolIni_;
  std::string logFile_;
  HWND owner_;
};
