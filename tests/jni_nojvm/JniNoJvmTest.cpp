#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/jni/JvmLibrary.h"
#include "engine/jni/Utf16.h"

using namespace engine;
using namespace engine::jni;

namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

TEST(Utf16Test, ValidTextConvertsBothWays) {
  const std::vector<Utf8Case> cases = {
      {"empty", "", u""},
      {"ascii", "hello", u"hello"},
      {"two-byte",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       u"Gr\u00FC\u00DFe"},
      {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
      {"emoji beyond the BMP", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
  }
}

TEST(Utf16Test, InvalidUtf8BecomesReplacementCharacters) {
  const std::vector<Utf8Case> cases = {
      {"stray continuation byte",
       "a\x80"
       "b",
       u"a\uFFFDb"},
      {"invalid lead byte", "\xFF", u"\uFFFD"},
      {"truncated sequence", "\xE4\xB8", u"\uFFFD\uFFFD"},
      {"truncated before ascii",
       "\xE4"
       "a",
       u"\uFFFDa"},
      {"overlong NUL (modified UTF-8)", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
  }
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
  const std::u16string loneHigh{u'a', char16_t(0xD83D), u'b'};
  const std::u16string loneLow{char16_t(0xDE00)};
  const std::u16string reversedPair{char16_t(0xDE00), char16_t(0xD83D)};
  EXPECT_EQ(utf16ToUtf8(loneHigh),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(utf16ToUtf8(loneLow), "\xEF\xBF\xBD");
  EXPECT_EQ(utf16ToUtf8(reversedPair), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Sets JAVA_HOME (or unsets it for null) for one scope.
class ScopedJavaHome {
 public:
  explicit ScopedJavaHome(const char* value) {
    if (const char* old = std::getenv("JAVA_HOME")) previous_ = old;
    value ? setenv("JAVA_HOME", value, 1) : unsetenv("JAVA_HOME");
  }
  ~ScopedJavaHome() { previous_ ? setenv("JAVA_HOME", previous_->c_str(), 1) : unsetenv("JAVA_HOME"); }

 private:
  std::optional<std::string> previous_;
};

TEST(JvmLibraryTest, JavaHomeComesBeforeTheDefaultJdk) {
  const std::string defaultLibjvm = std::string(kDefaultJdkHome) + "/lib/server/libjvm.so";
  struct Case {
    const char* javaHome;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {nullptr, {defaultLibjvm}},
      {"", {defaultLibjvm}},
      {"/opt/jdk", {"/opt/jdk/lib/server/libjvm.so", defaultLibjvm}},
      {kDefaultJdkHome, {defaultLibjvm}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.javaHome ? c.javaHome : "(unset)");
    ScopedJavaHome javaHome(c.javaHome);
    EXPECT_EQ(libjvmCandidates(), c.expected);
  }
}

TEST(JvmLibraryTest, NoLoadableLibjvmIsLoggedAndReported) {
  std::vector<std::string> errors;
  LogSink previous = setLogSink([&](LogLevel level, const std::string& tag, const std::string& text) {
    if (level == LogLevel::Error && tag == "from jni") errors.push_back(text);
  });
  const std::optional<JvmLibrary> library = JvmLibrary::load({"/nonexistent/libjvm.so", "libm.so.6"});
  setLogSink(previous);

  EXPECT_FALSE(library);  // libm loads but has no JVM entry points
  EXPECT_EQ(errors, std::vector<std::string>{
                        "no JDK found (tried /nonexistent/libjvm.so, libm.so.6): running without Java"});
}

}  // namespace
