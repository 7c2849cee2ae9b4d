// The host's path settings: the folders the host keeps, each under an id.
// The folders are the host's (kovrel::SetKorvaPath in Kovrel/testing.h sets
// them); every Kovrel object reads the same ones.
#pragma once

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// The ids the system asks for.
inline constexpr DWORD KORVAPATH_PARTSROOT = 0x40001;  // the root folder of the parts files
inline constexpr DWORD KORVAPATH_SYSTEM = 0x1000B;     // the system folder (holds "SpecLn")
inline constexpr DWORD KORVAPATH_BINDER = 0x20001;     // the binder folder of the current work
inline constexpr DWORD KORVAPATH_DELIVERY = 0x10003;   // the electronic-delivery folder database's folder

class PLATFORM_API Kovrel {
 public:
  Kovrel();
  ~Kovrel();
  // The folder of `id`, a Windows path without a trailing "\"; empty for an
  // id the host has no folder for.
  CString GetKorvaPath(DWORD id) const;
  // The binder folder: GetKorvaPath(KORVAPATH_BINDER).
  CString GetBinderPath() const;
};
