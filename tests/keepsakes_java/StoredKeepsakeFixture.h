#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../keepsakes/KeepsakeFixture.h"
#include "../support/DesktopJava.h"
#include "decoration/FavoriteManager.h"
#include "engine/jni/Calls.h"
#include "engine/jni/Methods.h"
#include "engine/jni/Strings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Image.h"

// With the desktop Java side, which reports <storage>/shared as the device's shared storage
// and records every call it gets.
class StoredKeepsakeFixture : public KeepsakeFixture {
 protected:
  engine::test::TestOptions options() const override { return withDesktopJava(KeepsakeFixture::options()); }
  void SetUp() override {
    KeepsakeFixture::SetUp();
    javaCalls();
  }

  static FavoriteManager* store() { return FavoriteManager::getInstance(); }

  // The calls the Java side got since the last look, one a line.
  static std::string javaCalls() {
    auto take =
        engine::jni::findStaticMethod("candy/app/ZellSystemFunction", "takeCalls", "()Ljava/lang/String;");
    if (!take) return "no takeCalls";
    engine::jni::LocalRef text = engine::jni::callStaticObject(*take);
    return engine::jni::fromJString(text.as<jstring>());
  }

  // A picture of one colour, as a screen capture would give it.
  static engine::RefPtr<engine::RenderTexture> picture(int width, int height) {
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(width, height));
    texture->clear(engine::RgbaF(0.2f, 0.6f, 0.9f, 1.0f));
    return texture;
  }
  // Saves and gives what the callback was told: "saved", "failed", "none" or "twice".
  static std::string save(engine::RenderTexture* texture) {
    std::vector<bool> results;
    store()->saveToFavorite(
        texture, [&](bool ok) { results.push_back(ok); }, "Tamsel");
    if (results.empty()) return "none";
    if (results.size() > 1) return "twice";
    return results[0] ? "saved" : "failed";
  }
  static std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
      if (!entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<std::string> fileNames(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) names.push_back(std::filesystem::path(path).filename().string());
    return names;
  }
};
