/*
 * Carries out parsed script commands on the headless host and checks what the game did. runLine()
 * parses and runs one line, runAll() a list already parsed; both go through run(), which passes
 * each kind to the host, to a gesture helper or to a check. Gestures advance the game themselves,
 * frame by frame, so the order of host calls in them is also the timing the game sees. Checks
 * return a Failed result with the reason, and expectSound() alone keeps a memory between calls.
 */
#include "engine/host/ScriptRunner.h"

#include <glob.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostHooks.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ProcessMemory.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace engine::host {
namespace {

using Result = ScriptRunner::Result;
using Outcome = ScriptRunner::Outcome;

Result ok() { return {}; }
Result failed(std::string message) { return {Outcome::Failed, std::move(message)}; }

// Reads the pair at first and first + 1, so 0 is the start point and 2 the second pair. The
// indexes are not checked here; the parser's readers put the numbers there.
Vec2 point(const Command& c, size_t first) {
  return Vec2(static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1]));
}

std::string sceneSummary() {
  std::string line = describeStage();
  // Drops the "scene:" label, so "scene: none" becomes "none" in a message.
  return line.substr(line.find(' ') + 1);
}

// The stored type decides how the wanted text is read. Text that does not fit it, such as "yes"
// for a Bool or "1.5" for an Int, does not hold, nor does a key that is not set.
bool settingHolds(const std::string& key, const std::string& wanted) {
  Settings& settings = Settings::instance();
  switch (settings.type(key)) {
    case Settings::Type::None:
      return false;
    case Settings::Type::Bool:
      if (wanted == "true" || wanted == "1") return settings.getBool(key);
      if (wanted == "false" || wanted == "0") return !settings.getBool(key);
      return false;
    case Settings::Type::Int: {
      auto n = parseInteger(wanted);
      return n && *n == settings.getInt(key);
    }
    case Settings::Type::Float:
    case Settings::Type::Double: {
      auto x = parseNumber(wanted);
      // "0.1" parsed as a double differs from the float nearest 0.1, so the text is also compared
      // after narrowing to float. Either match is enough.
      return x && (static_cast<float>(*x) == settings.getFloat(key) || *x == settings.getDouble(key));
    }
    case Settings::Type::String:
      return settings.getString(key) == wanted;
  }
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessHost& host, std::string shotsFolder)
    : host_(host), shotsFolder_(std::move(shotsFolder)) {}

// A line that cannot be read gives BadLine, apart from Failed, which means the command was
// understood but did not succeed. Blank and comment lines are ok.
Result ScriptRunner::runLine(const std::string& line, int lineNumber) {
  ParsedLine parsed = parseScriptLine(line, lineNumber);
  if (!parsed.error.empty()) return {Outcome::BadLine, parsed.error};
  if (!parsed.command) return ok();
  return run(*parsed.command);
}

int ScriptRunner::runAll(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    // Tested before each command, since the one before may have ended the run. The commands left
    // over are not run, and the status is still kExitOk.
    if (host_.isOver()) break;
    Result result = run(command);
    if (result.outcome == Outcome::Failed) {
      logAt(LogLevel::Error, "script line %d: %s: %s", command.lineNumber, command.source.c_str(),
            result.message.c_str());
      return kExitExpectFailed;
    }
    if (result.outcome == Outcome::Quit) {
      // Lets a quit asked for by the script be told from reaching its end, as both return kExitOk.
      quitRequested_ = true;
      break;
    }
  }
  return kExitOk;
}

