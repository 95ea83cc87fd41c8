/*
 * Supplies the shared fixture of the scene tests, a log catcher and a temporary folder that real
 * PNG and JPEG files are generated into. The folder becomes the engine's resource root when it is
 * constructed, so tests write a picture and then load it by its bare name. The log sink and the
 * resource root are process-wide, so the helpers change them on construction and set them again on
 * destruction. The writers are void and use ASSERT, which leaves the writer on failure but does
 * not stop the calling test.
 */
#include "SceneTestSupport.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>

#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"

namespace scenetest {

// Shared by all tests in the process; SetUp zeroes it, so nodes freed by an earlier test's last
// drain do not count.
int CountedNode::destroyed = 0;

// Other levels are dropped while this sink is in place. The lambda keeps this, so the object must
// stay where it is.
ErrorLog::ErrorLog() {
  previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string&, const std::string& text) {
    if (level == engine::LogLevel::Error) lines.push_back(text);
  });
}

// Nested logs must end in reverse order, or an outdated sink would be put back.
ErrorLog::~ErrorLog() { engine::setLogSink(previous_); }

PictureFolder::PictureFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/candy-scene-XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer ending in
  // a zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data())) path_ = buffer.data();
  engine::files().setResourceRoot(path_);
}

PictureFolder::~PictureFolder() {
  // The root changes before the folder is deleted, so lookups do not point at a removed folder.
  engine::files().setResourceRoot("");
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void PictureFolder::writePng(const std::string& name, int width, int height,
                             const std::vector<uint8_t>& rgba) const {
  png_image image;
  // libpng's simplified API requires the unused fields, its opaque pointer among them, to be zero.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 lets libpng derive it from width and format, so rgba must hold width *
  // height * 4 bytes without padding.
  ASSERT_TRUE(png_image_write_to_file(&image, file(name).c_str(), 0, rgba.data(), 0, nullptr)) << name;
}

// Uses the low-level API because the simplified one cannot write palettes, 1-bit samples or
// interlacing. The identity transform stores the rows as given, so 16-bit samples must come high
// byte first and there must be one row per line of height.
void PictureFolder::writeRawPng(const std::string& name, int width, int height, const PngKind& kind,
                                const std::vector<std::vector<uint8_t>>& rows) const {
  FILE* out = std::fopen(file(name).c_str(), "wb");
  ASSERT_NE(out, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.bitDepth,
               kind.colorType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const engine::Rgb8& c : kind.palette) palette.push_back(png_color{c.r, c.g, c.b});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!kind.paletteAlpha.empty()) {
    png_set_tRNS(png, info, kind.paletteAlpha.data(), static_cast<int>(kind.paletteAlpha.size()), nullptr);
  }
  std::vector<png_bytep> rowPointers;
  // png_set_rows wants non-const pointers, and the copies must outlive png_write_png.
  std::vector<std::vector<uint8_t>> copies = rows;
  for (std::vector<uint8_t>& row : copies) rowPointers.push_back(row.data());
  png_set_rows(png, info, rowPointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

void PictureFolder::writeGreyPng(const std::string& name, int width, int height, uint8_t grey) const {
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height), grey);
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_GRAY;
  ASSERT_TRUE(png_image_write_to_file(&image, file(name).c_str(), 0, pixels.data(), 0, nullptr)) << name;
}

void PictureFolder::writeSolidPng(const std::string& name, int width, int height, engine::Rgba8 color) const {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
  writePng(name, width, height, rgba);
}

void PictureFolder::writeJpeg(const std::string& name, int width, int height, engine::Rgb8 color,
                              bool progressive) const {
  FILE* out = std::fopen(file(name).c_str(), "wb");
  ASSERT_NE(out, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The error manager must be in place before jpeg_create_compress, which reports through it.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Defaults depend on in_color_space, so that is set first; quality and progression come after,
  // since this call resets them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {color.r, color.g, color.b});
  while (info.next_scanline < info.image_height) {
    // One row serves for the whole picture; jpeg_write_scanlines advances next_scanline, which
    // ends the loop.
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

void PictureFolder::writeBytes(const std::string& name, const std::string& bytes) const {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(file(name), std::ios::binary) << bytes;
}

void SceneTest::SetUp() {
  engine::Director::getInstance();
  CountedNode::destroyed = 0;
}

// Runs before the fixture's members are destroyed, so pooled objects go while a test's picture
// folder still exists.
void SceneTest::TearDown() { engine::AutoreleasePool::instance().drain(); }

}  // namespace scenetest
