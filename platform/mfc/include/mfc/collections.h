// The class library's collections as thin templates: CArray (a growable
// array), CList (a doubly linked list addressed by POSITION) and the typed
// arrays CPtrArray, CByteArray, CWordArray, CDWordArray, CUIntArray and
// CStringArray.
//
// Indexes and positions keep the class library's meaning. Where the class
// library would read or write outside the collection (an index out of range,
// a NULL position, the head of an empty list), these read a value-initialised
// element and drop the write instead; RemoveAt and InsertAt clamp as stated.
// A POSITION stays valid until its element is removed. Collections are not
// copied (use Copy or Append).
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "mfc/object.h"
#include "mfc/string.h"
#include "win/types.h"

struct __POSITION {};
using POSITION = __POSITION*;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(data_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return data_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised; a negative size empties the array.
  // `growBy` is accepted for the class library's signature.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    data_.resize(newSize < 0 ? 0 : static_cast<std::size_t>(newSize));
  }
  void FreeExtra() { data_.shrink_to_fit(); }
  void RemoveAll() { data_.clear(); }

  TYPE GetAt(INT_PTR index) const { return InRange(index) ? data_[static_cast<std::size_t>(index)] : TYPE(); }
  void SetAt(INT_PTR index, ARG_TYPE element) {
    if (InRange(index)) data_[static_cast<std::size_t>(index)] = element;
  }
  TYPE& ElementAt(INT_PTR index) { return InRange(index) ? data_[static_cast<std::size_t>(index)] : Spare(); }
  const TYPE& ElementAt(INT_PTR index) const {
    return InRange(index) ? data_[static_cast<std::size_t>(index)] : Spare();
  }
  TYPE& operator[](INT_PTR index) { return ElementAt(index); }
  const TYPE& operator[](INT_PTR index) const { return ElementAt(index); }

  // The elements, contiguous; NULL when empty.
  TYPE* GetData() { return data_.empty() ? nullptr : data_.data(); }
  const TYPE* GetData() const { return data_.empty() ? nullptr : data_.data(); }

  // Grows the array to hold `index` (negative: nothing).
  void SetAtGrow(INT_PTR index, ARG_TYPE element) {
    if (index < 0) return;
    TYPE copy = element;  // `element` may live in this array
    if (static_cast<std::size_t>(index) >= data_.size()) data_.resize(static_cast<std::size_t>(index) + 1);
    data_[static_cast<std::size_t>(index)] = std::move(copy);
  }
  // Returns the new element's index.
  INT_PTR Add(ARG_TYPE element) {
    TYPE copy = element;
    data_.push_back(std::move(copy));
    return GetSize() - 1;
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& src) {
    INT_PTR old = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(data_);
      data_.insert(data_.end(), copy.begin(), copy.end());
    } else {
      data_.insert(data_.end(), src.data_.begin(), src.data_.end());
    }
    return old;
  }
  void Copy(const CArray& src) {
    if (&src != this) data_ = src.data_;
  }
  // Inserts `count` copies at `index`; beyond the end the array grows to
  // `index` first. Negative index or count: nothing.
  void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
    if (index < 0 || count <= 0) return;
    TYPE copy = element;
    if (static_cast<std::size_t>(index) > data_.size()) data_.resize(static_cast<std::size_t>(index));
    data_.insert(data_.begin() + index, static_cast<std::size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* src) {
    if (src == nullptr || start < 0) return;
    std::vector<TYPE> copy(src->data_);
    if (static_cast<std::size_t>(start) > data_.size()) data_.resize(static_cast<std::size_t>(start));
    data_.insert(data_.begin() + start, copy.begin(), copy.end());
  }
  // Removes up to `count` elements from `index` on; out of range: nothing.
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (!InRange(index) || count <= 0) return;
    std::size_t n = std::min(static_cast<std::size_t>(count), data_.size() - static_cast<std::size_t>(index));
    data_.erase(data_.begin() + index, data_.begin() + index + static_cast<std::ptrdiff_t>(n));
  }

 private:
  bool InRange(INT_PTR index) const { return index >= 0 && static_cast<std::size_t>(index) < data_.size(); }
  TYPE& Spare() const {
    spare_ = TYPE();
    return spare_;
  }

  std::vector<TYPE> data_;
  mutable TYPE spare_{};
};

