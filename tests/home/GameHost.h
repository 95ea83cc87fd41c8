/*
 * Boots the game in a test host and gives the home and startup tests ways to look at it: the
 * running scene, its home layer, and counts of log lines and sound requests. The pointers handed
 * out belong to the scene graph, not to the caller, and should not be kept once their scene is
 * replaced.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/SoundEngine.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "shell/GameApplication.h"
#include "shell/HomeLayer.h"

// Boots the real game headless; each test gets its own storage unless it names one.
inline std::unique_ptr<engine::test::Host> bootGame(engine::test::TestOptions options = {}) {
  auto host = std::make_unique<engine::test::Host>(options);
  // EXPECT records a failed launch but does not return, so the host is handed back in that case
  // too.
  EXPECT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
  return host;
}

inline engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The home layer of the running scene, or null.
inline HomeLayer* homeLayer() {
  engine::Scene* scene = runningScene();
  if (!scene) return nullptr;
  // Only direct children are searched, and the first match wins.
  for (engine::Node* child : scene->children())
    if (auto* layer = dynamic_cast<HomeLayer*>(child)) return layer;
  return nullptr;
}

inline int countLog(const engine::test::Host& host, const std::string& text) {
  int n = 0;
  // The whole text has to match; each comparison adds 1 or 0.
  for (const auto& line : host.log()) n += line.text == text;
  return n;
}

inline int countSounds(const engine::test::Host& host, const std::string& operation,
                       const std::string& path) {
  int n = 0;
  for (const auto& r : host.sounds()) n += r.operation == operation && r.path == path;
  return n;
}
