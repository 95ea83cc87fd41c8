/*
 * Puts a test inside a running director whose draw calls are written down instead of drawn. A test
 * steps time with frames, which lets the stage draw into the recorder, then reads the recorded
 * quads and triangles or the kept log lines. Recordings pile up over frames until they are
 * cleared. Files go into a temporary folder that serves as the resource root, so they must be
 * written before the code that loads them runs.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ImageWriter.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"

namespace engine::test {

// Keeps what nodes draw, in order.
class RecordingRenderer : public Renderer {
 public:
  struct Triangles {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    BlendMode blend;
  };
  void drawQuad(const QuadCommand& quad) override { quads.push_back(quad); }
  void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                     const uint16_t* indices, size_t indexCount, BlendMode blend, const Program*) override {
    // The arrays are copied because the caller's pointers need only hold during the call; the
    // texture stays a bare pointer and must still be alive when a test looks at it.
    triangles.push_back(
        {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
  }
  void clear() {
    quads.clear();
    triangles.clear();
  }
  std::vector<QuadCommand> quads;
  std::vector<Triangles> triangles;
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// A running scene on a 640 x 960 window, a recording renderer, a fresh resource folder and
// every log line kept.
class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/candy-nodes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    FileUtils::reset();
    files().setResourceRoot(root_);
    previousSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& text) {
      logLines.push_back({level, text});
    });
    Director* director = Director::getInstance();
    director->setRenderer(&renderer);
    director->setView(View::createWithFrame("test", Size(640, 960)));
    stage = Scene::create();
    director->runWithScene(stage);
    // Whatever this first frame draws is thrown away below, so a test starts with an empty
    // recording.
    frames(1);
    renderer.clear();
  }

  void TearDown() override {
    AutoreleasePool::instance().drain();
    Director::destroyInstance();
    // The sink captures this fixture, so it must be replaced before the fixture dies. Doing it
    // after the director has gone still catches lines logged on the way down.
    setLogSink(previousSink_);
    FileUtils::reset();
    std::filesystem::remove_all(root_);
  }

  static void frames(int count) {
    // Time moves in fixed steps: 30 frames are half a simulated second, however long they take to
    // run.
    for (int i = 0; i < count; ++i) Director::getInstance()->frame(1.0f / 60);
  }

  std::string resource(const std::string& name) const { return root_ + "/" + name; }

  void writeResource(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = resource(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
  }

  void writePicture(const std::string& name, int width, int height, Rgba8 color) const {
    const std::filesystem::path path = resource(name);
    std::filesystem::create_directories(path.parent_path());
    std::vector<uint8_t> png;
    ASSERT_TRUE(encodePng(*solidImage(width, height, color), Alpha::Keep, png));
    writeResource(name, std::string(png.begin(), png.end()));
  }

  static Image* solidImage(int width, int height, Rgba8 color) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    Image* image = Image::create();
    image->setPixels(rgba.data(), rgba.size(), width, height);
    return image;
  }

  size_t logsAt(LogLevel level, const std::string& part) const {
    size_t count = 0;
    // A line adds 1 when both level and text match, else 0; an empty part matches every line of
    // that level.
    for (const LogLine& line : logLines)
      count += line.level == level && line.text.find(part) != std::string::npos;
    return count;
  }

  RecordingRenderer renderer;
  Scene* stage = nullptr;
  std::vector<LogLine> logLines;

 private:
  std::string root_;
  LogSink previousSink_;
};

}  // namespace engine::test
