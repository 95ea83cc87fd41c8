#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine::anim {
namespace {
using Json = nlohmann::json;

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const Json& field(const Json& object, const char* key, const std::string& where) {
  if (!object.contains(key)) throw FormatError(where + " has no \"" + key + "\"");
  return object[key];
}

float number(const Json& value, const std::string& what) {
  if (!value.is_number()) throw FormatError(what + " is not a number");
  return value.get<float>();
}

std::string text(const Json& value, const std::string& what) {
  if (!value.is_string()) throw FormatError(what + " is not a string");
  return value.get<std::string>();
}

std::vector<float> numbers(const Json& value, size_t count, const std::string& what) {
  if (!value.is_array() || value.size() != count) {
    throw FormatError(what + " is not a list of " + std::to_string(count) + " numbers");
  }
  std::vector<float> out;
  for (const Json& item : value) out.push_back(number(item, what));
  return out;
}

BoneData readBone(const Json& json, size_t index) {
  const std::string where = "bone " + std::to_string(index);
  if (!json.is_object()) throw FormatError(where + " is not an object");
  BoneData bone;
  bone.name = text(field(json, "name", where), where + " name");
  if (json.contains("rect")) {
    const std::vector<float> r = numbers(json["rect"], 4, where + " rect");
    bone.hasRect = true;
    bone.rect = Rect(r[0], r[1], r[2], r[3]);
  }
  if (json.contains("anchor")) {
    const std::vector<float> a = numbers(json["anchor"], 2, where + " anchor");
    bone.anchor = Vec2(a[0], a[1]);
  }
  if (json.contains("position")) {
    const std::vector<float> p = numbers(json["position"], 2, where + " position");
    bone.position = Vec2(p[0], p[1]);
  }
  if (json.contains("z")) bone.z = static_cast<int>(number(json["z"], where + " z"));
  return bone;
}

void readOptional(const Json& key, const char* name, float& value, const std::string& where) {
  if (key.contains(name)) value = number(key[name], where + " " + name);
}

// Keys in time order, each filled in from the one before (the rest pose before the first).
std::vector<PoseKey> readTrack(const Json& json, const std::string& where) {
  if (!json.is_array()) throw FormatError(where + " is not a list of keys");
  std::vector<PoseKey> keys;
  BonePose carried;
  for (const Json& key : json) {
    if (!key.is_object()) throw FormatError(where + " has a key that is not an object");
    PoseKey out;
    out.t = number(field(key, "t", where + " key"), where + " t");
    out.pose = carried;
    readOptional(key, "x", out.pose.x, where);
    readOptional(key, "y", out.pose.y, where);
    readOptional(key, "rotation", out.pose.rotation, where);
    readOptional(key, "scaleX", out.pose.scaleX, where);
    readOptional(key, "scaleY", out.pose.scaleY, where);
    readOptional(key, "opacity", out.pose.opacity, where);
    if (key.contains("visible")) {
      if (!key["visible"].is_boolean()) throw FormatError(where + " visible is not true or false");
      out.pose.visible = key["visible"].get<bool>();
    }
    carried = out.pose;
    keys.push_back(out);
  }
  if (!std::is_sorted(keys.begin(), keys.end(),
                      [](const PoseKey& a, const PoseKey& b) { return a.t < b.t; })) {
    throw FormatError(where + " has keys out of time order");
  }
  return keys;
}

MovementData readMovement(const Json& json, const std::vector<BoneData>& bones, size_t index) {
  std::string where = "movement " + std::to_string(index);
  if (!json.is_object()) throw FormatError(where + " is not an object");
  MovementData movement;
  movement.name = text(field(json, "name", where), where + " name");
  where = "movement " + movement.name;
  movement.duration = number(field(json, "duration", where), where + " duration");
  if (movement.duration < 0) throw FormatError(where + " has a negative duration");
  const Json& loop = field(json, "loop", where);
  if (!loop.is_boolean()) throw FormatError(where + " loop is not true or false");
  movement.loop = loop.get<bool>();
  movement.tracks.resize(bones.size());
  const Json& tracks = field(json, "tracks", where);
  if (!tracks.is_object()) throw FormatError(where + " tracks is not an object");
  for (const auto& item : tracks.items()) {
    const std::string boneName = item.key();
    const Json& keys = item.value();
    auto bone =
        std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == boneName; });
    if (bone == bones.end()) throw FormatError(where + " has a track for an unknown bone " + boneName);
    movement.tracks[static_cast<size_t>(bone - bones.begin())] = readTrack(keys, where + " bone " + boneName);
  }
  return movement;
}

float lerp(float a, float b, float f) { return a + (b - a) * f; }
}  // namespace

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
  for (const MovementData& movement : movements) {
    if (movement.name == movementName) return &movement;
  }
  return nullptr;
}

bool parseArmature(const std::string& source, ArmatureData& out, std::string& error) {
  const Json json = Json::parse(source, nullptr, false);
  if (json.is_discarded()) {
    error = "not JSON";
    return false;
  }
  try {
    if (!json.is_object()) throw FormatError("not an object");
    const Json& format = field(json, "format", "the file");
    if (!format.is_number_integer() || format.get<int>() != 1) throw FormatError("format is not 1");
    ArmatureData data;
    data.name = text(field(json, "armature", "the file"), "armature");
    if (data.name.empty()) throw FormatError("armature has no name");
    data.texturePath = text(field(json, "texture", "the file"), "texture");
    const Json& bones = field(json, "bones", "the file");
    if (!bones.is_array()) throw FormatError("bones is not a list");
    for (size_t i = 0; i < bones.size(); ++i) data.bones.push_back(readBone(bones[i], i));
    const Json& movements = field(json, "movements", "the file");
    if (!movements.is_array()) throw FormatError("movements is not a list");
    for (size_t i = 0; i < movements.size(); ++i)
      data.movements.push_back(readMovement(movements[i], data.bones, i));
    out = std::move(data);
    return true;
  } catch (const FormatError& e) {
    error = e.what();
  } catch (const Json::exception& e) {
    error = e.what();
  }
  return false;
}

BonePose samplePose(const std::vector<PoseKey>& keys, float t) {
  if (keys.empty() || t < keys.front().t) return BonePose();
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const PoseKey& k) { return time < k.t; });
  if (next == keys.end()) return keys.back().pose;
  const PoseKey& from = *(next - 1);
  const PoseKey& to = *next;
  const float f = (t - from.t) / (to.t - from.t);
  BonePose pose;
  pose.x = lerp(from.pose.x, to.pose.x, f);
  pose.y = lerp(from.pose.y, to.pose.y, f);
  pose.rotation = lerp(from.pose.rotation, to.pose.rotation, f);
  pose.scaleX = lerp(from.pose.scaleX, to.pose.scaleX, f);
  pose.scaleY = lerp(from.pose.scaleY, to.pose.scaleY, f);
  pose.opacity = lerp(from.pose.opacity, to.pose.opacity, f);
  pose.visible = from.pose.visible;
  return pose;
}

}  // namespace engine::anim
