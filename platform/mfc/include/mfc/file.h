// Files of the class library: CFile reads and writes bytes, CStdioFile adds
// text lines. Names go through the file layer (win/files.h: a '\' becomes
// '/'); a file's path is kept absolute. Nothing throws: where the class
// library throws a CFileException, Open fills the one it is given and
// returns FALSE, and Write, WriteString, Flush and Remove return FALSE (a
// caller that ignores the result reads as the class library's code does).
// Only regular files open; a folder does not.
#pragma once

#include <cstdio>

#include "mfc/object.h"
#include "mfc/string.h"
#include "mfc/time.h"
#include "win/export.h"
#include "win/types.h"

struct CFileStatus {
  CTime m_ctime;  // last change of the file's status
  CTime m_mtime;  // last write
  CTime m_atime;  // last read
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;          // CFile::Attribute bits
  char m_szFullName[MAX_PATH]{};  // absolute, '.' and '..' resolved
};

class PLATFORM_API CFileException {
 public:
  enum {
    none,
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  int m_cause = none;
  LONG m_lOsError = 0;  // errno
  CString m_strFileName;
};

class PLATFORM_API CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, directory = 0x10 };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile();
  ~CFile() override;  // closes an open file

  // Opens `name` (modeCreate makes it, emptied unless modeNoTruncate). The
  // share modes are accepted and not enforced. FALSE when a file is open
  // already or the name cannot be opened; `error` then tells why.
  virtual BOOL Open(LPCSTR name, UINT flags, CFileException* error = nullptr);
  virtual void Close();
  // Bytes read; 0 at the end or when nothing is open.
  virtual UINT Read(void* buffer, UINT count);
  virtual BOOL Write(const void* buffer, UINT count);
  virtual BOOL Flush();
  // The new position; the old one when the seek fails.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  ULONGLONG GetPosition() const;
  ULONGLONG GetLength() const;

  // The absolute path the file was opened with; empty when none.
  CString GetFilePath() const { return m_strFileName; }
  // Its last part.
  CString GetFileName() const;
  BOOL GetStatus(CFileStatus& status) const;
  // FALSE when nothing is at `name` or its full path does not fit.
  static BOOL GetStatus(LPCSTR name, CFileStatus& status);
  // Removes the file `name` (not a folder).
  static BOOL Remove(LPCSTR name);

 protected:
  std::FILE* m_pStream = nullptr;
  CString m_strFileName;
  BOOL m_bText = FALSE;
};

class PLATFORM_API CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  // As CFile::Open, in text mode unless typeBinary is given.
  BOOL Open(LPCSTR name, UINT flags, CFileException* error = nullptr) override;
  // The next line into `text` without its end: "\n", in text mode also a
  // "\r" before it. FALSE at the end of the file.
  virtual BOOL ReadString(CString& text);
  // Writes `text`; in text mode each "\n" as "\r\n".
  virtual BOOL WriteString(LPCSTR text);
};
