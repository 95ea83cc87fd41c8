#pragma once

#include <jni.h>

namespace engine::jni {

// Owns one local reference (DeleteLocalRef on destruction). Threads attached from native code
// never return to Java, so a local reference that is not deleted stays alive for good.
class LocalRef {
 public:
  LocalRef() = default;
  // Takes ownership of `ref`, a local reference of `env`'s thread.
  LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef(LocalRef&& other) noexcept;
  LocalRef& operator=(LocalRef&& other) noexcept;
  ~LocalRef();

  jobject get() const { return ref_; }
  template <typename T>
  T as() const {
    return static_cast<T>(ref_);
  }
  explicit operator bool() const { return ref_ != nullptr; }
  // Gives up ownership; the caller deletes the reference.
  jobject release();
  void reset();

 private:
  JNIEnv* env_ = nullptr;
  jobject ref_ = nullptr;
};

// Owns one global reference. Copying makes a new global reference to the same object. The env is
// taken from the calling thread each time, since global references outlive any one thread.
class GlobalRef {
 public:
  GlobalRef() = default;
  // A new global reference to `object` (any kind of reference, or null); `object` stays the caller's.
  explicit GlobalRef(jobject object);
  GlobalRef(JNIEnv* env, jobject object);
  GlobalRef(const GlobalRef& other);
  GlobalRef(GlobalRef&& other) noexcept;
  GlobalRef& operator=(GlobalRef other) noexcept;
  ~GlobalRef();

  jobject get() const { return ref_; }
  template <typename T>
  T as() const {
    return static_cast<T>(ref_);
  }
  explicit operator bool() const { return ref_ != nullptr; }
  void reset();
  void swap(GlobalRef& other) noexcept;

 private:
  jobject ref_ = nullptr;
};

}  // namespace engine::jni
