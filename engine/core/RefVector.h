/*
 * Wraps a vector of raw pointers and pairs each stored pointer, duplicates included, with one
 * retain() that is undone when that slot goes away. Adding retains before storing; removing takes
 * the pointer out of the vector first and releases it last, so code run by a destructor does not
 * meet a dying element here. Accessors hand out borrowed pointers without adding a reference.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace engine {

// A vector of T* that holds one reference to each element; never holds null.
template <typename T>
class RefVector {
 public:
  using iterator = typename std::vector<T*>::iterator;
  using const_iterator = typename std::vector<T*>::const_iterator;

  RefVector() = default;
  RefVector(std::initializer_list<T*> items) {
    for (T* item : items) push_back(item);
  }
  RefVector(const RefVector& other) : items_(other.items_) {
    for (T* item : items_) item->retain();
  }
  // The references travel with the pointers, so nothing is retained; emptying the source keeps its
  // destructor from releasing them.
  RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  RefVector& operator=(RefVector other) noexcept {
    items_.swap(other.items_);
    return *this;
  }
  ~RefVector() { clear(); }

  void push_back(T* item) {
    ENGINE_ASSERT(item != nullptr, "RefVector cannot hold null");
    if (!item) return;
    item->retain();
    items_.push_back(item);
  }
  void insert(size_t index, T* item) {
    ENGINE_ASSERT(item != nullptr, "RefVector cannot hold null");
    if (!item) return;
    item->retain();
    // The index may equal size(), which appends; anything larger is out of bounds.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
  }
  iterator erase(iterator it) {
    // Read before the erase, which invalidates the iterator.
    T* item = *it;
    iterator next = items_.erase(it);
    item->release();
    return next;
  }
  void erase(size_t index) { erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }
  // Removes the first occurrence.
  void remove(T* item) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (*it == item) {
        erase(it);
        // Must leave the loop here, since the erase has invalidated its iterator. Further copies
        // of the item stay, with their references.
        return;
      }
    }
  }
  void pop_back() {
    if (items_.empty()) return;
    T* item = items_.back();
    items_.pop_back();
    item->release();
  }
  void clear() {
    std::vector<T*> old;
    old.swap(items_);
    for (T* item : old) item->release();
  }

  // at() throws std::out_of_range on a bad index, while operator[], front() and back() rely on the
  // caller to stay in range.
  T* at(size_t i) const { return items_.at(i); }
  T* operator[](size_t i) const { return items_[i]; }
  T* front() const { return items_.front(); }
  T* back() const { return items_.back(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool contains(const T* item) const { return indexOf(item) >= 0; }
  long indexOf(const T* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == item) return static_cast<long>(i);
    return -1;
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const std::vector<T*>& raw() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
