/*
 * Maps handle numbers to shared kernel objects and builds closing and waiting on that map. The
 * mutex covers only the map: FindObject copies a reference out under the lock, and the wait runs
 * without it. Another thread may therefore close a handle during a wait, and the object lives
 * until the wait returns.
 */
#include "handles.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "win/error.h"

namespace win::detail {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
  std::uintptr_t next = 0x1000;
};

Table& TheTable() {
  static Table* table = new Table;  // kept until exit: handles may be closed from destructors
  return *table;
}

}  // namespace

// Default for kinds of object that do not support waiting; those that do override it.
DWORD KernelObject::Wait(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

HANDLE AddObject(std::shared_ptr<KernelObject> object) {
  try {
    Table& t = TheTable();
    std::lock_guard<std::mutex> lock(t.mutex);
    std::uintptr_t value = t.next;
    // The counter only goes up (0x1000, 0x1004, 0x1008), so the number of a closed handle is not
    // given to the next object.
    t.next += 4;
    t.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
}

std::shared_ptr<KernelObject> FindObject(HANDLE handle) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it != t.objects.end() ? it->second : nullptr;
}

}  // namespace win::detail

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<win::detail::KernelObject> object;
  {
    auto& t = win::detail::TheTable();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == t.objects.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // Moving the reference out first means that the erase destroys only an empty pointer while the
    // lock is held.
    object = std::move(it->second);
    t.objects.erase(it);
  }
  object.reset();  // outside the lock: a destructor may reap or unlock
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  std::shared_ptr<win::detail::KernelObject> object = win::detail::FindObject(handle);
  if (object == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return object->Wait(milliseconds);
}
