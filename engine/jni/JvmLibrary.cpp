/*
 * Finds libjvm at run time and looks up its invocation functions. libjvmCandidates() lists the
 * paths in order of preference and load() takes the first that opens and has both functions,
 * gathering the tried paths for the log line.
 */
#include "engine/jni/JvmLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"

namespace engine::jni {
namespace {

std::string libjvmUnder(const std::string& jdkHome) { return jdkHome + "/lib/server/libjvm.so"; }

}  // namespace

std::vector<std::string> libjvmCandidates() {
  std::vector<std::string> candidates;
  const char* javaHome = std::getenv("JAVA_HOME");
  // A JAVA_HOME that is set but empty counts as unset; otherwise the path would start at
  // "/lib/server".
  if (javaHome && *javaHome) candidates.push_back(libjvmUnder(javaHome));
  const std::string fallback = libjvmUnder(kDefaultJdkHome);
  // If JAVA_HOME names the default JDK, the path is listed once and not tried twice.
  if (candidates.empty() || candidates.front() != fallback) candidates.push_back(fallback);
  return candidates;
}

std::optional<JvmLibrary> JvmLibrary::load(const std::vector<std::string>& candidates) {
  std::string tried;
  for (const std::string& path : candidates) {
    if (!tried.empty()) tried += ", ";
    tried += path;
    // RTLD_NOW makes unresolved symbols fail here instead of in a later call; RTLD_LOCAL keeps the
    // library's symbols out of the lookups of libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    JvmLibrary library;
    library.path = path;
    library.createJavaVM = reinterpret_cast<CreateJavaVM>(dlsym(handle, "JNI_CreateJavaVM"));
    library.getCreatedJavaVMs = reinterpret_cast<GetCreatedJavaVMs>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
    if (library.createJavaVM && library.getCreatedJavaVMs) return library;
    // Reached only by a library that lacks an entry point; a usable one was returned above with
    // its handle left open.
    dlclose(handle);
  }
  logTagged(LogLevel::Error, kLogTag, "no JDK found (tried %s): running without Java",
            tried.empty() ? "nothing" : tried.c_str());
  return std::nullopt;
}

}  // namespace engine::jni
