/*
 * Tests the file layer against real folders made anew for each test: resource roots that are
 * searched and read, and a writable folder that takes changes. Inputs are made and results
 * inspected with the standard library, so the code under test doesn't vouch for itself. The file
 * layer is one process-wide object, hence the reset before and after each test. Log lines are
 * captured and counted as part of the contract: quiet outcomes must add none, and failures a fixed
 * number.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Makes the parent folders too, so a test can name a deep path without preparing it.
void writeFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Gives an empty string for a file that can't be opened, so absence needs a separate check.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets or clears the immutable flag (root can't remove an immutable file); false when the file
// system or the sandbox does not allow it.
bool setImmutable(const std::string& path, bool on) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // Changes one bit of the flags just read; writing a fresh value would drop the file's other
    // attributes.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/candy-files-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer with a
    // closing null, which the vector provides.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
    base_ = buffer.data();
    res_ = base_ + "/res";
    extra_ = base_ + "/extra";
    store_ = base_ + "/store";
    fs::create_directories(res_);
    fs::create_directories(extra_);
    // Roots and the writable path would otherwise carry over from an earlier test in the same
    // process.
    FileUtils::reset();
    files().setResourceRoot(res_);
    ASSERT_TRUE(files().setWritablePath(store_));
    lines_.clear();
    // Installed after the set-up calls, so lines they log aren't counted. Tag and text are joined
    // into one string, which lets a test search for either.
    setLogSink([this](LogLevel, const std::string& tag, const std::string& text) {
      lines_.push_back(tag.empty() ? text : tag + ": " + text);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture does.
    setLogSink(nullptr);
    // Must come before remove_all, which can't delete files that are still immutable.
    for (const std::string& p : immutable_) setImmutable(p, false);
    FileUtils::reset();
    // With an error code remove_all reports trouble here instead of throwing out of the tear-down.
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  std::string base_, res_, extra_, store_;
  std::vector<std::string> lines_;
  // Files whose flag a test has set and TearDown has to clear.
  std::vector<std::string> immutable_;
};

struct PathCase {
  const char* label;
  const char* create;  // file created under the resources root ("" = none)
  const char* name;    // looked up (relative), or absolute when it starts with '/'
  bool found;
};

// Names are matched exactly, including case: 768X1136.jpg is found and 768x1136.jpg is not, which
// relies on a case-sensitive file system. Spaces, @ and a lacking extension make no difference.
TEST_F(FilesTest, PathCasesTable) {
  writeFile(res_ + "/images/dec/eat again.png", "space");
  writeFile(res_ + "/btn_back@2x.png", "at");
  writeFile(res_ + "/LICENSE", "noext");
  writeFile(res_ + "/768X1136.jpg", "upper");
  const PathCase cases[] = {
      {"name with spaces", "images/dec/eat again.png", "images/dec/eat again.png", true},
      {"name with @", "btn_back@2x.png", "btn_back@2x.png", true},
      {"no extension", "LICENSE", "LICENSE", true},
      {"exact upper case", "768X1136.jpg", "768X1136.jpg", true},
      {"differs only in case", "768X1136.jpg", "768x1136.jpg", false},
      {"missing", "", "images/none.png", false},
      {"a folder is no file", "", "images", false},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(files().exists(c.name), c.found);
    if (c.found) {
      EXPECT_EQ(files().fullPath(c.name), res_ + "/" + c.name);
    } else if (std::string(c.label) != "a folder is no file") {
      // A miss gives an empty path. The folder case is left out, so this table sets no expectation
      // for the path of a folder.
      EXPECT_EQ(files().fullPath(c.name), "");
    }
  }
  // Absolute names: returned as they are, found or not.
  std::string absolute = res_ + "/btn_back@2x.png";
  EXPECT_EQ(files().fullPath(absolute), absolute);
  EXPECT_TRUE(files().exists(absolute));
  std::string absentAbsolute = base_ + "/nowhere/x.png";
  EXPECT_EQ(files().fullPath(absentAbsolute), absentAbsolute);
  EXPECT_FALSE(files().exists(absentAbsolute));
  // The message is built just when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(lines_.empty()) << "look-ups log nothing, first line: " << lines_.front();
}

TEST_F(FilesTest, RootsAreSearchedInOrder) {
  files().addSearchRoot(extra_);
  writeFile(extra_ + "/only-extra.txt", "e");
  writeFile(extra_ + "/both.txt", "e");
  // both.txt exists under both roots with different text, so the content read shows which root
  // won: the resource root, which was set before the extra one was added.
  writeFile(res_ + "/both.txt", "r");
  EXPECT_EQ(files().fullPath("only-extra.txt"), extra_ + "/only-extra.txt");
  EXPECT_EQ(files().fullPath("both.txt"), res_ + "/both.txt");
  EXPECT_EQ(files().readText("both.txt"), "r");
  ASSERT_EQ(files().searchRoots().size(), 2u);
  // Roots are kept with a closing slash although they were given without one.
  EXPECT_EQ(files().searchRoots()[0], res_ + "/");
  EXPECT_EQ(files().searchRoots()[1], extra_ + "/");
}

TEST_F(FilesTest, LookUpsAreNotCached) {
  // CutScene's probe: images/cut/%s1_%d.png for k = 1, 2, ... until the first miss.
  EXPECT_EQ(files().fullPath("images/cut/apple1_1.png"), "");
  writeFile(res_ + "/images/cut/apple1_1.png", "x");
  writeFile(res_ + "/images/cut/apple1_2.png", "x");
  int k = 1;
  while (k < 10 && !files().fullPath("images/cut/apple1_" + std::to_string(k) + ".png").empty()) ++k;
  // Pictures 1 and 2 are found and 3 is the first miss. The bound of 10 just ends the loop if
  // look-ups succeed without end.
  EXPECT_EQ(k, 3);
  // The opposite direction: a hit must not be remembered once the file is gone.
  fs::remove(res_ + "/images/cut/apple1_2.png");
  EXPECT_FALSE(files().exists("images/cut/apple1_2.png"));
  EXPECT_EQ(files().fullPath("images/cut/apple1_2.png"), "");
}

// Relative names are looked up below the resource root. A plain file doesn't count as a folder,
// just as a folder doesn't count as a file in exists().
TEST_F(FilesTest, DirExists) {
  fs::create_directories(res_ + "/images/dec");
  EXPECT_TRUE(files().dirExists(res_));
  EXPECT_TRUE(files().dirExists("images/dec"));
  EXPECT_FALSE(files().dirExists("images/none"));
  writeFile(res_ + "/file.txt", "x");
  EXPECT_FALSE(files().dirExists("file.txt"));
  EXPECT_FALSE(files().dirExists(base_ + "/missing"));
}

TEST_F(FilesTest, WritablePathHasTrailingSlashAndIsCreated) {
  ASSERT_FALSE(files().writablePath().empty());
  EXPECT_EQ(files().writablePath().back(), '/');
  EXPECT_EQ(files().writablePath(), store_ + "/");
  EXPECT_TRUE(files().dirExists(files().writablePath()));
  // Several missing levels are created at once, and a slash already at the end isn't doubled.
  ASSERT_TRUE(files().setWritablePath(base_ + "/deep/er/store/"));
  EXPECT_EQ(files().writablePath(), base_ + "/deep/er/store/");
  EXPECT_TRUE(files().dirExists(base_ + "/deep/er/store"));
  // EatLayer joins with no separator.
  std::string photo = files().writablePath() + "eat.png";
  EXPECT_TRUE(files().writeText("png", photo));
  EXPECT_EQ(slurp(base_ + "/deep/er/store/eat.png"), "png");
}

TEST_F(FilesTest, ReadBytesAndTextAndFailures) {
  // The length is given because the second byte is zero; without it the string would stop after
  // "a". The last byte, 0xff, is not valid UTF-8, so reading as text must not convert anything.
  std::string bytes("a\0b\xff", 4);
  writeFile(res_ + "/bin.dat", bytes);
  std::vector<uint8_t> read = files().readBytes("bin.dat");
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
  EXPECT_EQ(files().readText("bin.dat"), bytes);
  // An empty file and a failed read both return nothing; the log line is what tells them apart.
  // The missing file and the folder below each add one.
  writeFile(res_ + "/empty.txt", "");
  EXPECT_TRUE(files().readText("empty.txt").empty());
  EXPECT_TRUE(lines_.empty());

  EXPECT_TRUE(files().readBytes("missing.dat").empty());
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("missing.dat"), std::string::npos);
  lines_.clear();
  fs::create_directories(res_ + "/folder");
  EXPECT_TRUE(files().readText("folder").empty());
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(FilesTest, WriteReplacesThroughATemporaryFile) {
  std::string target = files().writablePath() + "cake.png";
  EXPECT_TRUE(files().writeText("one", target));
  // The second write goes over an existing file, by the byte variant, and must replace it whole.
  EXPECT_TRUE(files().writeBytes(std::vector<uint8_t>{'t', 'w', 'o'}, target));
  EXPECT_EQ(slurp(target), "two");
  EXPECT_FALSE(fs::exists(target + ".tmp"));
  // Relative change paths land in the writable folder.
  EXPECT_TRUE(files().writeText("rel", "sub name@2x"));
  EXPECT_EQ(slurp(store_ + "/sub name@2x"), "rel");
  EXPECT_TRUE(files().writeText("durable", target, FileUtils::Sync::Durable));
  EXPECT_EQ(slurp(target), "durable");
  EXPECT_TRUE(lines_.empty());

  // The folder must exist; a failure leaves the target untouched.
  EXPECT_FALSE(files().writeText("x", files().writablePath() + "no/such/dir/file.txt"));
  EXPECT_EQ(lines_.size(), 1u);
  lines_.clear();
  // A folder stands where the file should go, so the write fails. The temporary file must be
  // cleared away then too.
  fs::create_directories(store_ + "/isdir");
  EXPECT_FALSE(files().writeText("x", store_ + "/isdir"));
  EXPECT_FALSE(fs::exists(store_ + "/isdir.tmp"));
  EXPECT_EQ(lines_.size(), 1u);
}

// At the moment of the hook the temporary file already holds all the new text while the target
// still holds the old, so a reader of the target sees one or the other and not a part-written
// file.
TEST_F(FilesTest, HookSeesTheCompleteTemporaryFileBeforeTheRename) {
  std::string target = store_ + "/settings.json";
  writeFile(target, "old");
  std::string seenTemp, seenText, seenTarget;
  files().setBeforeRenameHookForTests([&](const std::string& temp, const std::string& path) {
    // Both files are read inside the hook, because after the rename the temporary name is gone and
    // the target has changed.
    seenTemp = temp;
    seenText = slurp(temp);
    seenTarget = slurp(path);
  });
  EXPECT_TRUE(files().writeText("new", target, FileUtils::Sync::Durable));
  EXPECT_EQ(seenTemp, target + ".tmp");
  EXPECT_EQ(seenText, "new");
  EXPECT_EQ(seenTarget, "old");
  EXPECT_EQ(slurp(target), "new");
}

TEST_F(FilesTest, RemoveFile) {
  std::string photo = files().writablePath() + "eat.png";
  writeFile(photo, "x");
  EXPECT_TRUE(files().removeFile(photo));
  EXPECT_FALSE(fs::exists(photo));
  // Removing again returns false, so the result says whether a file was removed, not whether it is
  // absent.
  EXPECT_FALSE(files().removeFile(photo));
  EXPECT_FALSE(files().removeFile(files().writablePath() + "never/was.png"));
  EXPECT_TRUE(lines_.empty()) << "a missing file is removed quietly";
  // A folder is refused and left in place, and unlike a missing file it is logged.
  fs::create_directories(store_ + "/dir");
  EXPECT_FALSE(files().removeFile(store_ + "/dir"));
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_TRUE(fs::exists(store_ + "/dir"));
}

TEST_F(FilesTest, MakeDirs) {
  std::string deep = store_ + "/album/2024/05";
  EXPECT_TRUE(files().makeDirs(deep));
  EXPECT_TRUE(fs::is_directory(deep));
  struct stat st;
  ASSERT_EQ(::stat(deep.c_str(), &st), 0);
  // umask can be read just by setting it, so it is set to 0 and put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // The expected mode depends on who runs the test: a mask of 022 leaves 0755, and one of 077
  // leaves 0700.
  EXPECT_EQ(st.st_mode & 0777, 0755 & ~mask);
  EXPECT_TRUE(files().makeDirs(deep)) << "an existing folder is success";
  EXPECT_TRUE(files().makeDirs("shared/favorites"));  // relative: below the writable folder
  EXPECT_TRUE(fs::is_directory(store_ + "/shared/favorites"));
  EXPECT_TRUE(lines_.empty());
  // A plain file in the way fails both as the last part of the path and as a parent, with one line
  // each.
  writeFile(store_ + "/afile", "x");
  EXPECT_FALSE(files().makeDirs(store_ + "/afile"));
  EXPECT_FALSE(files().makeDirs(store_ + "/afile/below"));
  EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FilesTest, RemoveDirsDoesNotFollowLinks) {
  std::string outside = base_ + "/outside";
  writeFile(outside + "/keep.txt", "keep");
  std::string tree = store_ + "/tree";
  writeFile(tree + "/a/b/c.txt", "c");
  writeFile(tree + "/top.txt", "t");
  // One link to a folder and one to a file, both leading out of the tree. Following either could
  // destroy keep.txt, which is read back afterwards.
  fs::create_symlink(outside, tree + "/a/link-to-outside");
  fs::create_symlink(outside + "/keep.txt", tree + "/file-link");
  EXPECT_TRUE(files().removeDirs(tree));
  // symlink_status looks at the entry itself; plain exists() follows a link and would report false
  // for one left dangling.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
  EXPECT_EQ(slurp(outside + "/keep.txt"), "keep");
  EXPECT_TRUE(lines_.empty());
  // A link given as the folder: the link goes, its target stays.
  fs::create_symlink(outside, store_ + "/top-link");
  EXPECT_TRUE(files().removeDirs(store_ + "/top-link"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(store_ + "/top-link")));
  EXPECT_EQ(slurp(outside + "/keep.txt"), "keep");
  // Missing: false, quietly.
  EXPECT_FALSE(files().removeDirs(store_ + "/never"));
  EXPECT_TRUE(lines_.empty());
}

// One failure must not end the work: the rest of the tree is still removed, and each thing that
// stays is reported.
TEST_F(FilesTest, RemoveDirsReportsEveryFailedRemoval) {
  std::string tree = store_ + "/stubborn";
  writeFile(tree + "/one/locked1.txt", "x");
  writeFile(tree + "/two/locked2.txt", "x");
  writeFile(tree + "/free.txt", "x");
  for (const char* name : {"/one/locked1.txt", "/two/locked2.txt"}) {
    if (!setImmutable(tree + name, true)) GTEST_SKIP() << "immutable files are not available here";
    // Recorded as soon as its flag is set, so TearDown unlocks the first file even when the second
    // can't be locked and the test is skipped.
    immutable_.push_back(tree + name);
  }
  EXPECT_FALSE(files().removeDirs(tree));
  EXPECT_FALSE(fs::exists(tree + "/free.txt"));
  int fileLines = 0, folderLines = 0;
  for (const std::string& line : lines_) {
    if (line.find("locked1.txt") != std::string::npos || line.find("locked2.txt") != std::string::npos) ++fileLines;
    if (line.find("cannot remove folder") != std::string::npos) ++folderLines;
  }
  EXPECT_EQ(fileLines, 2);
  // A folder that still holds something can't be removed, so the two locked files keep three
  // folders in place.
  EXPECT_EQ(folderLines, 3);  // one, two and the top folder itself
}

TEST_F(FilesTest, ListIsSortedWithoutDots) {
  std::string dir = store_ + "/listing";
  for (const char* name : {"b.png", "A.png", "a b.png", "c", "@2x.png"}) writeFile(dir + "/" + name, "x");
  fs::create_directories(dir + "/sub");
  // The order is by byte value, capitals before small letters: @ (0x40), A (0x41), then a (0x61).
  // "a b.png" precedes "b.png" by its first letter. The sub-folder is listed by name among the
  // files.
  std::vector<std::string> expected = {"@2x.png", "A.png", "a b.png", "b.png", "c", "sub"};
  EXPECT_EQ(files().list(dir), expected);
  fs::create_directories(res_ + "/images/dec");
  writeFile(res_ + "/images/dec/x.png", "x");
  EXPECT_EQ(files().list("images/dec"), std::vector<std::string>{"x.png"});
  EXPECT_TRUE(lines_.empty());
  // A missing folder gives the same empty list as an empty one, but with a log line.
  EXPECT_TRUE(files().list(store_ + "/none").empty());
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(FilesTest, ResourcesAreReadOnly) {
  writeFile(res_ + "/images/a.png", "a");
  // The lambdas capture nothing, so they convert to plain function pointers and take the root as
  // an argument.
  struct Change {
    const char* label;
    bool (*run)(const std::string& res);
  };
  const Change changes[] = {
      {"write", [](const std::string& res) { return files().writeText("x", res + "/images/new.png"); }},
      {"overwrite", [](const std::string& res) { return files().writeText("x", res + "/images/a.png"); }},
      {"remove", [](const std::string& res) { return files().removeFile(res + "/images/a.png"); }},
      {"mkdir", [](const std::string& res) { return files().makeDirs(res + "/images/newdir"); }},
      {"rmdir", [](const std::string& res) { return files().removeDirs(res + "/images"); }},
      {"the root itself", [](const std::string& res) { return files().removeDirs(res); }},
      {"dot-dot path", [](const std::string& res) { return files().writeText("x", res + "/../res/images/b.png"); }},
  };
  // Each change is refused with exactly one line that says "read-only". The dot-dot case,
  // res/../res/images, leads back under the root, so comparing the text of the path as given would
  // miss it.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.label);
    lines_.clear();
    EXPECT_FALSE(c.run(res_));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("read-only"), std::string::npos) << lines_[0];
  }
  // Through a link in the storage folder.
  fs::create_symlink(res_, store_ + "/res-link");
  lines_.clear();
  EXPECT_FALSE(files().writeText("x", store_ + "/res-link/images/c.png"));
  EXPECT_EQ(lines_.size(), 1u);
  // A false return alone isn't enough: the old file must be intact and none of the new names may
  // exist.
  EXPECT_EQ(slurp(res_ + "/images/a.png"), "a");
  EXPECT_FALSE(fs::exists(res_ + "/images/new.png"));
  EXPECT_FALSE(fs::exists(res_ + "/images/newdir"));
  EXPECT_FALSE(fs::exists(res_ + "/images/c.png"));
  // A name that only starts like the root is not under it.
  EXPECT_TRUE(files().makeDirs(res_ + "-sibling"));
  // Guards against a bare prefix comparison, since "res-sibling" begins with "res". The match has
  // to end at a path separator.
  EXPECT_TRUE(files().writeText("x", res_ + "-sibling/ok.txt"));
}

TEST_F(FilesTest, ResetForgetsEverything) {
  files().addSearchRoot(extra_);
  FileUtils::reset();
  // The resource root goes along with the added one, so nothing is left to search and even a
  // relative look-up gives an empty path.
  EXPECT_TRUE(files().searchRoots().empty());
  EXPECT_EQ(files().writablePath(), "");
  EXPECT_EQ(files().resourceRoot(), "");
  EXPECT_EQ(files().fullPath("anything.png"), "");
  lines_.clear();
  // A relative target has no folder to land in now, so the write fails with one line and doesn't
  // fall back to the current directory.
  EXPECT_FALSE(files().writeText("x", "relative.txt"));  // no writable folder
  EXPECT_EQ(lines_.size(), 1u);
}

}  // namespace
