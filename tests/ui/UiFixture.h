#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace uitest {

// A director running one scene on a 640 × 960 screen (or the size given), a scratch resource
// folder, and every log line written while the test runs.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the screen with one of this visible size.
  void useScreen(const engine::Size& visible);
  // A solid picture of that size in the resource folder.
  void writePicture(const std::string& name, int width, int height) const;
  void writeFile(const std::string& name, const std::string& text) const;
  const std::string& resources() const { return root_; }

  // One input event each, delivered in a frame of 1/60 s.
  void press(float x, float y);
  void drag(float x, float y);
  void lift(float x, float y);
  void systemCancel();
  void frames(int count);

  // Log lines containing `part`.
  std::vector<std::string> logsWith(const std::string& part) const;

  // A handler that appends "name.phase" to `events`.
  void record(engine::ui::Widget* widget);

  engine::Scene* stage = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> logs;

 private:
  std::string root_;
  engine::LogSink previousSink_;
};

}  // namespace uitest