using CPtrArray = CArray<void*, void*>;
using CByteArray = CArray<BYTE, BYTE>;
using CWordArray = CArray<WORD, WORD>;
using CDWordArray = CArray<DWORD, DWORD>;
using CUIntArray = CArray<UINT, UINT>;
using CStringArray = CArray<CString, const CString&>;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 public:
  // `blockSize` is accepted for the class library's signature.
  explicit CList(INT_PTR blockSize = 10) {}
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return count_; }
  INT_PTR GetSize() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  TYPE& GetHead() { return head_ != nullptr ? head_->data : Spare(); }
  const TYPE& GetHead() const { return head_ != nullptr ? head_->data : Spare(); }
  TYPE& GetTail() { return tail_ != nullptr ? tail_->data : Spare(); }
  const TYPE& GetTail() const { return tail_ != nullptr ? tail_->data : Spare(); }

  // Removes and returns the first (last) element; empty: a value-initialised one.
  TYPE RemoveHead() {
    if (head_ == nullptr) return TYPE();
    TYPE value = std::move(head_->data);
    Unlink(head_);
    return value;
  }
  TYPE RemoveTail() {
    if (tail_ == nullptr) return TYPE();
    TYPE value = std::move(tail_->data);
    Unlink(tail_);
    return value;
  }

  POSITION AddHead(ARG_TYPE element) { return Link(new Node{nullptr, head_, element}, nullptr, head_); }
  POSITION AddTail(ARG_TYPE element) { return Link(new Node{tail_, nullptr, element}, tail_, nullptr); }
  void AddHead(const CList* other) {
    if (other == nullptr) return;
    CList copy;
    copy.AddTail(other);
    for (Node* n = copy.tail_; n != nullptr; n = n->prev) AddHead(n->data);
  }
  void AddTail(const CList* other) {
    if (other == nullptr) return;
    INT_PTR n = other->count_;  // `other` may be this list
    Node* node = other->head_;
    for (INT_PTR i = 0; i < n; ++i, node = node->next) AddTail(node->data);
  }
  void RemoveAll() {
    while (head_ != nullptr) Unlink(head_);
  }

  POSITION GetHeadPosition() const { return ToPos(head_); }
  POSITION GetTailPosition() const { return ToPos(tail_); }
  // The element at `pos`, and `pos` moves to the next (previous) one, NULL
  // after the last (first).
  TYPE& GetNext(POSITION& pos) {
    Node* n = FromPos(pos);
    pos = ToPos(n != nullptr ? n->next : nullptr);
    return n != nullptr ? n->data : Spare();
  }
  const TYPE& GetNext(POSITION& pos) const { return const_cast<CList*>(this)->GetNext(pos); }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = FromPos(pos);
    pos = ToPos(n != nullptr ? n->prev : nullptr);
    return n != nullptr ? n->data : Spare();
  }
  const TYPE& GetPrev(POSITION& pos) const { return const_cast<CList*>(this)->GetPrev(pos); }
  TYPE& GetAt(POSITION pos) {
    Node* n = FromPos(pos);
    return n != nullptr ? n->data : Spare();
  }
  const TYPE& GetAt(POSITION pos) const { return const_cast<CList*>(this)->GetAt(pos); }
  void SetAt(POSITION pos, ARG_TYPE element) {
    if (Node* n = FromPos(pos)) n->data = element;
  }
  void RemoveAt(POSITION pos) {
    if (Node* n = FromPos(pos)) Unlink(n);
  }
  // NULL `pos`: at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION pos, ARG_TYPE element) {
    Node* at = FromPos(pos);
    if (at == nullptr) return AddHead(element);
    return Link(new Node{at->prev, at, element}, at->prev, at);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE element) {
    Node* at = FromPos(pos);
    if (at == nullptr) return AddTail(element);
    return Link(new Node{at, at->next, element}, at, at->next);
  }

  // The position of the first element equal to `value` after `startAfter`
  // (NULL: from the head), or NULL.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    Node* n = startAfter != nullptr ? FromPos(startAfter)->next : head_;
    for (; n != nullptr; n = n->next) {
      if (n->data == value) return ToPos(n);
    }
    return nullptr;
  }
  // The position of the element at `index` from the head, or NULL.
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* n = head_;
    while (index-- > 0) n = n->next;
    return ToPos(n);
  }

 private:
  struct Node {
    Node* prev;
    Node* next;
    TYPE data;
  };

  static POSITION ToPos(Node* n) { return reinterpret_cast<POSITION>(n); }
  static Node* FromPos(POSITION p) { return reinterpret_cast<Node*>(p); }

  POSITION Link(Node* n, Node* prev, Node* next) {
    n->prev = prev;
    n->next = next;
    (prev != nullptr ? prev->next : head_) = n;
    (next != nullptr ? next->prev : tail_) = n;
    ++count_;
    return ToPos(n);
  }
  void Unlink(Node* n) {
    (n->prev != nullptr ? n->prev->next : head_) = n->next;
    (n->next != nullptr ? n->next->prev : tail_) = n->prev;
    --count_;
    delete n;
  }
  TYPE& Spare() const {
    spare_ = TYPE();
    return spare_;
  }

  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  INT_PTR count_ = 0;
  mutable TYPE spare_{};
};
