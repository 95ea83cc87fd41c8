/*
 * Runs the layout fuzz entry under gtest, without a fuzzing engine. One test feeds the seeds whole
 * plus hand-picked extremes, the other feeds 1500 mutated copies of the seeds. Neither test
 * asserts anything itself: the entry aborts the process on a broken promise, so a failure ends the
 * whole run instead of showing up as a failed expectation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LayoutFuzzEntry.h"

namespace {

// Layouts that reach every node type and field, to mutate from.
const char* const kSeeds[] = {
    R"({ "format": 1, "designSize": [640, 960], "root": { "type": "Panel", "name": "root", "size": [640, 960],
      "backgroundColor": [0, 0, 0], "backgroundOpacity": 120, "touchEnabled": true, "swallow": true,
      "children": [
        { "type": "Panel", "name": "box", "position": [320, 480], "anchor": [0.5, 0.5], "size": [520, 360],
          "dock": ["center", "center"], "picture": "a.png", "clipping": true,
          "children": [ { "type": "Button", "name": "btn", "tag": 1, "position": [140, 170], "normal": "b.png",
                          "pressed": "c.png", "disabled": "", "titleText": "Go", "titleSize": 30,
                          "titleColor": [1, 2, 3], "pressedActionEnabled": true, "size": [100, 50] } ] },
        { "type": "TextAtlas", "name": "number", "position": [130, 905], "anchor": [0, 0.5], "dock": ["left", "top"],
          "text": "0123", "charPicture": "n.png", "itemWidth": 24, "itemHeight": 34, "startChar": "0" } ] } })",
    R"({ "format": 1, "root": { "type": "ScrollView", "size": [500, 560], "innerSize": [500, 720],
      "direction": "both", "bounce": true, "children": [
        { "type": "Text", "text": "hi", "font": "f.ttf", "fontSize": 20, "hAlign": "right", "vAlign": "bottom",
          "dimensions": [100, 20] },
        { "type": "TextBMFont", "text": "x", "fontFile": "g.png" },
        { "type": "LoadingBar", "picture": "p.png", "percent": 50, "direction": "right", "zOrder": -3 },
        { "type": "CheckBox", "background": "o.png", "cross": "x.png", "selected": true, "visible": false },
        { "type": "ImageView", "picture": "i.png", "children": [ { "type": "Node", "size": [1, 1] } ] } ] } })",
};

// A small deterministic generator, so every run feeds the same inputs.
class Mutator {
 public:
  // The seed must not be zero: next() only shifts and xors the state, so a zero state would yield
  // zero for ever.
  explicit Mutator(uint64_t seed) : state_(seed) {}

  // Applies one to four edits to its own copy of the text, each on the result of the one before,
  // so a later edit can break up a token inserted earlier. The loop stops once an edit has left
  // nothing, because taking a position modulo an empty size would divide by zero.
  std::string mutate(std::string text) {
    const int edits = 1 + static_cast<int>(next() % 4);
    for (int i = 0; i < edits && !text.empty(); ++i) {
      const size_t at = next() % text.size();
      switch (next() % 6) {
        case 0:  // flip a byte
          text[at] = static_cast<char>(text[at] ^ (1 << (next() % 8)));
          break;
        case 1:  // cut the rest
          text.resize(at);
          break;
        case 2:  // drop a span
          // erase() and substr() clip a count that runs past the end, so only the position has to
          // lie inside the text.
          text.erase(at, next() % 16);
          break;
        case 3:  // insert a token the grammar knows
          text.insert(at, kTokens[next() % (sizeof(kTokens) / sizeof(kTokens[0]))]);
          break;
        case 4:  // repeat a span
          text.insert(at, text.substr(at, next() % 64));
          break;
        default:  // replace a number-ish byte with an extreme
          text.insert(at, next() % 2 ? "1e39" : "-99999999999");
          break;
      }
    }
    return text;
  }

 private:
  // The last entry is the six-character JSON escape for a NUL, not a NUL byte, which would end the
  // C string.
  static constexpr const char* kTokens[] = {"{",
                                            "}",
                                            "[",
                                            "]",
                                            ",",
                                            ":",
                                            "\"",
                                            "null",
                                            "true",
                                            "-1",
                                            "0.5",
                                            "\"type\"",
                                            "\"children\"",
                                            "\"Panel\"",
                                            "[[[[",
                                            "\\u0000"};

  // A 64-bit xorshift step. Each draw depends on the one before, so adding or reordering a call in
  // mutate() changes the inputs that follow.
  uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }

  uint64_t state_;
};

void feed(const std::string& text) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(LayoutFuzz, SeedsAndEdgeInputs) {
  for (const char* seed : kSeeds) feed(seed);
  for (const std::string& odd :
       std::vector<std::string>{"", "{", "null", std::string(200, '['),
                                std::string("{\"format\":1,\"root\":{\"type\":\"Panel\"}}\0x", 36)}) {
    feed(odd);
  }
  // Sizes a font, a picture or an atlas cannot take.
  feed(R"({ "format": 1, "root": { "type": "Panel", "size": [3e38, 3e38], "children": [
      { "type": "Text", "text": "WWW", "fontSize": 100000, "dimensions": [1e-30, 3e38] },
      { "type": "Text", "text": "WWW", "fontSize": -50 },
      { "type": "Button", "titleText": "x", "titleSize": 0 },
      { "type": "TextAtlas", "text": "99999", "itemWidth": 0.0001, "itemHeight": 1e30 },
      { "type": "ScrollView", "size": [1, 1], "innerSize": [3e38, 3e38] } ] } })");
  // Nesting as deep as the parser allows.
  std::string deep = R"({"format":1,"root":)";
  // Each pass opens an object and an array, so 60 passes add 120 levels. The second loop closes
  // them innermost first, and the brace added in the last call closes the outer object.
  for (int i = 0; i < 60; ++i) deep += R"({"type":"Panel","children":[)";
  deep += "{}";
  for (int i = 0; i < 60; ++i) deep += "]}";
  feed(deep + "}");
}

TEST(LayoutFuzz, MutatedSeeds) {
  Mutator mutator(0x5eedu);
  for (int round = 0; round < 1500; ++round) {
    // Even rounds start from the first seed, odd ones from the second. The 2 is the number of
    // entries in kSeeds and has to grow with it, or a new seed is never mutated.
    feed(mutator.mutate(kSeeds[round % 2]));
  }
}

}  // namespace
