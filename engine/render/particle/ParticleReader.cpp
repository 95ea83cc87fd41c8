/*
 * Turns the XML text of a particle property list into a ParticleConfig. The text is parsed into a
 * pugixml tree, the root dict is found, and its children are walked as pairs of key and value,
 * each handed to applyKey. That looks the name up in two tables of member pointers, for numbers
 * and colours, and then tries the few keys that need their own handling. Values collect in a local
 * config that reaches the caller only when the whole dict was accepted.
 */
#include "engine/render/particle/ParticleReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {
namespace {

// Ties a key name to the float member it fills, so a new plain number key needs just a member and
// a row in kNumberKeys.
struct NumberKey {
  const char* name;
  float ParticleConfig::*field;
};

constexpr NumberKey kNumberKeys[] = {
    {"capacity", &ParticleConfig::capacity},
    {"rate", &ParticleConfig::rate},
    {"duration", &ParticleConfig::duration},
    {"life", &ParticleConfig::life},
    {"lifeVariance", &ParticleConfig::lifeVariance},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"spreadX", &ParticleConfig::spreadX},
    {"spreadY", &ParticleConfig::spreadY},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"gravityX", &ParticleConfig::gravityX},
    {"gravityY", &ParticleConfig::gravityY},
    {"radialAccel", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVariance},
    {"tangentialAccel", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVariance},
    {"startRadius", &ParticleConfig::startRadius},
    {"startRadiusVariance", &ParticleConfig::startRadiusVariance},
    {"endRadius", &ParticleConfig::endRadius},
    {"endRadiusVariance", &ParticleConfig::endRadiusVariance},
    {"orbitSpeed", &ParticleConfig::orbitSpeed},
    {"orbitSpeedVariance", &ParticleConfig::orbitSpeedVariance},
    {"startSize", &ParticleConfig::startSize},
    {"startSizeVariance", &ParticleConfig::startSizeVariance},
    {"endSize", &ParticleConfig::endSize},
    {"endSizeVariance", &ParticleConfig::endSizeVariance},
    {"startSpin", &ParticleConfig::startSpin},
    {"startSpinVariance", &ParticleConfig::startSpinVariance},
    {"endSpin", &ParticleConfig::endSpin},
    {"endSpinVariance", &ParticleConfig::endSpinVariance},
};

struct ColorKey {
  const char* name;
  RgbaF ParticleConfig::*field;
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"endColor", &ParticleConfig::endColor},
    {"endColorVariance", &ParticleConfig::endColorVariance},
};

// The blend factors GLES2 accepts.
constexpr unsigned kBlendFactors[] = {gl::ZERO,
                                      gl::ONE,
                                      gl::SRC_COLOR,
                                      gl::ONE_MINUS_SRC_COLOR,
                                      gl::SRC_ALPHA,
                                      gl::ONE_MINUS_SRC_ALPHA,
                                      gl::DST_ALPHA,
                                      gl::ONE_MINUS_DST_ALPHA,
                                      gl::DST_COLOR,
                                      gl::ONE_MINUS_DST_COLOR,
                                      0x0308 /* SRC_ALPHA_SATURATE */,
                                      0x8001 /* CONSTANT_COLOR */,
                                      0x8002 /* ONE_MINUS_CONSTANT_COLOR */,
                                      0x8003 /* CONSTANT_ALPHA */,
                                      0x8004 /* ONE_MINUS_CONSTANT_ALPHA */};

// Compares without rounding, so 770 matches SRC_ALPHA (0x0302) while 770.5 is refused.
bool isBlendFactor(double value) {
  for (unsigned factor : kBlendFactors) {
    if (value == static_cast<double>(factor)) return true;
  }
  return false;
}

// A <real> or <integer> whose whole text is a finite number.
bool readNumber(const pugi::xml_node& value, double& out) {
  const bool isReal = std::strcmp(value.name(), "real") == 0;
  const bool isInteger = std::strcmp(value.name(), "integer") == 0;
  if (!isReal && !isInteger) return false;
  const char* text = value.child_value();
  char* end = nullptr;
  // strtoll and strtod report a range error through errno but do not clear it on success, so an
  // old ERANGE would fail a good number.
  errno = 0;
  // An integer element holding 12.5 stops at the point and fails the end check below, while a real
  // element takes it.
  if (isInteger) {
    const long long whole = std::strtoll(text, &end, 10);
    out = static_cast<double>(whole);
  } else {
    out = std::strtod(text, &end);
  }
  // `end == text` means no number was found, as in an empty element, and isfinite refuses the inf
  // and nan that strtod accepts. `out` may already be overwritten when this returns false, so
  // callers use it only after true.
  if (end == text || errno == ERANGE || !std::isfinite(out)) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  // Floats hold what the simulation uses; beyond that a number is not a sensible setting.
  return *end == '\0' && std::fabs(out) <= 3.0e38;
}

