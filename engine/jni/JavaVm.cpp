/*
 * Holds the process-wide VM pointer and gives each thread its JNIEnv. getEnv() tries the thread's
 * cache, then asks the VM whether the thread is already attached, and attaches it only as a last
 * step. The cache is tied to the VM pointer, so setting another VM makes old entries miss.
 */
#include "engine/jni/JavaVm.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> gJavaVm{nullptr};
std::atomic<bool> gMissingVmLogged{false};

// One per thread: the cached env, and whether this layer attached the thread (then the
// thread's end detaches it, or the VM would wait forever for a thread that no longer runs).
class ThreadAttachment {
 public:
  ThreadAttachment() = default;
  ThreadAttachment(const ThreadAttachment&) = delete;
  ThreadAttachment& operator=(const ThreadAttachment&) = delete;
  ~ThreadAttachment() {
    // Skipped when the published VM is no longer the one this thread attached to, because vm_ may
    // then point to a destroyed VM.
    if (attachedHere_ && vm_ && vm_ == gJavaVm.load()) vm_->DetachCurrentThread();
  }

  JNIEnv* cached(JavaVM* vm) const { return vm == vm_ ? env_ : nullptr; }
  void remember(JavaVM* vm, JNIEnv* env, bool attachedHere) {
    vm_ = vm;
    env_ = env;
    attachedHere_ = attachedHere;
  }
  void forget() { remember(nullptr, nullptr, false); }

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
  bool attachedHere_ = false;
};

thread_local ThreadAttachment tThread;

// GetEnv() only asks and never attaches, so null here means that the thread is not attached or the
// JNI version is not supported.
JNIEnv* attachedEnv(JavaVM* vm) {
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

}  // namespace

jint onLoad(JavaVM* vm) {
  setJavaVM(vm);
  return JNI_VERSION_1_6;
}

void setJavaVM(JavaVM* vm) {
  gJavaVm.store(vm);
  if (vm) gMissingVmLogged.store(false);
}

JavaVM* javaVM() { return gJavaVm.load(); }

JNIEnv* getEnv() {
  JavaVM* vm = gJavaVm.load();
  if (!vm) {
    // exchange() returns the old value, so when several threads find no VM only the first one
    // logs.
    if (!gMissingVmLogged.exchange(true))
      logTagged(LogLevel::Error, kLogTag, "no Java VM: Java calls are skipped");
    return nullptr;
  }
  if (JNIEnv* env = tThread.cached(vm)) return env;
  if (JNIEnv* env = attachedEnv(vm)) {
    // Someone else attached this thread, for example Java itself, so false keeps the thread's end
    // from detaching it.
    tThread.remember(vm, env, false);
    return env;
  }
  JavaVMAttachArgs args{};
  args.version = JNI_VERSION_1_6;
  args.name = const_cast<char*>("NativeThread");
  args.group = nullptr;
  void* env = nullptr;
  if (vm->AttachCurrentThread(&env, &args) != JNI_OK || !env) {
    logTagged(LogLevel::Error, kLogTag, "AttachCurrentThread failed");
    return nullptr;
  }
  tThread.remember(vm, static_cast<JNIEnv*>(env), true);
  return static_cast<JNIEnv*>(env);
}

bool detachCurrentThread() {
  JavaVM* vm = gJavaVm.load();
  if (!vm || !attachedEnv(vm)) {
    tThread.forget();
    return true;
  }
  // On failure the cache is kept, since the thread is still attached and its env still valid.
  if (vm->DetachCurrentThread() != JNI_OK) return false;
  tThread.forget();
  return true;
}

}  // namespace engine::jni
