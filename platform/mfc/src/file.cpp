/*
 * Implements binary and text file access on top of C streams, with paths converted by
 * win::ToNativePath. CFile::Open creates the stream and remembers the absolute path; reading,
 * writing, seeking and status calls then work on that stream until Close, and return zero or FALSE
 * without one. CStdioFile adds line reading and writing, and differs from CFile in choosing text
 * mode unless typeBinary is given. Text mode affects only ReadString and WriteString, since the
 * stream itself is always opened as binary. Errors from the system are translated into
 * CFileException causes for callers that pass an exception object.
 */
#include "mfc/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "win/cp932.h"
#include "win/files.h"

namespace {

// The absolute form of a native path, "." and ".." resolved by name.
std::string FullPath(const std::string& native) {
  std::string path = native;
  if (path.empty() || path[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return std::string();
    path = std::string(cwd) + "/" + path;
  }
  // Keeps a stack of names: "/a/./b/../c" pushes a and b, pops b at "..", pushes c and gives
  // "/a/c". A ".." at the root has nothing to pop and is dropped. Symbolic links are not looked
  // up.
  std::vector<std::string> parts;
  std::size_t i = 0;
  // The bound includes path.size() so that a last part without a slash after it is taken too;
  // after a trailing slash that part is empty and skipped.
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const auto& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

int CauseOf(int error) {
  switch (error) {
    case ENOENT:
      return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return CFileException::accessDenied;
    case EMFILE:
    case ENFILE:
      return CFileException::tooManyOpenFiles;
    case ENOSPC:
      return CFileException::diskFull;
    default:
      return CFileException::generic;
  }
}

BOOL Fill(const struct stat& st, const std::string& full, CFileStatus& status) {
  // Refuses a path that would not fit with its terminator, before any field of status is changed.
  if (full.size() >= sizeof status.m_szFullName) return FALSE;
  status.m_ctime = CTime(st.st_ctime);
  status.m_mtime = CTime(st.st_mtime);
  status.m_atime = CTime(st.st_atime);
  status.m_size = static_cast<ULONGLONG>(st.st_size);
  status.m_attribute = 0;
  if (S_ISDIR(st.st_mode)) status.m_attribute |= CFile::directory;
  // Read-only means that no write bit is set for owner, group or others; it does not tell whether
  // this process may write.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) status.m_attribute |= CFile::readOnly;
  std::memcpy(status.m_szFullName, full.c_str(), full.size() + 1);
  return TRUE;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CFile::CFile() = default;
CFile::~CFile() { Close(); }

BOOL CFile::Open(LPCSTR name, UINT flags, CFileException* error) {
  // Fills the caller's exception object, if there is one, and returns FALSE so that each exit can
  // return it directly.
  auto fail = [&](int err) {
    if (error != nullptr) {
      error->m_cause = CauseOf(err);
      error->m_lOsError = err;
      error->m_strFileName = name != nullptr ? name : "";
    }
    return FALSE;
  };
  // An open file is not closed implicitly; EBUSY has no case in CauseOf, so the cause is generic.
  if (m_pStream != nullptr) return fail(EBUSY);
  if (name == nullptr || *name == '\0') return fail(ENOENT);
  try {
    std::string native = win::ToNativePath(name);
    int access = flags & 3;
    int oflags = O_CLOEXEC | (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
    // modeCreate empties an existing file unless modeNoTruncate is also given. Without modeCreate
    // a missing file is an error.
    if ((flags & modeCreate) != 0) oflags |= O_CREAT | ((flags & modeNoTruncate) != 0 ? 0 : O_TRUNC);
    int fd = ::open(native.c_str(), oflags, 0666);
    if (fd < 0) return fail(errno);
    struct stat st;
    // open succeeds on a directory when reading, so the type is checked here. Anything but a
    // regular file is reported as access denied.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return fail(EISDIR);
    }
    std::FILE* f = ::fdopen(fd, access == modeWrite ? "wb" : access == modeReadWrite ? "r+b" : "rb");
    if (f == nullptr) {
      // Saved first, because close may change errno.
      int err = errno;
      ::close(fd);
      return fail(err);
    }
    m_pStream = f;
    m_strFileName = CString(FullPath(native));
    m_bText = (flags & typeText) != 0 && (flags & typeBinary) == 0;
    return TRUE;
  } catch (...) {
    return fail(ENOMEM);
  }
}

void CFile::Close() {
  if (m_pStream != nullptr) std::fclose(m_pStream);
  m_pStream = nullptr;
  m_strFileName.Empty();
}

// May return fewer bytes than asked at the end of the file or on an error. In a modeReadWrite
// file, C requires a Flush or Seek between a Write and the next Read.
UINT CFile::Read(void* buffer, UINT count) {
  if (m_pStream == nullptr || buffer == nullptr) return 0;
  return static_cast<UINT>(std::fread(buffer, 1, count, m_pStream));
}

BOOL CFile::Write(const void* buffer, UINT count) {
  if (m_pStream == nullptr || (buffer == nullptr && count != 0)) return FALSE;
  return std::fwrite(buffer, 1, count, m_pStream) == count ? TRUE : FALSE;
}

BOOL CFile::Flush() { return m_pStream != nullptr && std::fflush(m_pStream) == 0 ? TRUE : FALSE; }

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (m_pStream == nullptr) return 0;
  // Any value other than current or end counts from the beginning. The result is the position
  // afterwards.
  int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  ::fseeko(m_pStream, static_cast<off_t>(offset), whence);
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  if (m_pStream == nullptr) return 0;
  off_t at = ::ftello(m_pStream);
  return at < 0 ? 0 : static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
  if (m_pStream == nullptr) return 0;
  // Bytes still in the stream's buffer are not yet part of st_size.
  std::fflush(m_pStream);
  struct stat st;
  return ::fstat(::fileno(m_pStream), &st) == 0 ? static_cast<ULONGLONG>(st.st_size) : 0;
}

CString CFile::GetFileName() const {
  // ReverseFind gives -1 without a slash, so Mid then starts at 0 and returns the whole name.
  int slash = m_strFileName.ReverseFind('/');
  return m_strFileName.Mid(slash + 1);
}

BOOL CFile::GetStatus(CFileStatus& status) const {
  if (m_pStream == nullptr) return FALSE;
  std::fflush(m_pStream);
  struct stat st;
  if (::fstat(::fileno(m_pStream), &st) != 0) return FALSE;
  return Fill(st, std::string(m_strFileName.View()), status);
}

// Works by name without opening the file, so unlike Open it also accepts a directory.
BOOL CFile::GetStatus(LPCSTR name, CFileStatus& status) {
  if (name == nullptr || *name == '\0') return FALSE;
  try {
    std::string native = win::ToNativePath(name);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) return FALSE;
    return Fill(st, FullPath(native), status);
  } catch (...) {
    return FALSE;
  }
}

BOOL CFile::Remove(LPCSTR name) {
  if (name == nullptr || *name == '\0') return FALSE;
  try {
    return ::unlink(win::ToNativePath(name).c_str()) == 0 ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}

CStdioFile::CStdioFile() = default;

BOOL CStdioFile::Open(LPCSTR name, UINT flags, CFileException* error) {
  if ((flags & typeBinary) == 0) flags |= typeText;
  return CFile::Open(name, flags, error);
}

// FALSE means end of file or failure; an empty line gives TRUE with empty text, and so does a last
// line without a newline its text. In text mode "ab\r\n" has n = 4, shrinks to 3 and then 2,
// giving "ab". A "\r" not followed by "\n" stays.
BOOL CStdioFile::ReadString(CString& text) {
  text.Empty();
  if (m_pStream == nullptr) return FALSE;
  char* line = nullptr;
  std::size_t capacity = 0;
  ssize_t n = ::getline(&line, &capacity, m_pStream);
  if (n < 0) {
    // getline may allocate the buffer even when it fails, so every way out frees it.
    std::free(line);
    return FALSE;
  }
  std::size_t size = static_cast<std::size_t>(n);
  if (size > 0 && line[size - 1] == '\n') {
    --size;
    if (m_bText && size > 0 && line[size - 1] == '\r') --size;
  }
  try {
    text = CString(std::string_view(line, size));
  } catch (...) {
    std::free(line);
    return FALSE;
  }
  std::free(line);
  return TRUE;
}

BOOL CStdioFile::WriteString(LPCSTR text) {
  if (m_pStream == nullptr || text == nullptr) return FALSE;
  if (!m_bText) return std::fputs(text, m_pStream) >= 0 ? TRUE : FALSE;
  // Going byte by byte does not split characters, as no second byte in CP932 equals "\n". No
  // newline is added at the end.
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n' && std::fputc('\r', m_pStream) == EOF) return FALSE;
    if (std::fputc(*p, m_pStream) == EOF) return FALSE;
  }
  return TRUE;
}
