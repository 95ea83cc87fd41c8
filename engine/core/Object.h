#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Base of every shared engine object: an intrusive, non-atomic reference count,
// 1 right after construction. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain();
  void release();
  // Hands one reference to the autorelease pool; returns this.
  Object* autorelease();
  unsigned refCount() const { return refCount_; }

  // Objects alive right now (all classes), for leak checks.
  static size_t liveCount();
  // Demangled class names of the objects alive right now.
  static std::vector<std::string> liveClassNames();

 private:
  unsigned refCount_ = 1;
};

// The one pool: every autorelease() lands here; the main loop drains it at the end of each frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void add(Object* object);
  // Releases each entry once (entries added while draining are released too).
  void drain();
  size_t size() const { return objects_.size(); }
  bool contains(const Object* object) const;

 private:
  std::vector<Object*> objects_;
};

// Factory convention: new (nothrow) T, then init(args...); on success the object is
// auto-released and returned, on failure it is deleted and null returned.
template <typename T, typename... Args>
T* createObject(Args&&... args) {
  T* object = new (std::nothrow) T();
  if (object && object->init(std::forward<Args>(args)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

// Same convention with a named init function.
template <typename T, typename Init, typename... Args>
T* createObjectWith(Init init, Args&&... args) {
  T* object = new (std::nothrow) T();
  if (object && (object->*init)(std::forward<Args>(args)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

// Logs how many engine objects are still alive, by class ("Sprite x3, Node x1"), when any are.
void logLiveObjects(const char* when);

// True in builds without NDEBUG (debug and sanitizer builds).
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Demangled dynamic class name of an object.
std::string className(const Object* object);
std::string demangle(const char* mangled);

// RAII holder of one reference (retains on copy, releases on destruction).
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefPtr() {
    if (object_) object_->release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
