/*
 * Keeps a sorted map of counted pointers, taking a reference when a value goes in and giving it
 * back when the value leaves. Assignment takes its argument by value and swaps, so the parameter's
 * destructor releases the former contents. Removals change the map before calling release(), so a
 * destructor that reaches back into it finds it consistent.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// String-keyed map holding one reference to each value; iterates in key order.
template <typename T>
class RefMap {
 public:
  using const_iterator = typename std::map<std::string, T*>::const_iterator;

  RefMap() = default;
  RefMap(const RefMap& other) : items_(other.items_) {
    for (auto& kv : items_) kv.second->retain();
  }
  RefMap& operator=(RefMap other) noexcept {
    items_.swap(other.items_);
    return *this;
  }
  ~RefMap() { clear(); }

  void insert(const std::string& key, T* value) {
    // Null is ignored and leaves an existing entry in place.
    if (!value) return;
    // Retained before the old value is released, so inserting the same object under its key again
    // cannot destroy it in between.
    value->retain();
    auto it = items_.find(key);
    if (it != items_.end()) {
      T* old = it->second;
      it->second = value;
      old->release();
    } else {
      items_.emplace(key, value);
    }
  }
  void erase(const std::string& key) {
    auto it = items_.find(key);
    if (it == items_.end()) return;
    T* old = it->second;
    items_.erase(it);
    old->release();
  }
  T* find(const std::string& key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (auto& kv : items_) out.push_back(kv.first);
    return out;
  }
  void clear() {
    std::map<std::string, T*> old;
    old.swap(items_);
    for (auto& kv : old) kv.second->release();
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::map<std::string, T*> items_;
};

}  // namespace engine
