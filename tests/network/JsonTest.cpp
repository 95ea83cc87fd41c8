/*
 * Tests the JSON helpers from text to value and back: parsing with error positions, walking and
 * reading values without exceptions, and writing them out. Input that cannot be parsed gives an
 * empty optional and a message that starts with line and column. The look-ups answer a missing key
 * or a wrong kind with the caller's default, so code reading a server's reply needs no checks of
 * its own at each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/network/Json.h"

namespace json = engine::json;

namespace {

// Opens and closes the given number of arrays: nested(2) is "[[]]".
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct InputCase {
  const char* label;
  std::string text;
  bool ok;
  std::string errorPrefix;  // "line L, column C" expected at the start of the error
  std::string errorPart;    // also somewhere in the error
};

TEST(JsonTest, InputsTable) {
  const std::string reply =
      R"({"games": {"candy": {"icon": "http://example.invalid/a.png", "id": 1},
                    "more": [{"icon": "b.png"}, {"icon": "c.png"}]}})";
  // Columns count from 1 and point at the byte that broke the parse: in "[1, 2,]" the closing
  // bracket is the 7th. Objects and arrays share the depth limit, so after the newline the 128th
  // bracket is already level 129, the object being the first. The earliest error wins, as the row
  // with 200 arrays behind a syntax error shows.
  const InputCase cases[] = {
      {"empty", "", false, "line 1, column 1", "unexpected end of input"},
      {"lone brace", "{", false, "line 1, column 2", "unexpected end of input"},
      {"trailing comma", "{\"a\": 1,\n \"b\": 2,\n}", false, "line 3, column 1", "syntax error"},
      {"trailing comma in array", "[1, 2,]", false, "line 1, column 7", "syntax error"},
      {"invalid UTF-8 in a string", "{\"a\": \"x\xff\"}", false, "line 1, column 9", "UTF-8"},
      {"129 nested arrays", nested(129), false, "line 1, column 129", "deeper than 128"},
      {"128 nested arrays", nested(128), true, "", ""},
      {"too deep after a newline", "{\"a\":\n" + nested(130), false, "line 2, column 128", "deeper than 128"},
      {"syntax error before the depth limit", "[1 2" + nested(200), false, "line 1, column 4", "syntax error"},
      {"garbage", "not json", false, "line 1, column 2", "invalid literal"},
      {"two documents", "{} {}", false, "line 1, column 4", "end of input"},
      {"reply of the more-games shape", reply, true, "", ""},
      {"bare number", "42", true, "", ""},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error = "untouched";
    std::optional<json::Value> doc = json::parse(c.text, &error);
    EXPECT_EQ(doc.has_value(), c.ok) << error;
    if (!c.ok) {
      // Searching backwards from position 0 tests for a prefix. The added ": " keeps an expected
      // "column 1" from matching "column 12".
      EXPECT_EQ(error.rfind(c.errorPrefix + ": ", 0), 0u) << "error: " << error;
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << "error: " << error;
    }
  }
  EXPECT_FALSE(json::parse("{").has_value()) << "the error pointer is optional";
}

TEST(JsonTest, MoreGamesReplyWalk) {
  std::string error;
  auto doc = json::parse(R"({"games": {"candy": {"icon": "a.png", "id": 1},
                                       "more": [{"icon": "b.png"}, {"icon": "c.png"}, 7]},
                             "count": 3})",
                         &error);
  ASSERT_TRUE(doc) << error;
  std::vector<std::string> icons;
  // "count" is a number and has no members, so the inner loop is skipped for it. Within "games",
  // "candy" is read as one entry and "more" element by element, where the 7 gives the default "-".
  for (const auto& [key, value] : json::members(*doc)) {
    for (const auto& [name, entry] : json::members(value)) {
      if (entry.is_array()) {
        for (const json::Value& element : json::elements(entry)) icons.push_back(json::get(element, "icon", "-"));
      } else {
        // The result of find() is used without a null check, so an entry that is not an array must
        // have an icon; "candy" does.
        icons.push_back(json::toText(*json::find(entry, "icon")));
      }
      (void)name;
    }
    (void)key;
  }
  EXPECT_EQ(icons, (std::vector<std::string>{"a.png", "b.png", "c.png", "-"}));
  EXPECT_TRUE(json::members(json::Value(3)).empty());
  EXPECT_TRUE(json::elements(json::Value("x")).empty());
}

// The type of the default chooses how the value is read: 0 asks for an int, 0.0 for a double,
// false for a bool. Numbers convert among themselves, so 7.9 read as an int is 7 and 1e300 is held
// at the largest int, but no conversion crosses to text or bool.
TEST(JsonTest, NonThrowingLookUps) {
  auto doc = json::parse(R"({"w": 120.0, "h": 7.9, "neg": -7.9, "n": 3, "b": true, "s": "text",
                             "huge": 1e300, "big": 123456789012345678901234567890, "dup": 1, "dup": 2})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(json::get(*doc, "w", 0), 120) << "integer read of a floating value";
  EXPECT_EQ(json::get(*doc, "h", 0), 7) << "truncated toward zero";
  EXPECT_EQ(json::get(*doc, "neg", 0), -7);
  EXPECT_EQ(json::get(*doc, "n", 0.0), 3.0) << "floating read of an integer";
  EXPECT_EQ(json::get(*doc, "n", 0.0f), 3.0f);
  EXPECT_EQ(json::get(*doc, "n", int64_t{0}), 3);
  EXPECT_EQ(json::get(*doc, "huge", 0), 2147483647) << "clamped";
  EXPECT_TRUE(json::get(*doc, "b", false));
  EXPECT_EQ(json::get(*doc, "s", "dflt"), "text");
  EXPECT_EQ(json::get(*doc, "s", 5), 5) << "another kind gives the default";
  EXPECT_EQ(json::get(*doc, "n", std::string("dflt")), "dflt");
  EXPECT_FALSE(json::get(*doc, "n", false)) << "a number is no bool";
  EXPECT_EQ(json::get(*doc, "missing", 9), 9);
  EXPECT_EQ(json::get(json::Value::array(), "n", 4), 4) << "not an object";
  EXPECT_TRUE((*doc)["big"].is_number_float()) << "integers beyond 64 bits read as floating";
  EXPECT_EQ(json::get(*doc, "dup", 0), 2) << "a repeated key keeps its last value";
  EXPECT_EQ(json::find(*doc, "missing"), nullptr);
}

TEST(JsonTest, ToTextAndDump) {
  auto doc = json::parse(R"({"s": "a \"q\"", "i": 5, "f": 2.5, "b": false, "z": null, "a": [1, {"k": "v"}], "o": {"x": 1}})");
  ASSERT_TRUE(doc);
  // A string on its own comes out bare, without quotes or escapes, while strings inside an array
  // or object keep their quotes. Null becomes empty text.
  EXPECT_EQ(json::toText((*doc)["s"]), "a \"q\"");
  EXPECT_EQ(json::toText((*doc)["i"]), "5");
  EXPECT_EQ(json::toText((*doc)["f"]), "2.5");
  EXPECT_EQ(json::toText((*doc)["b"]), "false");
  EXPECT_EQ(json::toText((*doc)["z"]), "");
  EXPECT_EQ(json::toText((*doc)["a"]), R"([1,{"k":"v"}])");
  EXPECT_EQ(json::toText((*doc)["o"]), R"({"x":1})");
  // Neither byte is valid UTF-8. dump() puts U+FFFD, the bytes EF BF BD, in their place, and so
  // the text can be parsed again; raw bytes would be refused, as the inputs table shows.
  json::Value bad = json::Value::object();
  bad["k\xff"] = "v\xfe";
  std::string text = json::dump(bad);  // no throw: replaced
  EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos) << text;
  EXPECT_TRUE(json::parse(text).has_value());
}

}  // namespace
