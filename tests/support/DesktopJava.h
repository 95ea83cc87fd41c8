#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/TestHost.h"
#include "jni/JavaSetup.h"

// Options for a game test with the desktop Java side, which reports <storage>/shared as the
// device's shared storage. The game's hook that sets the Java side up when the VM starts is
// installed here: the candy executable links it in by itself, a test program only when
// something names it.
inline engine::test::TestOptions withDesktopJava(engine::test::TestOptions options = {}) {
  installJavaSetup();
  options.java = true;
  options.graphics = true;
  return options;
}

// The album's photos below a storage folder ("" ends with '/'), in no set order.
inline std::vector<std::string> albumFilesIn(const std::string& storage) {
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(storage + "shared/Wexolt", error))
    paths.push_back(entry.path().string());
  return paths;
}