// The indexes into numbers follow the order in which the readers in ScriptCommand.cpp append them;
// change both together. Touch and key commands also run at least one frame, while tilt, background
// and foreground run none here.
Result ScriptRunner::run(const Command& c) {
  switch (c.kind) {
    case CommandKind::Wait:
      host_.wait(c.numbers[0]);
      return ok();
    case CommandKind::Frames:
      host_.frames(static_cast<uint64_t>(c.numbers[0]));
      return ok();
    case CommandKind::Tap:
      tap(point(c, 0));
      return ok();
    case CommandKind::Down:
      host_.touchDown(point(c, 0));
      host_.frame();
      return ok();
    case CommandKind::Move:
      host_.touchMove(point(c, 0));
      host_.frame();
      return ok();
    case CommandKind::Up:
      host_.touchUp(point(c, 0));
      host_.frame();
      return ok();
    case CommandKind::Cancel:
      host_.touchCancel();
      host_.frame();
      return ok();
    case CommandKind::Drag:
      drag(point(c, 0), point(c, 2), c.numbers[4], c.steps.value_or(0));
      return ok();
    case CommandKind::KeyBack:
      host_.keyBack();
      host_.frame();
      return ok();
    case CommandKind::Tilt: {
      Acceleration reading;
      reading.x = c.numbers[0];
      reading.y = c.numbers[1];
      reading.z = c.numbers[2];
      host_.setTilt(reading);
      return ok();
    }
    case CommandKind::Background:
      host_.background();
      return ok();
    case CommandKind::Foreground:
      host_.foreground();
      return ok();
    case CommandKind::Shot:
      return shot(c.text);
    case CommandKind::Tree: {
      // Starts from the running scene, not stageScene(), so that during a transition the dump
      // shows the transition with its incoming scene beneath it.
      Scene* scene = Director::getInstance()->getRunningScene();
      if (!scene) {
        log("tree: no scene");
        return ok();
      }
      // Passed through "%s" because a node's description may itself contain a percent sign.
      for (const std::string& line : dumpTree(*scene)) log("%s", line.c_str());
      return ok();
    }
    case CommandKind::Scene:
      log("%s", describeStage().c_str());
      return ok();
    case CommandKind::ExpectScene:
      return expectScene(c.text);
    case CommandKind::ExpectNode:
      return expectNode(c.node, c.visibility);
    case CommandKind::ExpectSetting:
      return expectSetting(c.text, c.value);
    case CommandKind::ExpectFile:
      return expectFile(c.text);
    case CommandKind::ExpectSound:
      return expectSound(c.text);
    case CommandKind::Find:
      logFind(c.node);
      return ok();
    case CommandKind::TapNode: {
      Vec2 centre;
      Result found = nodeCentre(c.node, centre);
      // centre is filled in only when the node was found; otherwise nothing is tapped and the
      // failure goes back to the caller.
      if (found) tap(centre);
      return found;
    }
    case CommandKind::DragNode: {
      Vec2 centre;
      Result found = nodeCentre(c.node, centre);
      // For this command the numbers are the end point at 0 and 1 and the seconds at 2. The 0
      // steps mean one move a frame.
      if (found) drag(centre, point(c, 0), c.numbers[2], 0);
      return found;
    }
    case CommandKind::Rub:
      rub(point(c, 0), point(c, 2), static_cast<long long>(c.numbers[4]));
      return ok();
    case CommandKind::Memory:
      logResidentMemory();
      return ok();
    case CommandKind::Quit:
      return {Outcome::Quit, std::string()};
  }
  return ok();
}

void ScriptRunner::tap(const Vec2& at) {
  host_.touchDown(at);
  // A frame between down and up lets the game run with the finger on the screen.
  host_.frame();
  host_.touchUp(at);
  host_.frame();
}

// Down, then the moves spread over the time (the last exactly at the end point), then up.
void ScriptRunner::drag(const Vec2& from, const Vec2& to, double seconds, long long steps) {
  host_.touchDown(from);
  host_.frame();
  // At least one frame, so a drag of 0 seconds still sends its moves, and the division below never
  // has a zero span.
  uint64_t span = std::max<uint64_t>(1, host_.clock().framesFor(seconds));
  uint64_t moves = steps > 0 ? static_cast<uint64_t>(steps) : span;
  uint64_t sent = 0;
  for (uint64_t f = 1; f <= span; ++f) {
    // Moves due by this frame; with more moves than frames several share one frame.
    uint64_t due = moves * f / span;
    for (; sent < due; ++sent) {
      float t = static_cast<float>(sent + 1) / static_cast<float>(moves);
      host_.touchMove(sent + 1 == moves ? to : from + (to - from) * t);
    }
    host_.frame();
  }
  host_.touchUp(to);
  host_.frame();
}

void ScriptRunner::rub(const Vec2& at, const Vec2& delta, long long moves) {
  host_.touchDown(at);
  host_.frame();
  Vec2 finger = at;
  for (long long i = 0; i < moves; ++i) {
    // The finger swings between two places: from (100, 100) with a delta of (10, 0) it goes to
    // 110, 100, 110. It lifts where the last move left it, which is the start for an even count.
    finger += (i % 2 == 0) ? delta : -delta;
    host_.touchMove(finger);
    host_.frame();
  }
  host_.touchUp(finger);
  host_.frame();
}

Result ScriptRunner::shot(const std::string& name) {
  std::error_code error;
  // The error_code form reports a failure through error instead of throwing.
  std::filesystem::path folder = std::filesystem::absolute(shotsFolder_, error);
  if (error || !files().makeDirs(folder.string()))
    return failed("cannot make the shots folder " + shotsFolder_);
  std::string path = (folder / (name + ".png")).string();
  host_.requestShot(path);
  // The request must come before the frame and the result after it. A shot therefore moves the
  // game on by one frame.
  host_.frame();
  std::optional<std::string> outcome = host_.takeShotResult();
  // No value means no result came from that frame, an empty string that the shot was written, and
  // any other text is the reason it was not.
  if (!outcome) return failed("the run ended before the shot " + path);
  if (!outcome->empty()) return failed("shot " + path + " not written: " + *outcome);
  return ok();
}

