/*
 * Holds the one hook log that all recording scenes share.
 */
#include "HookScene.h"

#include <gtest/gtest.h>

namespace engine::test {

std::vector<std::string>& hookLog() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace engine::test
