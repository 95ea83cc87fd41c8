#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "StoredKeepsakeFixture.h"

namespace fs = std::filesystem;

namespace {

using FavoriteStoreTest = StoredKeepsakeFixture;

// One favourite is two RGB PNGs of one name N (the milliseconds in 64 bits), the picture at
// its size and the thumbnail at 0.6 of it, in folders made 0755.
TEST_F(FavoriteStoreTest, ASaveWritesThePictureAndItsThumbnailUnderOneName) {
  timeval before{};
  gettimeofday(&before, nullptr);
  EXPECT_EQ(save(picture(51, 33).get()), "saved");

  const std::vector<std::string> pictures = namesIn(favDir());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(namesIn(thumbnailDir()), pictures);
  const long long number = std::strtoll(pictures[0].c_str(), nullptr, 10);
  EXPECT_EQ(pictures[0], std::to_string(number) + ".png");
  EXPECT_GE(number, FavoriteManager::favoriteMillis(before));
  EXPECT_GT(number, 1LL << 32);  // today's clock needs more than 32 bits

  struct Expected {
    std::string path;
    int width, height;
  };
  for (const Expected& e : {Expected{favDir() + "/" + pictures[0], 51, 33},
                            Expected{thumbnailDir() + "/" + pictures[0], 30, 19}}) {
    SCOPED_TRACE(e.path);
    engine::RefPtr<engine::Image> image(engine::Image::create());
    ASSERT_TRUE(image->loadFile(e.path));
    EXPECT_EQ(image->width(), e.width);
    EXPECT_EQ(image->height(), e.height);
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_NEAR(image->data()[2], 230, 3);  // the blue of the picture
  }
  for (const std::string& dir : {shared() + "/Tamsel", favDir(), thumbnailDir()}) {
    struct stat status {};
    ASSERT_EQ(stat(dir.c_str(), &status), 0) << dir;
    EXPECT_EQ(status.st_mode & 07777, 0755u) << dir;
  }
  EXPECT_FALSE(errorLogged());
}

// Saves within one millisecond take the next free numbers: nothing is overwritten.
TEST_F(FavoriteStoreTest, SavesWithinOneMillisecondKeepEveryFavourite) {
  engine::RefPtr<engine::RenderTexture> texture = picture(10, 10);
  constexpr size_t kSaves = 20;
  for (size_t i = 0; i < kSaves; ++i) ASSERT_EQ(save(texture.get()), "saved");
  EXPECT_EQ(namesIn(favDir()).size(), kSaves);
  EXPECT_EQ(namesIn(thumbnailDir()), namesIn(favDir()));
}

// A name is free only when neither folder holds any entry of it, a dangling link included.
TEST_F(FavoriteStoreTest, TheNextFreeNameSkipsNamesEitherFolderHolds) {
  const std::string a = host->storage() + "a";
  const std::string b = host->storage() + "b";
  fs::create_directories(a);
  fs::create_directories(b);
  struct Case {
    const char* name;
    std::vector<std::string> taken;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"nothing taken", {}, "1000.png"},
      {"picture taken", {a + "/1000.png"}, "1001.png"},
      {"thumbnail taken", {b + "/1000.png"}, "1001.png"},
      {"a run taken", {a + "/1000.png", b + "/1001.png", a + "/1002.png"}, "1003.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& path : c.taken) std::ofstream(path) << "x";
    EXPECT_EQ(FavoriteManager::freeFavoriteName(a, b, 1000), c.expected);
    for (const std::string& path : c.taken) fs::remove(path);
  }
  ASSERT_EQ(symlink("/nowhere", (a + "/1000.png").c_str()), 0);
  EXPECT_EQ(FavoriteManager::freeFavoriteName(a, b, 1000), "1001.png");
}

// Pictures are listed oldest first; only regular ".png" and ".jpg" files count; the lists
// are appended to, not cleared.
TEST_F(FavoriteStoreTest, ListingGivesThePicturesOldestFirstAndSkipsTheRest) {
  ASSERT_EQ(save(picture(10, 10).get()), "saved");
  fs::create_directories(thumbnailDir());
  for (const char* name : {"900.png", "99.jpg", "12000.png"}) {
    std::ofstream(favDir() + "/" + name) << "x";
    std::ofstream(thumbnailDir() + "/" + name) << "x";
  }
  for (const char* name : {"5.PNG", "notes.txt", "png"}) std::ofstream(favDir() + "/" + name) << "x";
  fs::create_directory(favDir() + "/7.png");
  ASSERT_EQ(symlink((favDir() + "/900.png").c_str(), (favDir() + "/8.png").c_str()), 0);

  std::vector<std::string> pictures, thumbnails;
  store()->obtainFavoritePaths(pictures, thumbnails, "Tamsel");
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(fileNames(pictures)[0], "99.jpg");
  EXPECT_EQ(fileNames(pictures)[1], "900.png");
  EXPECT_EQ(fileNames(pictures)[2], "12000.png");
  EXPECT_EQ(fileNames(thumbnails), fileNames(pictures));
  EXPECT_EQ(pictures[1], favDir() + "/900.png");
  EXPECT_EQ(thumbnails[1], thumbnailDir() + "/900.png");

  store()->obtainFavoritePaths(pictures, thumbnails, "Tamsel");
  EXPECT_EQ(pictures.size(), 8u);
  EXPECT_EQ(thumbnails.size(), 8u);
}

// A delete removes one regular file in the favourites folders and nothing else: folders,
// links, missing files and paths outside are refused and reported.
TEST_F(FavoriteStoreTest, DeleteRemovesOneFavouriteFileAndRefusesAnythingElse) {
  ASSERT_EQ(save(picture(10, 10).get()), "saved");
  const std::string name = namesIn(favDir()).at(0);
  const std::string outside = shared() + "/keep.png";
  std::ofstream(outside) << "x";
  fs::create_directory(favDir() + "/box.png");
  std::ofstream(favDir() + "/box.png/inner.png") << "x";
  ASSERT_EQ(symlink(outside.c_str(), (favDir() + "/link.png").c_str()), 0);

  struct Case {
    const char* name;
    std::string path;
  };
  const std::vector<Case> refused = {
      {"a folder", favDir() + "/box.png"},
      {"a symbolic link", favDir() + "/link.png"},
      {"a missing file", favDir() + "/404.png"},
      {"a path outside", outside},
      {"a way out", favDir() + "/../../keep.png"},
      {"a file below a folder inside", favDir() + "/box.png/inner.png"},
      {"the folder itself", favDir()},
      {"a relative path", name},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    host->clearLog();
    EXPECT_FALSE(store()->deleteFile(c.path));
    EXPECT_TRUE(errorLogged());
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(favDir() + "/box.png/inner.png"));
  EXPECT_TRUE(fs::is_symlink(favDir() + "/link.png"));

  EXPECT_TRUE(store()->deleteFile(thumbnailDir() + "/" + name));
  EXPECT_TRUE(fs::exists(favDir() + "/" + name));
  EXPECT_FALSE(fs::exists(thumbnailDir() + "/" + name));
  EXPECT_TRUE(store()->deleteFile(favDir() + "/" + name));
  EXPECT_FALSE(fs::exists(favDir() + "/" + name));
}

// The favourites folder replaced by a link leads no delete elsewhere.
TEST_F(FavoriteStoreTest, DeleteRefusesWhenTheFolderIsALink) {
  const std::string elsewhere = host->storage() + "elsewhere";
  fs::create_directories(elsewhere + "/fav/thumbnail");
  std::ofstream(elsewhere + "/fav/1.png") << "x";
  fs::create_directories(shared());
  ASSERT_EQ(symlink(elsewhere.c_str(), (shared() + "/Tamsel").c_str()), 0);
  EXPECT_FALSE(store()->deleteFile(favDir() + "/1.png"));
  EXPECT_TRUE(fs::exists(elsewhere + "/fav/1.png"));
}

}  // namespace
