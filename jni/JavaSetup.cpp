/*
 * Connects the game to the Java side of the desktop host. A hook is handed to the host at load
 * time; when it runs, setUpDesktopJava registers the bridge natives, then the host class's own
 * two, and finally calls the Java start method.
 */
#include "jni/JavaSetup.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostServices.h"
#include "engine/jni/Jni.h"
#include "jni/utils/JavaBridgeNatives.h"

using namespace engine;

namespace {

constexpr const char* kDesktopHost = "candy/desktop/DesktopHost";

void JNICALL desktopLog(JNIEnv* env, jclass, jstring line) {
  logAt(LogLevel::Info, "%s", jni::fromJString(env, line).c_str());
}

jstring JNICALL desktopStorageFolder(JNIEnv* env, jclass) {
  // release() gives up the wrapper's hold, because the returned reference must still be valid for
  // the Java caller.
  return static_cast<jstring>(jni::toJString(env, files().writablePath()).release());
}

// The host starts the VM before the game's code runs, so the hook is handed over at load time.
[[maybe_unused]] const bool kJavaSetupInstalled = (installJavaSetup(), true);

}  // namespace

bool setUpDesktopJava(JNIEnv* env) {
  if (!env) return false;
  // Bridge classes that fail to register do not stop the start; only the host class and its start
  // method decide that.
  registerJavaBridgeNatives(env, applicationJavaClasses());
  const bool hostNatives = jni::registerNatives(
      env, {
               {kDesktopHost, "nativeLog", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&desktopLog)},
               {kDesktopHost, "nativeStorageFolder", "()Ljava/lang/String;",
                reinterpret_cast<void*>(&desktopStorageFolder)},
           });
  std::optional<jni::JavaMethod> start =
      hostNatives ? jni::findStaticMethod(kDesktopHost, "start", "()V") : std::nullopt;
  if (!start) {
    logTagged(LogLevel::Error, jni::kLogTag, "desktop Java side missing: the game runs without it");
    return false;
  }
  jni::callStaticVoid(*start);
  return true;
}

void installJavaSetup() {
  host::setJavaSetup([](jni::EmbeddedJvm&) { setUpDesktopJava(jni::getEnv()); });
}
