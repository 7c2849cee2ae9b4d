// The checks a file passes before the dynamic loader maps it: a truncated or
// foreign file must fail with a reason, not fault inside the loader.
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "win/error.h"
#include "win/module.h"

namespace win {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#else
#error "the machine of this build has no ELF machine number here"
#endif

// Class and byte order a library must have to fit this process: with 8-byte pointers only 64-bit
// files pass.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Reads exactly `size` bytes at `offset`; false on a short read.
bool ReadAt(int fd, void* out, std::size_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(out);
  // pread may deliver less than asked, so the loop goes on where it stopped. A signal before the
  // first byte is a reason to retry; 0 means the end of the file.
  while (size > 0) {
    ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// [offset, offset + size) lies within a file of `fileSize` bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  // Compares by subtraction because offset + size could wrap: an offset of 2^64 - 1 with size 2
  // would sum to 1 and seem to fit. The first test keeps the subtraction from going below zero.
  return offset <= fileSize && size <= fileSize - offset;
}

// Each test relies on the ones before it: the size from fstat bounds the offsets, and class and
// byte order must match before the other header fields can be read as numbers. On failure *why
// points to a string literal; on success it is left alone.
DWORD Check(int fd, const char** why) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = "not a regular file";
    return ERROR_BAD_EXE_FORMAT;
  }
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  ElfW(Ehdr) header;
  if (!ReadAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    *why = "not an ELF file";
    return ERROR_BAD_EXE_FORMAT;
  }
  if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData ||
      header.e_ident[EI_VERSION] != EV_CURRENT || header.e_machine != kMachine) {
    *why = "an ELF file of another machine";
    return ERROR_BAD_EXE_FORMAT;
  }
  if (header.e_type != ET_DYN) {
    *why = "not a shared object";
    return ERROR_BAD_EXE_FORMAT;
  }
  // The entry size must match because the table is read as an array of this struct, and PN_XNUM is
  // a marker rather than a count. Ten 56-byte entries at offset 64 need a file of at least 624
  // bytes.
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
      !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), fileSize)) {
    *why = "program headers outside the file";
    return ERROR_BAD_EXE_FORMAT;
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
    *why = "program headers outside the file";
    return ERROR_BAD_EXE_FORMAT;
  }
  for (const ElfW(Phdr)& s : segments) {
    // A segment may be larger in memory than in the file, as the loader fills the rest with zeros,
    // but not smaller. Touching a mapped page beyond the end of the file raises SIGBUS, so a
    // truncated segment has to be caught here.
    if (s.p_type == PT_LOAD && (!Inside(s.p_offset, s.p_filesz, fileSize) || s.p_filesz > s.p_memsz)) {
      *why = "a loaded segment lies outside the file (truncated)";
      return ERROR_BAD_EXE_FORMAT;
    }
  }
  return ERROR_SUCCESS;
}

}  // namespace

DWORD CheckLoadable(std::string_view path, std::string* reason) {
  const char* why = "";
  DWORD result = ERROR_SUCCESS;
  // Declared outside the try so that the descriptor is also closed after an exception.
  int fd = -1;
  try {
    std::string native(path);
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; Check then refuses it as
    // not a regular file.
    fd = native.empty() ? -1 : ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      bool missing = native.empty() || errno == ENOENT || errno == ENOTDIR;
      why = missing ? "no such file" : "the file cannot be opened";
      result = missing ? ERROR_MOD_NOT_FOUND : ERROR_ACCESS_DENIED;
    } else {
      result = Check(fd, &why);
    }
    // On success the reason becomes empty. The assignment may run out of memory, and that error
    // then replaces the result.
    if (reason != nullptr) *reason = why;
  } catch (...) {
    result = ERROR_NOT_ENOUGH_MEMORY;
  }
  if (fd >= 0) ::close(fd);
  return result;
}

}  // namespace win
