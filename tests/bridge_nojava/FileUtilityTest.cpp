/*
 * Exercises FileUtility on real files in a temporary folder made for each test: creating, joining
 * and cutting paths, testing what a path is, and emptying folder trees. The fixture collects every
 * error line, so tests can check not only that a call failed but also that it said so. Particular
 * care goes to symbolic links, which must not lead a removal out of its tree, and to permissions,
 * which need a child process because root is not bound by them.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Depends/utils/FileUtility.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder for each case, with the error lines it logged.
class FileUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "candy-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previousSink_ =
        engine::setLogSink([this](engine::LogLevel level, const std::string&, const std::string& text) {
          // Errors under any tag are kept, as the tag is ignored here.
          if (level == engine::LogLevel::Error) errors_.push_back(text);
        });
  }
  void TearDown() override {
    engine::setLogSink(previousSink_);
    std::error_code ignored;
    // Gives the owner back all rights on the top folder only. A test that locks a folder further
    // down has to unlock it itself.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }

  std::string path(const std::string& name) const { return root_ + "/" + name; }
  // The parent folder must already exist; otherwise no file is made and nothing is reported.
  void write(const std::string& name, const std::string& text = "x") const {
    std::ofstream(path(name)) << text;
  }

  std::string root_;
  std::vector<std::string> errors_;

 private:
  engine::LogSink previousSink_;
};

TEST_F(FileUtilityTest, CreateDirectoryCountsOnlyAFolderAsAlreadyThere) {
  write("file");
  fs::create_directory(path("existing"));
  struct Case {
    const char* name;
    const char* path;  // below the temporary folder; null for a null path
    bool created;
  };
  const std::vector<Case> cases = {
      {"new folder", "new", true},
      {"existing folder", "existing", true},
      {"a file of that name", "file", false},
      {"missing parent", "missing/child", false},
      {"below a file", "file/child", false},
  };
  // A known umask makes the new folder's mode predictable: 0755 with the bits of 027 cleared is
  // 0750.
  const mode_t previous = umask(027);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileUtility::createDirectory(path(c.path).c_str()), c.created);
  }
  // umask can only be read by setting it, so this one call both restores the old mask and shows
  // that createDirectory left 027 in place.
  EXPECT_EQ(umask(previous), 027u) << "the umask was changed";
  EXPECT_FALSE(FileUtility::createDirectory(nullptr));
  EXPECT_FALSE(FileUtility::createDirectory(""));

  struct stat status {};
  ASSERT_EQ(stat(path("new").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0750u);  // 0755 less the process's umask
  // Five of the calls above fail but only three lines are expected, as many as the table has
  // failing rows.
  EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(FileUtilityTest, FileDirectoryCutsAtALastSlashFromIndexTwoOn) {
  // In "a/b" the slash is at index 1, so the text comes back whole; in "ab/c" it is at index 2 and
  // "ab" is left. A closing slash counts too: "/tmp/" is cut at index 4.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},       {"name", "name"},   {"/abc", "/abc"},  {"a/b", "a/b"},
      {"ab/c", "ab"}, {"x/yy/z", "x/yy"}, {"/tmp/", "/tmp"}, {"ab/", "ab"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(FileUtility::getFileDirectory(input), expected) << input;
}

TEST_F(FileUtilityTest, FilePathJoinsWithOneSlash) {
  // Longer than the usual 4096-byte path limit, so a join that used a buffer of that size would
  // cut it short.
  const std::string longFolder(5000, 'd');
  // An empty folder adds no slash; otherwise the result would point at the root of the file
  // system.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"dir", "name", "dir/name"},
      {"dir/", "name", "dir/name"},
      {"/", "name", "/name"},
      {"", "name", "name"},
      {longFolder, "name", longFolder + "/name"},
  };
  for (const auto& [dir, name, expected] : cases) EXPECT_EQ(FileUtility::get_file_path(dir, name), expected);
}

TEST_F(FileUtilityTest, CreateFileMakesOrEmptiesAFileAndIsFileExistSeesIt) {
  write("full", "content");
  EXPECT_TRUE(FileUtility::createFile(path("new")));
  EXPECT_TRUE(FileUtility::createFile(path("full")));
  // The seven bytes written before are gone: creating over an existing file empties it.
  EXPECT_EQ(fs::file_size(path("full")), 0u);
  EXPECT_TRUE(FileUtility::isFileExist(path("new")));
  EXPECT_FALSE(FileUtility::isFileExist(path("absent")));
  EXPECT_FALSE(FileUtility::isFileExist(""));
  EXPECT_FALSE(FileUtility::createFile(""));
  EXPECT_FALSE(FileUtility::createFile(path("missing/new")));
}

TEST_F(FileUtilityTest, FileAndFolderTestsDoNotFollowSymbolicLinks) {
  write("file");
  fs::create_directory(path("dir"));
  fs::create_symlink(path("file"), path("link-to-file"));
  fs::create_directory_symlink(path("dir"), path("link-to-dir"));
  struct Case {
    const char* name;
    bool isFile;
    bool isDir;
  };
  // A link is neither a file nor a folder, whatever it points at. Code that walks a tree with
  // these tests will therefore not descend through a link.
  for (const Case& c : std::vector<Case>{{"file", true, false},
                                         {"dir", false, true},
                                         {"link-to-file", false, false},
                                         {"link-to-dir", false, false},
                                         {"absent", false, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileUtility::is_file(path(c.name).c_str()), c.isFile);
    EXPECT_EQ(FileUtility::is_dir(path(c.name).c_str()), c.isDir);
  }
  EXPECT_FALSE(FileUtility::is_file(nullptr));
}

TEST_F(FileUtilityTest, RemoveDirEmptiesTheTreeAndKeepsTheTopFolder) {
  fs::create_directories(path("top/a/b"));
  write("top/one");
  write("top/a/two");
  write("top/a/b/three");
  EXPECT_TRUE(FileUtility::removeDir(path("top")));
  EXPECT_TRUE(fs::is_directory(path("top")));
  EXPECT_TRUE(fs::is_empty(path("top")));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Two links lead out of the tree, one directly in the top folder and one in a subfolder, and the
// same file lies behind both. It must survive, while the ordinary file inside the tree goes.
TEST_F(FileUtilityTest, RemoveDirLeavesWhatALinkPointsAtAndReportsWhatItCouldNotRemove) {
  fs::create_directories(path("outside/keep"));
  write("outside/keep/precious");
  fs::create_directories(path("top/sub"));
  write("top/sub/file");
  fs::create_directory_symlink(path("outside"), path("top/link"));
  fs::create_directory_symlink(path("outside/keep"), path("top/sub/link"));

  EXPECT_FALSE(FileUtility::removeDir(path("top")));
  EXPECT_TRUE(fs::exists(path("outside/keep/precious")));
  EXPECT_FALSE(fs::exists(path("top/sub/file")));
  // The link inside sub keeps sub from going; that removal is reported.
  EXPECT_TRUE(fs::is_symlink(path("top/sub/link")));
  ASSERT_EQ(errors_.size(), 1u);
  // The report must name the folder that stayed, not just say that something failed.
  EXPECT_NE(errors_[0].find(path("top/sub")), std::string::npos) << errors_[0];

  // A link named as the folder itself is not followed either.
  EXPECT_TRUE(FileUtility::removeDir(path("top/link")));
  EXPECT_TRUE(fs::exists(path("outside/keep/precious")));
}

TEST_F(FileUtilityTest, RemoveDirOnAFileOrNothing) {
  write("file");
  // A plain file is itself removed, unlike a top folder, which is kept. A path that does not exist
  // counts as done and logs nothing.
  EXPECT_TRUE(FileUtility::removeDir(path("file")));
  EXPECT_FALSE(fs::exists(path("file")));
  EXPECT_TRUE(FileUtility::removeDir(path("absent")));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Runs `body` in a child process that holds no privilege over this process's files: as root,
// inside a new user namespace, where the files' owner is unmapped and permissions hold as they
// do for any user. The child's exit status is returned, or -1 when it could not be set up.
int runUnprivileged(const std::function<int()>& body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Root passes over permission checks, so it first moves into a new user namespace; any other
    // user is bound by them already. Status 100 is kept for a failed move, so `body` must not
    // return it.
    if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(100);
    // _exit ends the child without running exit handlers or flushing stream buffers copied from
    // the parent.
    _exit(body());
  }
  int status = 0;
  // A child that was ended by a signal has no exit status and counts as -1 too.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

TEST_F(FileUtilityTest, RemoveDirReportsAFolderItCannotEmpty) {
  fs::create_directories(path("top/locked"));
  write("top/locked/file");
  // Mode 0555: the folder can be listed and entered, but removing an entry needs write permission
  // on the folder, so the file inside cannot be deleted.
  fs::permissions(path("top/locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
  // 1: reported success, 2: failed without saying so, 0: failed and said so.
  const int outcome = runUnprivileged([this] {
    if (FileUtility::removeDir(path("top"))) return 1;
    return errors_.empty() ? 2 : 0;
  });
  // Unlocked before the checks, since a failing ASSERT returns at once and TearDown could then not
  // remove the folder.
  fs::permissions(path("top/locked"), fs::perms::owner_all);
  ASSERT_NE(outcome, -1) << "no unprivileged child could be made";
  EXPECT_EQ(outcome, 0) << (outcome == 1 ? "removal reported as done" : "the failure was not logged");
  // The child shares the file system with this process, so the file's presence can be checked from
  // here.
  EXPECT_TRUE(fs::exists(path("top/locked/file")));
}

}  // namespace
