/*
 * Checks that ExtensionFunc::getMoregameUrlFrom fetches its text from a static Java method of the
 * named class. A null string, a missing method and a missing class must all give "" and leave no
 * Java exception pending.
 */
#include "JavaBridgeFixture.h"
#include "shell/ExtensionFunc.h"

namespace {

constexpr const char* kUrlDouble = "candy/bridgetest/MoreGameUrlDouble";

TEST_F(JavaBridgeTest, TheMoreGamesUrlComesFromTheHelpersStaticMethodAsUtf8) {
  struct Case {
    const char* name;
    const char* className;
    const char* javaUrl;  // set on the double; null = a null string
    std::string want;
  } cases[] = {
      {"a URL", kUrlDouble, "https://games.example/list.json", "https://games.example/list.json"},
      {"non-ASCII text", kUrlDouble, "http://spiele.example/s\xC3\xBC\xC3\x9F",
       "http://spiele.example/s\xC3\xBC\xC3\x9F"},
      {"a null string", kUrlDouble, nullptr, ""},
      {"a class without the method", kServicesDouble, "", ""},
      {"no such class", "candy/bridgetest/NoSuchHelper", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, though the last two name another class and never read it.
    setStaticText(kUrlDouble, "url", c.javaUrl);
    EXPECT_EQ(ExtensionFunc::getMoregameUrlFrom(c.className), c.want);
    EXPECT_FALSE(env_->ExceptionCheck());
  }
  // Three calls for five cases: the null string still reaches the method, the last two cases do
  // not.
  EXPECT_EQ(javaCalls(), "getMoreGameUrl()\ngetMoreGameUrl()\ngetMoreGameUrl()");
}

}  // namespace
