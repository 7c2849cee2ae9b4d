// The bytes of a fuzz input taken as the arguments of a sequence of calls:
// bytes, and records filled from the bytes that follow (zero past the end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace survey_fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  unsigned Byte() { return at_ < size_ ? data_[at_++] : 0u; }
  template <class T>
  T Record() {
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::size_t n = sizeof record < size_ - at_ ? sizeof record : size_ - at_;
    if (n > 0) std::memcpy(static_cast<void*>(&record), data_ + at_, n);
    at_ += n;
    return record;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace survey_fuzz
