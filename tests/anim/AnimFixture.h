#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace animtest {

// A running scene, a scratch resource folder and the log lines; the registry is emptied
// around each test.
class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void writeFile(const std::string& name, const std::string& text) const;
  void writePicture(const std::string& name, int width, int height) const;
  // The generator's spinner file and its picture.
  void writeLoadingSpinner() const;
  void frames(int count);
  int logsWith(const std::string& part) const;

  engine::Scene* stage = nullptr;
  std::vector<std::string> logs;

 private:
  std::string root_;
  engine::LogSink previousSink_;
};

}  // namespace animtest
