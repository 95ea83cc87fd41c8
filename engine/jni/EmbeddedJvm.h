#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/jni/Natives.h"

namespace engine::jni {

struct JvmOptions {
  // Jars and folders, joined with ':' into java.class.path.
  std::vector<std::string> classPath;
  // More -X / -D options; -Xrs is always given, so the VM leaves the host's signals alone.
  std::vector<std::string> extraOptions;
  // Empty: libjvmCandidates().
  std::vector<std::string> libjvmPaths;
};

enum class JvmStartStatus {
  Started,
  NoJdk,           // no libjvm could be loaded: run without Java
  AlreadyCreated,  // this process made (or tried to make) its VM before
  CreateFailed,    // JNI_CreateJavaVM refused the options
};

const char* toString(JvmStartStatus status);

class EmbeddedJvm;

struct JvmStartResult {
  JvmStartStatus status = JvmStartStatus::NoJdk;
  std::unique_ptr<EmbeddedJvm> jvm;  // set only when status is Started

  explicit operator bool() const { return jvm != nullptr; }
};

// The process's one Java VM. HotSpot cannot create a second VM in a process, not even after the
// first was destroyed or failed to start, so only the first call to start() that reaches
// JNI_CreateJavaVM can succeed; every later call returns AlreadyCreated. The calling thread
// becomes the VM's main thread, and the VM is what getEnv() uses until this object is destroyed.
class EmbeddedJvm {
 public:
  static JvmStartResult start(const JvmOptions& options);

  EmbeddedJvm(const EmbeddedJvm&) = delete;
  EmbeddedJvm& operator=(const EmbeddedJvm&) = delete;
  // Detaches the calling thread, forgets the VM, then destroys it (waiting for Java's own
  // non-daemon threads). Call it from the thread that started the VM.
  ~EmbeddedJvm();

  JavaVM* vm() const { return vm_; }
  // registerNatives() with the calling thread's env.
  bool registerNatives(const std::vector<NativeMethod>& table) const;

 private:
  explicit EmbeddedJvm(JavaVM* vm) : vm_(vm) {}

  JavaVM* vm_;
};

}  // namespace engine::jni
