// The table behind HANDLE (internal to the layer): every kernel object is a
// KernelObject kept alive by the table until CloseHandle, and by any call
// that is using it.
#pragma once

#include <memory>

#include "win/handle.h"

namespace win::detail {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // WaitForSingleObject on this object.
  virtual DWORD Wait(DWORD milliseconds);
};

// Adds the object and returns its new handle; NULL when it cannot be added.
HANDLE AddObject(std::shared_ptr<KernelObject> object);
// The object of a handle, or NULL.
std::shared_ptr<KernelObject> FindObject(HANDLE handle);

template <class T>
std::shared_ptr<T> FindAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindObject(handle));
}

}  // namespace win::detail
