#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

namespace scenetest {

// Every quad a visit draws, in order.
class RecordingRenderer : public engine::Renderer {
 public:
  void drawQuad(const engine::QuadCommand& quad) override { quads.push_back(quad); }
  std::vector<engine::QuadCommand> quads;
};

// Error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

// Counts destructions, so tests can see when the pool frees a node.
class CountedNode : public engine::Node {
 public:
  static CountedNode* create() { return engine::createObject<CountedNode>(); }
  ~CountedNode() override { ++destroyed; }
  static int destroyed;
};

// A folder of generated pictures used as the resource root for the test's lifetime.
class PictureFolder {
 public:
  PictureFolder();
  ~PictureFolder();
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // RGBA pixels, rows top first.
  void writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const;
  // Any PNG kind: rows already packed for the bit depth and colour type.
  struct PngKind {
    int bitDepth;
    int colorType;  // PNG_COLOR_TYPE_*
    bool interlaced;
    std::vector<engine::Rgb8> palette;
    std::vector<uint8_t> paletteAlpha;
  };
  void writeRawPng(const std::string& name, int width, int height, const PngKind& kind,
                   const std::vector<std::vector<uint8_t>>& rows) const;
  void writeGreyPng(const std::string& name, int width, int height, uint8_t grey) const;
  void writeSolidPng(const std::string& name, int width, int height, engine::Rgba8 color) const;
  void writeJpeg(const std::string& name, int width, int height, engine::Rgb8 color, bool progressive) const;
  void writeBytes(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Drains the pool around each test and resets the file roots.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace scenetest
