/*
 * Starts a Java VM inside the process and ties its life to an EmbeddedJvm object. start() loads
 * libjvm, claims the single creation attempt, builds the options, creates the VM and then
 * publishes it with setJavaVM(), from where getEnv() picks it up. The destructor undoes this in an
 * order that matters.
 */
#include "engine/jni/EmbeddedJvm.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/JvmLibrary.h"

namespace engine::jni {
namespace {

// Never set back to false, so a failed creation or a destroyed VM still blocks later attempts.
std::atomic<bool> gCreationAttempted{false};

// {"a.jar", "classes"} gives "a.jar:classes"; an empty list gives an empty string.
std::string joinClassPath(const std::vector<std::string>& entries) {
  std::string joined;
  for (const std::string& entry : entries) {
    if (!joined.empty()) joined += ':';
    joined += entry;
  }
  return joined;
}

// Catches a VM that other code in the process created, which gCreationAttempted does not know
// about. Room for one pointer is enough, as only the count matters.
bool vmExistsIn(const JvmLibrary& library) {
  JavaVM* existing = nullptr;
  jsize count = 0;
  return library.getCreatedJavaVMs(&existing, 1, &count) == JNI_OK && count > 0;
}

}  // namespace

const char* toString(JvmStartStatus status) {
  switch (status) {
    case JvmStartStatus::Started:
      return "started";
    case JvmStartStatus::NoJdk:
      return "no JDK";
    case JvmStartStatus::AlreadyCreated:
      return "already created";
    case JvmStartStatus::CreateFailed:
      return "create failed";
  }
  return "unknown";
}

JvmStartResult EmbeddedJvm::start(const JvmOptions& options) {
  const std::optional<JvmLibrary> library =
      JvmLibrary::load(options.libjvmPaths.empty() ? libjvmCandidates() : options.libjvmPaths);
  if (!library) return {JvmStartStatus::NoJdk, nullptr};

  // exchange() lets just one of several racing threads through. It comes after the library check,
  // so a NoJdk result does not use up the attempt.
  if (gCreationAttempted.exchange(true) || vmExistsIn(*library)) {
    logTagged(LogLevel::Error, kLogTag, "a Java VM was already created in this process");
    return {JvmStartStatus::AlreadyCreated, nullptr};
  }

  std::vector<std::string> texts{"-Djava.class.path=" + joinClassPath(options.classPath), "-Xrs"};
  texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
  std::vector<JavaVMOption> vmOptions(texts.size());
  // The options point into the strings of texts, so texts must not change or go away before
  // createJavaVM() returns.
  for (size_t i = 0; i < texts.size(); ++i) vmOptions[i].optionString = texts[i].data();

  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // With JNI_FALSE an option the VM does not know makes creation fail instead of being dropped.
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  void* env = nullptr;
  const jint result = library->createJavaVM(&vm, &env, &args);
  if (result != JNI_OK || !vm) {
    logTagged(LogLevel::Error, kLogTag, "JNI_CreateJavaVM failed (%d) with %s", static_cast<int>(result),
              library->path.c_str());
    return {JvmStartStatus::CreateFailed, nullptr};
  }
  setJavaVM(vm);
  return {JvmStartStatus::Started, std::unique_ptr<EmbeddedJvm>(new EmbeddedJvm(vm))};
}

EmbeddedJvm::~EmbeddedJvm() {
  // Has to run before setJavaVM(nullptr): detachCurrentThread() reads the published VM and,
  // finding none, would only clear its cache and leave the thread attached.
  detachCurrentThread();
  if (javaVM() == vm_) setJavaVM(nullptr);
  vm_->DestroyJavaVM();
}

bool EmbeddedJvm::registerNatives(const std::vector<NativeMethod>& table) const {
  return jni::registerNatives(getEnv(), table);
}

}  // namespace engine::jni