// Takes exactly four numbers, in the order red, green, blue, alpha, and writes `out` only once all
// four are read. The range 0..1 is not enforced here; ParticleSystem clamps the channels when it
// emits a particle.
bool readColor(const pugi::xml_node& value, RgbaF& out) {
  if (std::strcmp(value.name(), "array") != 0) return false;
  float channels[4];
  int count = 0;
  for (pugi::xml_node channel = value.first_child(); channel; channel = channel.next_sibling()) {
    if (channel.type() != pugi::node_element) continue;
    double number = 0;
    // Testing the count first refuses a fifth number before it could be written past the end of
    // `channels`.
    if (count == 4 || !readNumber(channel, number)) return false;
    channels[count++] = static_cast<float>(number);
  }
  if (count != 4) return false;
  out = RgbaF(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

bool readString(const pugi::xml_node& value, std::string& out) {
  if (std::strcmp(value.name(), "string") != 0) return false;
  out = value.child_value();
  return true;
}

// Applies one key; false when a known key has a value of the wrong kind.
bool applyKey(const std::string& key, const pugi::xml_node& value, ParticleConfig& config) {
  for (const NumberKey& entry : kNumberKeys) {
    if (key != entry.name) continue;
    double number = 0;
    if (!readNumber(value, number)) return false;
    // readNumber has limited the value to 3.0e38, below the largest float of about 3.4e38, so the
    // cast stays finite.
    config.*entry.field = static_cast<float>(number);
    return true;
  }
  for (const ColorKey& entry : kColorKeys) {
    if (key == entry.name) return readColor(value, config.*entry.field);
  }
  if (key == "mode") {
    std::string mode;
    if (!readString(value, mode)) return false;
    if (mode == "gravity") {
      config.mode = EmitterMode::Gravity;
    } else if (mode == "radius") {
      config.mode = EmitterMode::Radius;
    } else {
      // An unknown mode refuses the file instead of falling back to gravity, and the match is
      // case-sensitive.
      return false;
    }
    return true;
  }
  if (key == "texture") return readString(value, config.texture);
  if (key == "blendSource" || key == "blendDestination") {
    double factor = 0;
    if (!readNumber(value, factor) || !isBlendFactor(factor)) return false;
    (key == "blendSource" ? config.blend.src : config.blend.dst) = static_cast<unsigned>(factor);
    return true;
  }
  // An unknown key counts as handled, whatever kind of value it has.
  return true;
}

// Returns `node` itself when it is an element, so a caller moves on by passing next_sibling().
// Running out of siblings gives a null node, which tests false.
pugi::xml_node nextElement(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

// pugixml gives a null node an empty name, so a document or plist without a first element ends in
// the null result too.
pugi::xml_node rootDict(const pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  if (std::strcmp(root.name(), "plist") == 0) root = nextElement(root.first_child());
  return std::strcmp(root.name(), "dict") == 0 ? root : pugi::xml_node();
}

}  // namespace

bool readParticleConfig(const char* text, size_t length, ParticleConfig& config, std::string& error) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text, length);
  if (!parsed) {
    error =
        std::string("not XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")";
    return false;
  }
  const pugi::xml_node dict = rootDict(document);
  if (!dict) {
    error = "no root <dict>";
    return false;
  }
  // Starts from the struct's defaults, so keys the file lacks take those and not what the caller's
  // `config` held.
  ParticleConfig read;
  // Each pass uses up two elements: `key` is moved onto the value at the end, and the loop step
  // goes on from there. With life, 2, rate, 50 the second pass starts at rate. A repeated key
  // overwrites the earlier value.
  for (pugi::xml_node key = nextElement(dict.first_child()); key; key = nextElement(key.next_sibling())) {
    if (std::strcmp(key.name(), "key") != 0) {
      error = std::string("<") + key.name() + "> where a <key> belongs";
      return false;
    }
    const pugi::xml_node value = nextElement(key.next_sibling());
    const std::string name = key.child_value();
    // Two keys in a row mean the first has no value; taking the second as the value would shift
    // the pairs after it.
    if (!value || std::strcmp(value.name(), "key") == 0) {
      error = "key \"" + name + "\" has no value";
      return false;
    }
    if (!applyKey(name, value, read)) {
      error = "key \"" + name + "\" has a <" + value.name() + "> value of the wrong kind";
      return false;
    }
    key = value;
  }
  config = read;
  return true;
}

}  // namespace engine