Result ScriptRunner::expectScene(const std::string& wanted) const {
  Scene* scene = stageScene();
  if (!scene) return failed("no scene is running");
  if (classMatches(*scene, wanted)) return ok();
  // A direct child may match as well, so a script can name a layer held by a plain scene. Deeper
  // nodes are not looked at.
  for (const Node* child : scene->children()) {
    if (classMatches(*child, wanted)) return ok();
  }
  return failed("the scene is " + sceneSummary());
}

Result ScriptRunner::expectNode(const NodeRef& ref, Visibility visibility) const {
  Scene* scene = stageScene();
  // Hidden nodes are included so that they can be reported as such. Only the first match is
  // judged: if it is hidden, "visible" fails even when a later node of the same name is shown.
  Node* node = findNode(scene, ref, false);
  if (!node) return failed("no node " + ref.text() + " in " + sceneSummary());
  bool shown = isShown(*node);
  if (visibility == Visibility::Visible && !shown)
    return failed("node " + ref.text() + " is hidden: " + node->describe());
  if (visibility == Visibility::Hidden && shown)
    return failed("node " + ref.text() + " is visible: " + node->describe());
  return ok();
}

Result ScriptRunner::expectSetting(const std::string& key, const std::string& value) const {
  if (settingHolds(key, value)) return ok();
  Settings& settings = Settings::instance();
  if (!settings.has(key)) return failed("setting " + key + " is not set");
  return failed("setting " + key + " is " + settings.getString(key));
}

Result ScriptRunner::expectFile(const std::string& pattern) const {
  const std::string& storage = files().writablePath();
  std::string full = storage + pattern;
  glob_t found{};
  // Sorting is left out because one match is enough, whichever comes first.
  int status = glob(full.c_str(), GLOB_NOSORT, nullptr, &found);
  bool matched = false;
  for (size_t i = 0; status == 0 && i < found.gl_pathc && !matched; ++i) {
    struct stat info {};
    // Only regular files count, so a directory that fits the pattern does not satisfy the check.
    matched = stat(found.gl_pathv[i], &info) == 0 && S_ISREG(info.st_mode);
  }
  globfree(&found);
  if (matched) return ok();
  return failed("no file matches " + pattern + " in " + storage);
}

Result ScriptRunner::expectSound(const std::string& name) {
  std::vector<SoundRecord> records = soundRecords();
  // Cleared meanwhile: every record is new.
  if (soundGeneration_ != soundRecordsGeneration() || soundCursor_ > records.size()) soundCursor_ = 0;
  soundGeneration_ = soundRecordsGeneration();
  size_t from = soundCursor_;
  // Moves past all records at once, whether or not one matches. With the cursor at 3 and 5
  // records, this call looks at records 3 and 4, and a second check straight after it finds
  // nothing new, even for the other sound.
  soundCursor_ = records.size();
  for (size_t i = from; i < records.size(); ++i) {
    if (soundMatches(records[i], name)) return ok();
  }
  std::string asked;
  for (size_t i = from; i < records.size(); ++i) {
    if (records[i].operation == "playEffect" || records[i].operation == "playMusic")
      asked += (asked.empty() ? "" : ", ") + records[i].path;
  }
  return failed(asked.empty() ? "no sound was asked for since the last check" : "sounds asked for: " + asked);
}

Result ScriptRunner::nodeCentre(const NodeRef& ref, Vec2& design) const {
  // Unlike expectNode(), this passes over hidden matches and takes the first one shown, so there
  // is something to touch.
  Node* node = findNode(stageScene(), ref, true);
  if (!node) return failed("no visible node " + ref.text() + " in " + sceneSummary());
  Rect box = worldBox(*node);
  // Touches are given in design points, so the centre of the world box has to be converted first.
  design = host_.worldToDesign(Vec2(box.midX(), box.midY()));
  return ok();
}

// A missing node is only logged, so "find" does not fail a script. The place logged is the node's
// position, while the size is that of its box in world space.
void ScriptRunner::logFind(const NodeRef& ref) const {
  Node* node = findNode(stageScene(), ref, false);
  if (!node) {
    log("find %s: no such node", ref.text().c_str());
    return;
  }
  Vec2 world = worldPosition(*node);
  Rect box = worldBox(*node);
  log("find %s: world (%.1f, %.1f) size (%.1f x %.1f)", ref.text().c_str(), world.x, world.y, box.size.width,
      box.size.height);
}

}  // namespace engine::host
