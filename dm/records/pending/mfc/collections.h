// TEMPORARY development stand-in until platform/mfc provides the arrays.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>
#include "mfc/object.h"
#include "win/types.h"
// Wraps a std::vector as a growable array; indexes are signed and not range-checked.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  INT_PTR GetSize() const { return static_cast<INT_PTR>(v_.size()); }
  // A negative size empties the array; the second argument is ignored.
  void SetSize(INT_PTR n, INT_PTR = -1) { v_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  // Copying first keeps an item from this same array valid when push_back reallocates, and leaves
  // the caller's item unmoved.
  INT_PTR Add(ARG_TYPE item) { TYPE copy = item; v_.push_back(std::move(copy)); return GetSize() - 1; }
  void RemoveAll() { v_.clear(); }
  TYPE& operator[](INT_PTR i) { return v_[static_cast<std::size_t>(i)]; }
  const TYPE& operator[](INT_PTR i) const { return v_[static_cast<std::size_t>(i)]; }
  TYPE GetAt(INT_PTR i) const { return v_[static_cast<std::size_t>(i)]; }
 private:
  std::vector<TYPE> v_;
};
using CPtrArray = CArray<void*, void*>;
