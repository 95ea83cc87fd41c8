/*
 * Runs BromSystemFunction::saveToAlbum against a real temporary folder and a Java services double,
 * then checks the disk and the recorded calls side by side. The fixture makes the folder, connects
 * the double and has it report that folder as shared storage, so each save goes from native code
 * to Java for the path, to the disk, and back to Java as a refreshDCIM call. Looking at the
 * recorded calls empties the log, so a test sees the calls made since its previous look. The
 * reported path is static Java state that outlives a test and must be put back.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "JavaBridgeFixture.h"
#include "engine/core/Object.h"
#include "engine/scene/Image.h"
#include "shell/BromSystemFunction.h"

using namespace engine;
using namespace engine::jni;
namespace fs = std::filesystem;

namespace {

// A shared-storage folder of its own, reported by the services double.
class AlbumSaveTest : public JavaBridgeTest {
 protected:
  void SetUp() override {
    JavaBridgeTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "candy-album-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    shared_ = root_ + "/shared";
    fs::create_directory(shared_);
    services_ = connectServices();
    setStaticText(kServicesDouble, "sdCardPath", shared_.c_str());
    // Empties the call log, so that whatever the set-up recorded is not counted as part of the
    // first save.
    javaCalls();
  }
  void TearDown() override {
    // The field is static in a VM shared by the whole program, and SystemFunctionTest expects this
    // value. It is put back before the base TearDown.
    setStaticText(kServicesDouble, "sdCardPath", "/storage/shared");
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    JavaBridgeTest::TearDown();
  }

  // A picture with an alpha channel, as a render texture gives it.
  static RefPtr<Image> capture(int width, int height) {
    // Four bytes a pixel: a 12 by 7 picture takes 336 bytes. Every byte is 0x80, so alpha is half
    // too, and the JPEG must be made from pixels that are not opaque.
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 0x80);
    RefPtr<Image> image(Image::create());
    image->setPixels(rgba.data(), rgba.size(), width, height);
    return image;
  }

  // Saves and gives what `done` was told, "none" when it was never called, "twice" when more.
  static std::string save(Image* image, const std::string& album = "Wexolt") {
    std::vector<bool> results;
    BromSystemFunction().saveToAlbum(
        image, [&](bool written) { results.push_back(written); }, album);
    // Read straight after the call, so only answers given before saveToAlbum returns are counted.
    if (results.empty()) return "none";
    if (results.size() > 1) return "twice";
    return results[0] ? "written" : "failed";
  }

  std::vector<std::string> albumFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload a missing folder gives an empty list instead of an exception,
    // which the tests for failed saves depend on. The order of the entries is not specified.
    for (const auto& entry : fs::directory_iterator(shared_ + "/Wexolt", error))
      names.push_back(entry.path().string());
    return names;
  }

  // The paths of the refreshDCIM calls since the last look (other calls are left out).
  std::vector<std::string> refreshedPaths() {
    std::vector<std::string> paths;
    std::istringstream calls(javaCalls());
    // Each line has the form name(arguments). For "refreshDCIM(/a/1.jpg)", 21 characters long, the
    // prefix takes 12 and the closing bracket 1, which leaves the 8 of "/a/1.jpg".
    for (std::string line; std::getline(calls, line);) {
      const std::string prefix = "refreshDCIM(";
      if (line.rfind(prefix, 0) == 0)
        paths.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    }
    return paths;
  }

  std::string root_;
  std::string shared_;
  LocalRef services_;
};

TEST_F(AlbumSaveTest, APhotoIsAReadableJpegOfTheCapturedSizeInTheAlbumFolder) {
  RefPtr<Image> image = capture(12, 7);
  EXPECT_EQ(save(image.get()), "written");

  const std::vector<std::string> files = albumFiles();
  ASSERT_EQ(files.size(), 1u);
  const std::string name = fs::path(files[0]).filename().string();
  EXPECT_EQ(fs::path(name).extension(), ".jpg");
  const std::string stem = fs::path(name).stem().string();
  // The stem must be a plain decimal number, possibly negative: turning it into a number and back
  // has to give the same text. "0042" would come back as "42", and "12a" as "12".
  EXPECT_EQ(std::to_string(std::strtol(stem.c_str(), nullptr, 10)), stem);

  // Decoding the file again shows that it is a complete picture and not just a file with the right
  // name.
  RefPtr<Image> readBack(Image::create());
  ASSERT_TRUE(readBack->loadFile(files[0]));
  EXPECT_EQ(readBack->width(), 12);
  EXPECT_EQ(readBack->height(), 7);
  struct stat status {};
  ASSERT_EQ(stat((shared_ + "/Wexolt").c_str(), &status), 0);
  // Looks for permission bits beyond 0755. A stricter umask still passes (0700 leaves 0), while a
  // group-writable 0775 would leave 020.
  EXPECT_EQ(status.st_mode & 07777 & ~0755, 0u);

  // Compares full paths, so Java must be given the very path that was written. With a single file
  // the order does not matter.
  EXPECT_EQ(refreshedPaths(), files);
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// File names come from the clock in milliseconds, so quick saves can want the same name. Each must
// then get a name of its own instead of overwriting an earlier photo.
TEST_F(AlbumSaveTest, SavesWithinOneMillisecondKeepEveryPhoto) {
  RefPtr<Image> image = capture(2, 2);
  constexpr int kSaves = 25;
  for (int i = 0; i < kSaves; ++i) ASSERT_EQ(save(image.get()), "written");

  const std::vector<std::string> files = albumFiles();
  EXPECT_EQ(files.size(), static_cast<size_t>(kSaves));
  const std::vector<std::string> refreshed = refreshedPaths();
  // The count is checked apart from the sets below, because a set would hide a path that was
  // reported twice.
  EXPECT_EQ(refreshed.size(), static_cast<size_t>(kSaves));
  // Sets are compared because the directory listing comes in no particular order, unlike the
  // calls.
  EXPECT_EQ(std::set<std::string>(refreshed.begin(), refreshed.end()),
            std::set<std::string>(files.begin(), files.end()));
}

TEST_F(AlbumSaveTest, NothingIsWrittenOrIndexedWhenThePhotoCannotBeSaved) {
  struct Case {
    const char* name;
    const char* storage;              // what Java reports
    std::vector<std::string> errors;  // "from jni" lines
  };
  // A plain file where the storage folder should be, so no album folder can be made below it. The
  // string must outlive `cases`, which keeps its c_str().
  const std::string blocker = root_ + "/not-a-folder";
  std::ofstream(blocker) << "x";
  const std::vector<Case> cases = {
      {"empty shared-storage path", "", {"saveToAlbum: no shared storage, photo not saved"}},
      {"null shared-storage path", nullptr, {"saveToAlbum: no shared storage, photo not saved"}},
      {"storage is a file", blocker.c_str(), {}},
  };
  RefPtr<Image> image = capture(4, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The error list grows through the whole test, so it is cleared for each case to be compared
    // alone.
    errors_.clear();
    setStaticText(kServicesDouble, "sdCardPath", c.storage);
    EXPECT_EQ(save(image.get()), "failed");
    EXPECT_EQ(refreshedPaths(), std::vector<std::string>{});
    // The unusable folder is expected to fail without a "from jni" line; the two missing paths
    // each log one.
    EXPECT_EQ(errors_, c.errors);
  }
  // The fixture's own folder was not reported in any of these cases, so nothing may turn up there
  // either.
  EXPECT_EQ(albumFiles(), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(blocker + "/Wexolt"));
}

// No picture: the save fails, nothing is written or indexed. No callback: a good picture is
// still saved and indexed, and a missing one is simply not.
TEST_F(AlbumSaveTest, ANullPictureFailsAndAnEmptyCallbackIsNeverCalled) {
  EXPECT_EQ(save(nullptr), "failed");
  EXPECT_EQ(albumFiles(), std::vector<std::string>{});
  EXPECT_EQ(refreshedPaths(), std::vector<std::string>{});

  RefPtr<Image> image = capture(4, 4);
  BromSystemFunction().saveToAlbum(image.get(), nullptr, "Wexolt");
  EXPECT_EQ(albumFiles().size(), 1u);
  EXPECT_EQ(refreshedPaths().size(), 1u);
  BromSystemFunction().saveToAlbum(nullptr, nullptr, "Wexolt");
  EXPECT_EQ(albumFiles().size(), 1u);
  // The look above already took the first save's call, so an empty list here speaks for the call
  // without a picture alone.
  EXPECT_EQ(refreshedPaths(), std::vector<std::string>{});
}

}  // namespace
