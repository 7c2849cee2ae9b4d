/*
 * Replaces the global operator new and delete with versions over malloc and free that can fail
 * once on request. The throwing and nothrow forms all draw on the one countdown in Allocate, so a
 * count covers both kinds together.
 */
#include "fail_allocation.h"

#include <cstdlib>
#include <new>

namespace {
long failAfter = -1;
bool failed = false;

void* Allocate(std::size_t size) {
  if (failAfter == 0) {
    // Disarmed before failing, so that allocations made while the failure is handled succeed: with
    // a count of 2, two succeed, the third fails and the fourth succeeds.
    failAfter = -1;
    failed = true;
    return nullptr;
  }
  if (failAfter > 0) --failAfter;
  // malloc(0) may return null, which would pass for a failed allocation.
  return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace survey_test {
void FailAllocationAfter(long count) {
  failAfter = count;
  failed = false;
}
bool AllocationFailed() { return failed; }
}  // namespace survey_test

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // these are the replacements
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
