/*
 * Checks that the settings store keeps its values through restarts, damaged files, failed flushes
 * and killed writers. The fixture gives each test a temporary folder and captures the log, and a
 * restart is imitated by resetting the store, which then reads its file again at the next use.
 * Tests write or read settings.json directly to compare the disk with what the store reports. The
 * order matters: a file has to be in place before the store's first access, and values reach the
 * disk only through a flush. The last tests fork writers and kill them, to show that a flush
 * replaces the file whole or not at all.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes behind the store's back, replacing what was there. Binary mode keeps damaged content byte
// for byte.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A file that cannot be opened reads as an empty string, so tests that care about existence ask
// for it separately.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares representations, since == would call 0.0 and -0.0 equal and miss a lost sign.
template <typename T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/candy-settings-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // buffer rather than the string's constant text.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
    base_ = buffer.data();
    store_ = base_ + "/store/";
    FileUtils::reset();
    // The writable path has to be set before the store is used, because the empty folder given to
    // the reset below stands for that path. The trailing slash on store_ matters too, as file
    // names are simply appended to it.
    ASSERT_TRUE(files().setWritablePath(store_));
    Settings::resetForTests("");  // the writable path
    file_ = store_ + "settings.json";
    lines_.clear();
    setLogSink([this](LogLevel, const std::string& tag, const std::string& text) {
      lines_.push_back(tag.empty() ? text : tag + ": " + text);
    });
  }
  void TearDown() override {
    // The sink writes into lines_ of this fixture, so it is removed before anything else.
    setLogSink(nullptr);
    Settings::resetForTests("");
    FileUtils::reset();
    // With an error code the removal reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // A new process start: memory forgotten, the file read again at the next use.
  void restart() { Settings::resetForTests(""); }
  // Fetches the instance at each use, so no test holds a reference across a reset.
  Settings& s() { return Settings::instance(); }

  std::string base_, store_, file_;
  std::vector<std::string> lines_;
};

struct FileCase {
  const char* label;
  const char* content;  // nullptr = no file
  bool broken;          // settings.json.broken expected afterwards
  // A plain function pointer, so the lambdas in the table cannot capture anything and see the
  // store only through their argument.
  void (*check)(Settings& s);
};

TEST_F(SettingsTest, FileCasesTable) {
  // Rows marked broken hold text that is not one complete JSON object, and a valid array or string
  // counts as broken too. An odd value inside a good object is only skipped. The number 4000000000
  // does not fit an int, whose largest value is 2147483647, so it is kept as a double and an int
  // read is clamped to that limit.
  const FileCase cases[] = {
      {"no file", nullptr, false,
       [](Settings& s) {
         EXPECT_FALSE(s.getBool("first", false));
         EXPECT_EQ(s.getInt("coinNum", 0), 0);
         EXPECT_TRUE(s.keys().empty());
       }},
      {"good file", R"({"first": true, "coinNum": 120, "musicVolume": 0.5, "who": "gum"})", false,
       [](Settings& s) {
         EXPECT_TRUE(s.getBool("first", false));
         EXPECT_EQ(s.getInt("coinNum", 0), 120);
         EXPECT_EQ(s.getFloat("musicVolume", 1.0f), 0.5f);
         EXPECT_EQ(s.getString("who", ""), "gum");
       }},
      {"truncated JSON", R"({"first": true, "coinNum": 12)", true,
       [](Settings& s) {
         EXPECT_FALSE(s.getBool("first", false));
         EXPECT_EQ(s.getInt("coinNum", -1), -1);
         EXPECT_TRUE(s.keys().empty());
       }},
      {"a JSON array", R"([1, 2, 3])", true, [](Settings& s) { EXPECT_TRUE(s.keys().empty()); }},
      {"a JSON string", R"("text")", true, [](Settings& s) { EXPECT_TRUE(s.keys().empty()); }},
      {"an empty file", "", true, [](Settings& s) { EXPECT_TRUE(s.keys().empty()); }},
      {"garbage bytes", "\x01\xff\xfe garbage", true, [](Settings& s) { EXPECT_TRUE(s.keys().empty()); }},
      {"a value of each type",
       R"({"b": true, "i": -7, "f": 0.25, "s": "text", "n": null, "a": [1], "o": {"x": 1}, "big": 4000000000})",
       false,
       [](Settings& s) {
         EXPECT_EQ(s.type("b"), Settings::Type::Bool);
         EXPECT_TRUE(s.getBool("b", false));
         EXPECT_EQ(s.type("i"), Settings::Type::Int);
         EXPECT_EQ(s.getInt("i", 0), -7);
         EXPECT_EQ(s.type("f"), Settings::Type::Double);
         EXPECT_EQ(s.getFloat("f", 0.0f), 0.25f);
         EXPECT_EQ(s.type("s"), Settings::Type::String);
         EXPECT_EQ(s.getString("s", ""), "text");
         // Unknown kinds are skipped.
         EXPECT_FALSE(s.has("n"));
         EXPECT_FALSE(s.has("a"));
         EXPECT_FALSE(s.has("o"));
         // Beyond 32 bits: kept as a floating number.
         EXPECT_EQ(s.getDouble("big", 0.0), 4000000000.0);
         EXPECT_EQ(s.getInt("big", 0), std::numeric_limits<int>::max());
       }},
      {"a key differing only in case", R"({"Lanched": true, "lanched": false, "LANCHED": 3})", false,
       [](Settings& s) {
         EXPECT_TRUE(s.getBool("Lanched", false));
         EXPECT_FALSE(s.getBool("lanched", true));
         EXPECT_EQ(s.getInt("LANCHED", 0), 3);
         EXPECT_FALSE(s.has("lAnched"));
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::error_code ec;
    // Both files are cleared, or a .broken file from the row before would make this row's
    // existence check meaningless.
    fs::remove(file_, ec);
    fs::remove(file_ + ".broken", ec);
    if (c.content) writeFile(file_, c.content);
    restart();
    lines_.clear();
    // The check has to run before the disk is inspected: its first read is what loads the file and
    // moves a broken one aside.
    c.check(s());
    EXPECT_EQ(fs::exists(file_ + ".broken"), c.broken);
    if (c.broken) {
      EXPECT_FALSE(fs::exists(file_)) << "the broken file is moved aside";
      EXPECT_EQ(slurp(file_ + ".broken"), c.content) << "kept as it was";
      bool logged = false;
      for (const std::string& line : lines_) logged |= line.find("broken") != std::string::npos;
      EXPECT_TRUE(logged);
      // First-launch path: the game writes its keys again and they survive.
      s().setBool("first", false);
      s().setInt("coinNum", 0);
      EXPECT_TRUE(s().flush());
      restart();
      EXPECT_EQ(s().getInt("coinNum", -1), 0);
      EXPECT_TRUE(s().has("first"));
    }
  }
}

// With no storage folder known the store keeps its values in memory: flush fails and says so,
// and no settings.json appears anywhere, the working folder included.
TEST_F(SettingsTest, NoStorageFolderKeepsValuesInMemoryAndWritesNothing) {
  const fs::path workingFolder = fs::path(base_) / "cwd";
  fs::create_directories(workingFolder);
  const fs::path previous = fs::current_path();
  // A store that built a relative path from an empty folder would write settings.json here, where
  // the emptiness check below would find it.
  fs::current_path(workingFolder);
  ASSERT_TRUE(files().setWritablePath(""));
  Settings::resetForTests("");
  s().setInt("coinNum", 4);
  EXPECT_FALSE(s().flush());
  EXPECT_EQ(s().getInt("coinNum", 0), 4);
  EXPECT_EQ(s().filePath(), "");
  // The working folder belongs to the whole process, so it is put back for the tests that follow.
  fs::current_path(previous);
  EXPECT_TRUE(fs::is_empty(workingFolder)) << "a file was written into the working folder";
  EXPECT_FALSE(fs::exists(file_));
  // The captured line is the log tag, a colon and the text, as joined by the sink in SetUp.
  EXPECT_NE(std::find(lines_.begin(), lines_.end(), "settings: cannot flush: no storage folder"),
            lines_.end());
}

// A folder where the file should be is never read as settings nor replaced: the store starts
// empty, a flush fails, and the folder and what is in it stay.
TEST_F(SettingsTest, AFolderNamedLikeTheFileIsLeftAloneAndFlushFails) {
  // The inner folder makes the directory non-empty, so its survival shows that nothing was deleted
  // or replaced.
  fs::create_directories(file_ + "/inside");
  restart();
  EXPECT_EQ(s().keys(), std::vector<std::string>{});
  s().setInt("coinNum", 2);
  EXPECT_FALSE(s().flush());
  EXPECT_TRUE(fs::is_directory(file_ + "/inside"));
  EXPECT_EQ(s().getInt("coinNum", 0), 2) << "the value is kept for a later flush";
}

// remove() erases the key from memory and, once flushed, from the file.
TEST_F(SettingsTest, RemoveErasesTheKeyFromTheFile) {
  s().setInt("coinNum", 9);
  s().setBool("first", true);
  ASSERT_TRUE(s().flush());
  // remove returns true only when the key was there, so the repeated call below gives false.
  EXPECT_TRUE(s().remove("coinNum"));
  EXPECT_FALSE(s().has("coinNum"));
  EXPECT_FALSE(s().remove("coinNum")) << "already gone";
  EXPECT_FALSE(s().remove("never there"));
  ASSERT_TRUE(s().flush());
  restart();
  EXPECT_FALSE(s().has("coinNum"));
  EXPECT_EQ(s().getInt("coinNum", -1), -1);
  EXPECT_TRUE(s().getBool("first", false));
}

TEST_F(SettingsTest, BrokenFileReplacesAnOlderBrokenFile) {
  writeFile(file_ + ".broken", "older");
  writeFile(file_, "{oops");
  // This read loads the file for the first time. It fails to parse, takes the place of the older
  // .broken copy, and leaves the default of 5.
  EXPECT_EQ(s().getInt("coinNum", 5), 5);
  EXPECT_EQ(slurp(file_ + ".broken"), "{oops");
}

TEST_F(SettingsTest, StoreIsReadLazilyAtFirstUse) {
  writeFile(file_, R"({"coinNum": 1})");
  restart();
  // Changed on disk before the first use: the store sees it.
  writeFile(file_, R"({"coinNum": 2})");
  EXPECT_EQ(s().getInt("coinNum", 0), 2);
  // Changed after: the memory state is the truth.
  writeFile(file_, R"({"coinNum": 3})");
  EXPECT_EQ(s().getInt("coinNum", 0), 2);
}

TEST_F(SettingsTest, UnflushedWritesAreVisibleToReads) {
  s().setInt("coinNum", 40);
  EXPECT_EQ(s().getInt("coinNum", 0), 40);
  s().setInt("coinNum", s().getInt("coinNum", 0) + 25);  // ChooseMiniGame's reward
  EXPECT_EQ(s().getInt("coinNum", 0), 65);
  EXPECT_FALSE(fs::exists(file_)) << "nothing written before a flush";
  EXPECT_TRUE(s().dirty());
  // A successful flush clears the dirty mark, and the restart then proves that 65 came from disk
  // and not from memory.
  EXPECT_TRUE(s().flush());
  EXPECT_FALSE(s().dirty());
  restart();
  EXPECT_EQ(s().getInt("coinNum", 0), 65);
}

TEST_F(SettingsTest, FlushWithNothingChangedWritesNothing) {
  EXPECT_TRUE(s().flush());
  EXPECT_FALSE(fs::exists(file_)) << "an untouched empty store writes no file";
  s().setBool("first", false);
  EXPECT_TRUE(s().flush());
  ASSERT_TRUE(fs::exists(file_));
  // The file is deleted by hand so that any needless write would bring it back and be noticed.
  fs::remove(file_);
  EXPECT_TRUE(s().flush());
  EXPECT_FALSE(fs::exists(file_)) << "nothing changed since the last flush";
  s().setBool("first", false);  // same value and type: no change
  EXPECT_TRUE(s().flush());
  EXPECT_FALSE(fs::exists(file_));
  // The value still reads as false, but its type goes from Bool to Int, and that is enough to make
  // the store dirty.
  s().setInt("first", 0);  // another type: a change
  EXPECT_TRUE(s().flush());
  EXPECT_TRUE(fs::exists(file_));
  // The temporary file was renamed into place, so none is left behind.
  EXPECT_FALSE(fs::exists(file_ + ".tmp"));
}

TEST_F(SettingsTest, FileIsOneJsonObjectWithTypesKept) {
  s().setBool("first", false);
  s().setInt("coinNum", 150);
  s().setFloat("musicVolume", 0.8f);
  s().setDouble("ratio", 0.1);
  s().setString("name", "apple_3");
  ASSERT_TRUE(s().flush());
  // Parsing with the JSON library directly checks the file itself, not just the store's ability to
  // read its own output.
  nlohmann::json doc = nlohmann::json::parse(slurp(file_));
  ASSERT_TRUE(doc.is_object());
  EXPECT_TRUE(doc["first"].is_boolean());
  EXPECT_TRUE(doc["coinNum"].is_number_integer());
  EXPECT_EQ(doc["coinNum"].get<int>(), 150);
  EXPECT_TRUE(doc["musicVolume"].is_number_float());
  EXPECT_TRUE(doc["ratio"].is_number_float());
  EXPECT_TRUE(doc["name"].is_string());
  EXPECT_NE(slurp(file_).find("0.8"), std::string::npos) << "floats are written readably";
}

TEST_F(SettingsTest, ConversionsBetweenTypes) {
  s().setBool("b", true);
  s().setInt("i", -3);
  s().setFloat("f", 2.75f);
  s().setDouble("d", -1.5);
  s().setString("s", "12");
  s().setFloat("zero", 0.0f);
  EXPECT_EQ(s().getInt("b", 9), 1);
  EXPECT_EQ(s().getFloat("b", 9), 1.0f);
  EXPECT_EQ(s().getString("b", ""), "true");
  EXPECT_TRUE(s().getBool("i", false));
  EXPECT_EQ(s().getDouble("i", 0), -3.0);
  EXPECT_EQ(s().getString("i", ""), "-3");
  // 2.75 becomes 2 and -1.5 becomes -1. Rounding down would have given -2 for the second.
  EXPECT_EQ(s().getInt("f", 0), 2);
  EXPECT_EQ(s().getInt("d", 0), -1) << "truncated toward zero";
  EXPECT_EQ(s().getDouble("f", 0), 2.75);
  EXPECT_EQ(s().getString("f", ""), "2.75");
  EXPECT_EQ(s().getString("d", ""), "-1.5");
  EXPECT_FALSE(s().getBool("zero", true));
  // A numeric read of a string gives the default.
  EXPECT_EQ(s().getInt("s", 7), 7);
  EXPECT_EQ(s().getFloat("s", 7.5f), 7.5f);
  EXPECT_FALSE(s().getBool("s", false)) << "a text is not a bool: the default, not a conversion";
  EXPECT_EQ(s().getString("missing", "dflt"), "dflt");
  // Extremes of the 32-bit range survive.
  s().setInt("max", std::numeric_limits<int>::max());
  s().setInt("min", std::numeric_limits<int>::min());
  ASSERT_TRUE(s().flush());
  restart();
  EXPECT_EQ(s().getInt("max", 0), std::numeric_limits<int>::max());
  EXPECT_EQ(s().getInt("min", 0), std::numeric_limits<int>::min());
  // The types survive the file as well: a whole number comes back as Int and true as Bool, not as
  // a double or a 1.
  EXPECT_EQ(s().type("max"), Settings::Type::Int);
  EXPECT_EQ(s().type("b"), Settings::Type::Bool);
  EXPECT_EQ(s().getString("s", ""), "12");
}

TEST_F(SettingsTest, FloatsAndDoublesRoundTripBitExact) {
  // The fixed values sit at the edges: both zeros, the largest finite number, the smallest normal
  // one and the smallest denormal. 16777217 is one more than a float can hold exactly and is
  // already rounded before it is stored.
  std::vector<float> floats = {0.0f,          -0.0f,           0.1f,     0.8f,  1.0f / 3.0f,
                               3.4028235e38f, 1.17549435e-38f, 1.4e-45f, -2.5f, 16777217.0f,
                               0.3f,          1e-10f};
  std::vector<double> doubles = {0.0,
                                 -0.0,
                                 0.1,
                                 1.0 / 3.0,
                                 3.141592653589793,
                                 1.7976931348623157e308,
                                 4.9e-324,
                                 2.2250738585072014e-308,
                                 -123456.789,
                                 1e300};
  // The fixed seed makes the generator give the same sequence in each run.
  std::mt19937 rng(12345);
  for (int i = 0; i < 2000; ++i) {
    // Random bits, unlike random values in a range, reach every exponent and the denormals.
    // Infinities and NaN are left out because JSON numbers cannot express them.
    uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) floats.push_back(f);
    uint64_t bits64 = (static_cast<uint64_t>(rng()) << 32) | rng();
    double d;
    std::memcpy(&d, &bits64, sizeof d);
    if (std::isfinite(d)) doubles.push_back(d);
  }
  for (size_t i = 0; i < floats.size(); ++i) s().setFloat("f" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < doubles.size(); ++i) s().setDouble("d" + std::to_string(i), doubles[i]);
  ASSERT_TRUE(s().flush());
  restart();
  for (size_t i = 0; i < floats.size(); ++i) {
    // A lost key would come back as the default 42 and fail the bit comparison. The key's index
    // leads back to the value that was stored.
    float back = s().getFloat("f" + std::to_string(i), 42.0f);
    ASSERT_TRUE(sameBits(back, floats[i])) << "float " << i << ": " << floats[i] << " came back as " << back;
  }
  for (size_t i = 0; i < doubles.size(); ++i) {
    double back = s().getDouble("d" + std::to_string(i), 42.0);
    ASSERT_TRUE(sameBits(back, doubles[i]))
        << "double " << i << ": " << doubles[i] << " came back as " << back;
  }
}

TEST_F(SettingsTest, KeysAreExactByteStrings) {
  s().setBool("apple_1", true);  // "%s_%d" task keys
  s().setBool("Apple_1", false);
  s().setString("k\xff\xfe", "bad utf-8 key");  // written with replacement characters, no throw
  s().setString("emoji", "----水果完成");
  EXPECT_TRUE(s().flush());
  restart();
  EXPECT_TRUE(s().getBool("apple_1", false));
  EXPECT_FALSE(s().getBool("Apple_1", true));
  EXPECT_EQ(s().getString("emoji", ""), "----水果完成");
  // The count shows that the key with invalid bytes survived in some form. Its name changes when
  // those bytes are replaced, so it is not looked up by its old spelling.
  EXPECT_EQ(s().keys().size(), 4u);
}

TEST_F(SettingsTest, FlushFailureKeepsMemoryStateAndRetries) {
  std::string folder = base_ + "/later/";
  // Flushing does not create a missing folder, so the first attempt has to fail.
  Settings::resetForTests(folder);  // does not exist yet
  s().setInt("coinNum", 9);
  lines_.clear();
  EXPECT_FALSE(s().flush());
  EXPECT_FALSE(lines_.empty());
  EXPECT_EQ(s().getInt("coinNum", 0), 9);
  // The store stays dirty after a failure, so the second flush writes again instead of deciding
  // that nothing changed.
  EXPECT_TRUE(s().dirty());
  ASSERT_TRUE(files().makeDirs(folder));
  EXPECT_TRUE(s().flush());
  EXPECT_EQ(s().filePath(), folder + "settings.json");
  // Reading 9 after another reset shows that the retry reached the new folder's file.
  Settings::resetForTests(folder);
  EXPECT_EQ(s().getInt("coinNum", 0), 9);
}

TEST_F(SettingsTest, TestHookPointsAtItsOwnFolder) {
  std::string a = base_ + "/a/", b = base_ + "/b/";
  fs::create_directories(a);
  fs::create_directories(b);
  Settings::resetForTests(a);
  s().setInt("coinNum", 1);
  EXPECT_TRUE(s().flush());
  Settings::resetForTests(b);
  // The value 1 stored in the other folder must not leak in here, neither from memory nor from
  // disk.
  EXPECT_EQ(s().getInt("coinNum", 0), 0);
  s().setInt("coinNum", 2);
  EXPECT_TRUE(s().flush());
  Settings::resetForTests(a);
  EXPECT_EQ(s().getInt("coinNum", 0), 1);
  EXPECT_FALSE(fs::exists(file_)) << "the writable path was not used";
}

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int inChild(Body body) {
  // The child works on a copy of this process's memory, so what its body does to the store never
  // reaches the parent. Only files are shared.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(20);  // never outlive a stuck parent
    // A body that returns runs into _exit, which skips the exit handlers and destructors, so the
    // child cannot clean up the parent's test folder.
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(SettingsTest, WriterKilledBetweenTemporaryWriteAndRenameLeavesOldFile) {
  s().setInt("coinNum", 100);
  s().setBool("first", false);
  ASSERT_TRUE(s().flush());
  std::string before = slurp(file_);
  int status = inChild([&] {
    // The hook runs after the temporary file is written and before it is renamed over the real
    // one. SIGKILL cannot be caught, so the child gets no chance to tidy up.
    files().setBeforeRenameHookForTests([](const std::string&, const std::string&) { ::raise(SIGKILL); });
    Settings::instance().setInt("coinNum", 200);
    Settings::instance().flush();
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(slurp(file_), before) << "the old file is intact";
  EXPECT_NE(slurp(file_ + ".tmp").find("200"), std::string::npos) << "killed after the temporary write";
  // The parent's memory holds 100 anyway, so the reset is needed to make the next read come from
  // the file. A leftover .tmp must not count as a broken file either.
  restart();
  EXPECT_EQ(s().getInt("coinNum", 0), 100);
  EXPECT_FALSE(fs::exists(file_ + ".broken"));
  // The next flush replaces the stale temporary file.
  s().setInt("coinNum", 300);
  EXPECT_TRUE(s().flush());
  EXPECT_FALSE(fs::exists(file_ + ".tmp"));
  restart();
  EXPECT_EQ(s().getInt("coinNum", 0), 300);
}

// The number alone decides length and letter, so the text can be rebuilt from the counter. For 62
// the length is 4000 + 1 * 1500 = 5500 and the letter is 'a' + 10, a k. Sizes run from 4000 to
// 94000 characters, so neighbouring flushes usually differ in length.
std::string blobFor(int i) { return std::string(4000 + (i % 61) * 1500, static_cast<char>('a' + i % 26)); }

TEST_F(SettingsTest, RandomKillsNeverLeaveABrokenFile) {
  const int kRounds = 200;
  // The rounds stop at 200 or after eight seconds, whichever comes first, so a slow machine does
  // fewer of them.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  std::mt19937 rng(2024);
  int previous = 0;
  int rounds = 0;
  int withFile = 0;
  for (; rounds < kRounds && std::chrono::steady_clock::now() < deadline; ++rounds) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::alarm(10);
      // The child inherited a sink that fills its own copy of lines_. It is dropped, and stderr is
      // silenced, because this loop may flush many times.
      setLogSink(nullptr);
      setLogToStderr(false);
      Settings::resetForTests(store_);
      Settings& st = Settings::instance();
      // The loop has no end of its own and stops only when the process is killed. It goes on from
      // the stored counter: if the file says 57, this child begins with 58, so the number on disk
      // never falls from one round to the next.
      for (int i = st.getInt("counter", 0) + 1;; ++i) {
        st.setInt("counter", i);
        st.setString("blob", blobFor(i));
        // Blob, check and third all follow from the same i, so a file mixing two flushes would
        // contradict its own counter.
        st.setInt("check", i * 7 + 1);
        st.setDouble("third", i / 3.0);
        st.flush();
      }
    }
    // Mostly short lives, now and then a longer one so flushes complete.
    int micros = (rounds % 10 == 9) ? 40000 : static_cast<int>(rng() % 12000);
    ::usleep(static_cast<useconds_t>(micros));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer died of something else";

    // No file is acceptable only while no round has seen one, since a child may die before its
    // first flush completes.
    if (!fs::exists(file_)) {
      ASSERT_EQ(previous, 0) << "a written file never disappears";
      continue;
    }
    ++withFile;
    std::string text = slurp(file_);
    // With exceptions turned off, damaged text gives a discarded value that is not an object, and
    // the next line can report the round and size.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << "round " << rounds << ": broken file of " << text.size() << " bytes";
    int counter = doc.value("counter", -1);
    // Equal is allowed: a child killed before its first finished flush leaves the previous round's
    // file untouched.
    ASSERT_GE(counter, previous) << "round " << rounds;
    ASSERT_EQ(doc.value("blob", std::string()), blobFor(counter)) << "round " << rounds;
    ASSERT_EQ(doc.value("check", 0), counter * 7 + 1) << "round " << rounds;
    ASSERT_EQ(doc.value("third", 0.0), counter / 3.0) << "round " << rounds;
    previous = counter;
    // The store itself loads it whole.
    Settings::resetForTests(store_);
    // The read must come before the check for a .broken file, because loading is what would move a
    // damaged one aside.
    ASSERT_EQ(s().getInt("counter", -1), counter);
    ASSERT_FALSE(fs::exists(file_ + ".broken"));
  }
  // Without a minimum the test could pass on a slow machine after checking almost nothing.
  EXPECT_GE(rounds, 50) << "too few rounds in the time allowed";
  EXPECT_GT(withFile, 0);
  EXPECT_GT(previous, 0) << "no flush ever completed";
  RecordProperty("rounds", rounds);
  RecordProperty("lastCounter", previous);
}

TEST_F(SettingsTest, TruncatedCopiesOfARealFileAreKeptAsideAndTheStoreStartsEmpty) {
  for (int i = 0; i < 20; ++i) s().setString("key" + std::to_string(i), "value " + std::to_string(i));
  s().setFloat("musicVolume", 0.7f);
  ASSERT_TRUE(s().flush());
  std::string good = slurp(file_);
  // The cuts run from an empty file to one that lacks only its last three bytes. In each case the
  // object is left unclosed, and nothing may be salvaged from it.
  for (size_t cut : {size_t{0}, size_t{1}, good.size() / 3, good.size() / 2, good.size() - 3}) {
    SCOPED_TRACE(cut);
    writeFile(file_, good.substr(0, cut));
    std::error_code ec;
    fs::remove(file_ + ".broken", ec);
    restart();
    // Asking for the keys triggers the load, so the .broken copy compared next exists by then.
    EXPECT_TRUE(s().keys().empty());
    EXPECT_EQ(slurp(file_ + ".broken"), good.substr(0, cut));
  }
}

}  // namespace
