#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::jni {

// The JVM's invocation entry points, from libjvm loaded at run time: the executable has no link
// to Java, so it still runs (without Java) on a machine with no JDK.
struct JvmLibrary {
  using CreateJavaVM = jint (*)(JavaVM**, void**, void*);
  using GetCreatedJavaVMs = jint (*)(JavaVM**, jsize, jsize*);

  std::string path;
  CreateJavaVM createJavaVM = nullptr;
  GetCreatedJavaVMs getCreatedJavaVMs = nullptr;

  // The first candidate that loads and has both entry points. Null (and one log line) when none
  // does. The library is never unloaded: libjvm does not support it.
  static std::optional<JvmLibrary> load(const std::vector<std::string>& candidates);
};

inline constexpr const char* kDefaultJdkHome = "/usr/lib/jvm/java-17-openjdk-amd64";

// $JAVA_HOME's libjvm when JAVA_HOME is set, then the default JDK's.
std::vector<std::string> libjvmCandidates();

}  // namespace engine::jni
