#include "engine/jni/References.h"

#include <utility>

#include "engine/jni/JavaVm.h"

namespace engine::jni {

LocalRef::LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(other.release()) {}

LocalRef& LocalRef::operator=(LocalRef&& other) noexcept {
  if (this != &other) {
    reset();
    env_ = other.env_;
    ref_ = other.release();
  }
  return *this;
}

LocalRef::~LocalRef() { reset(); }

jobject LocalRef::release() { return std::exchange(ref_, nullptr); }

void LocalRef::reset() {
  if (ref_ && env_) env_->DeleteLocalRef(ref_);
  ref_ = nullptr;
}

GlobalRef::GlobalRef(jobject object) : GlobalRef(object ? getEnv() : nullptr, object) {}

GlobalRef::GlobalRef(JNIEnv* env, jobject object) {
  if (env && object) ref_ = env->NewGlobalRef(object);
}

GlobalRef::GlobalRef(const GlobalRef& other) : GlobalRef(other.ref_) {}

GlobalRef::GlobalRef(GlobalRef&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}

GlobalRef& GlobalRef::operator=(GlobalRef other) noexcept {
  swap(other);
  return *this;
}

GlobalRef::~GlobalRef() { reset(); }

void GlobalRef::reset() {
  if (!ref_) return;
  // Once the VM is gone its references went with it.
  JNIEnv* env = javaVM() ? getEnv() : nullptr;
  if (env) env->DeleteGlobalRef(ref_);
  ref_ = nullptr;
}

void GlobalRef::swap(GlobalRef& other) noexcept { std::swap(ref_, other.ref_); }

}  // namespace engine::jni
