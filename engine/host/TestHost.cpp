/*
 * Sets up a clean headless engine for one test, drives it with script commands and tears it down
 * again. The constructor clears what an earlier Host left in the singletons, then prepares
 * storage, resources and seed before it makes the headless host and the script runner on top of
 * it. Most calls build a line of script text and pass it through run() to the runner, so they meet
 * the same parsing as a script file. The destructor undoes this from the top down, since the
 * runner refers to the host and the screenshot writer to the graphics.
 */
#include "engine/host/TestHost.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostServices.h"
#include "engine/host/NodeQuery.h"
#include "engine/host/SceneApplication.h"
#include "engine/input/EventDispatcher.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/render/HeadlessGraphics.h"
#include "engine/render/ImageWriter.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace engine::test {
namespace {

// An unset, empty or relative TMPDIR falls back to /tmp. mkdtemp overwrites the six X's in place,
// so they must stay at the end of the pattern and the buffer must be writable. An empty result
// means that no folder was made.
std::string makeTemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/candy-test-XXXXXX";
  if (!mkdtemp(pattern.data())) return std::string();
  return pattern;
}

// An environment variable that is set but empty counts as unset.
std::string resourcesFolder(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  if (const char* fromBuild = std::getenv("CANDY_RESOURCES"); fromBuild && fromBuild[0]) return fromBuild;
  return host::defaultResourcesFolder();
}

// The VM can be made once per process, so every Host that wants Java shares it.
void ensureJava() { static std::unique_ptr<jni::EmbeddedJvm> jvm = host::startJava(); }

std::string number(double value) { return formatString("%.9g", value); }

}  // namespace

// The clock given to the log capture yields 0 until host_ is made, so lines logged during the
// set-up below carry time 0.
Host::Host(TestOptions options)
    : options_(std::move(options)), capture_([this] { return host_ ? host_->now() : 0.0; }) {
  capture_.setQuiet(options_.quiet);
  Director::destroyInstance();
  FileUtils::reset();
  NotificationCenter::getInstance()->clear();
  host::clearSoundRecords();
  Device::setAccelerometerEnabled(false);
  Device::setAccelerometerInterval(1.0 / 60);

  ownsStorage_ = options_.storage.empty();
  std::string folder = ownsStorage_ ? makeTemporaryFolder() : options_.storage;
  if (folder.empty()) logAt(LogLevel::Error, "test host: cannot make a temporary storage folder");
  // A failure here is logged and the set-up goes on; the constructor does not throw for it.
  if (std::string why = host::prepareStorage(folder); !why.empty())
    logAt(LogLevel::Error, "test host: %s", why.c_str());
  storage_ = files().writablePath();
  host::prepareResources(resourcesFolder(options_.resources), false);
  host::seedForRun(options_.seed);
  if (options_.java) ensureJava();

  // Pictures can be saved with or without a GL context.
  installImageWriter();
  // With no GL context the error is logged and graphics_ stays null, so the run goes on without a
  // renderer set here.
  if (options_.graphics) {
    std::string error;
    graphics_ = HeadlessGraphics::create(static_cast<int>(options_.frame.width),
                                         static_cast<int>(options_.frame.height), error);
    if (graphics_) {
      Director::getInstance()->setRenderer(&graphics_->renderer());
      // The writer captures this and uses graphics_, so the destructor has to unhook it before
      // graphics_ goes.
      host::setScreenshotWriter([this](const std::string& path) { return graphics_->writeScreenshot(path); });
    } else {
      logAt(LogLevel::Error, "test host: no offscreen GL context: %s", error.c_str());
    }
  }
  host_ = std::make_unique<host::HeadlessHost>(host::HeadlessHost::Config{options_.frame, options_.seconds});
  // The default shots folder is joined without a separator because storage_ ends in '/': "/tmp/x/"
  // gives "/tmp/x/shots".
  runner_ = std::make_unique<host::ScriptRunner>(
      *host_, options_.shots.empty() ? storage_ + "shots" : options_.shots);
}

Host::~Host() {
  // The runner holds a reference to the host, so it goes first; finish() then needs the host still
  // alive.
  runner_.reset();
  host_->finish();
  host_.reset();
  if (graphics_) {
    // The context goes only after every texture has (the director went in finish()).
    host::setScreenshotWriter(nullptr);
    Director::destroyInstance();
    graphics_.reset();
  }
  host::clearSoundRecords();
  NotificationCenter::getInstance()->clear();
  Device::setAccelerometerEnabled(false);
  Settings::resetForTests("");
  FileUtils::reset();
  clearFixedSeed();
  if (ownsStorage_ && !storage_.empty()) {
    // The error_code overload reports a failed delete here instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(storage_, ignored);
  }
}

bool Host::launch(const ApplicationFactory& makeApplication) { return host_->launch(makeApplication()); }

// Only wraps the scene factory in an application factory; launch() then takes the same path as for
// a full application.
bool Host::launchScene(const SceneFactory& makeScene) {
  return launch([makeScene] { return std::make_unique<host::SceneApplication>(makeScene); });
}

Result Host::run(const std::string& line) { return runner_->runLine(line); }

// The whole text is parsed before anything runs, so a bad last line returns kExitBadInput without
// playing the good lines above it.
int Host::runScript(const std::string& text) {
  host::ParsedScript script = host::parseScript(text);
  if (!script.error.empty()) {
    logAt(LogLevel::Error, "script %s", script.error.c_str());
    return host::kExitBadInput;
  }
  return runner_->runAll(script.commands);
}

Result Host::wait(double seconds) { return run("wait " + number(seconds)); }
Result Host::frames(uint64_t count) { return run("frames " + std::to_string(count)); }
Result Host::tap(float x, float y) { return run("tap " + number(x) + " " + number(y)); }
Result Host::down(float x, float y) { return run("down " + number(x) + " " + number(y)); }
Result Host::move(float x, float y) { return run("move " + number(x) + " " + number(y)); }
Result Host::up(float x, float y) { return run("up " + number(x) + " " + number(y)); }
Result Host::cancel() { return run("cancel"); }
Result Host::drag(float x1, float y1, float x2, float y2, double seconds, long long steps) {
  std::string line =
      "drag " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2) + " " + number(seconds);
  // Zero or negative steps leave the word out, so the parser sees a drag without a step count:
  // "drag 1 2 3 4 0.5" against "drag 1 2 3 4 0.5 10".
  if (steps > 0) line += " " + std::to_string(steps);
  return run(line);
}
Result Host::keyBack() { return run("key back"); }
Result Host::tilt(double x, double y, double z) {
  return run("tilt " + number(x) + " " + number(y) + " " + number(z));
}
Result Host::background() { return run("background"); }
Result Host::foreground() { return run("foreground"); }
Result Host::tree() { return run("tree"); }
Result Host::scene() { return run("scene"); }
Result Host::expectScene(const std::string& className) { return run("expect scene " + className); }
Result Host::expectNode(const std::string& nameOrTag, const std::string& visibility) {
  // With no visibility given, the separating space is dropped as well.
  return run("expect node " + nameOrTag + (visibility.empty() ? "" : " " + visibility));
}
Result Host::expectSetting(const std::string& key, const std::string& value) {
  return run("expect setting " + key + " " + value);
}
Result Host::expectFile(const std::string& pattern) { return run("expect file " + pattern); }
Result Host::expectSound(const std::string& name) { return run("expect sound " + name); }
Result Host::find(const std::string& nameOrTag) { return run("find " + nameOrTag); }
Result Host::tapNode(const std::string& nameOrTag) { return run("tapnode " + nameOrTag); }
Result Host::dragNode(const std::string& nameOrTag, float x, float y, double seconds) {
  return run("dragnode " + nameOrTag + " " + number(x) + " " + number(y) + " " + number(seconds));
}
Result Host::rub(float x, float y, float dx, float dy, long long moves) {
  return run("rub " + number(x) + " " + number(y) + " " + number(dx) + " " + number(dy) + " " +
             std::to_string(moves));
}
Result Host::quit() { return run("quit"); }

// Goes to the host directly instead of through a script line, so the path is used as given and not
// placed in the shots folder. It costs one frame of the run. No outcome at all means the frame was
// not played; a non-empty one is the reason for the failure.
Result Host::shot(const std::string& path) {
  host_->requestShot(path);
  host_->frame();
  std::optional<std::string> outcome = host_->takeShotResult();
  if (!outcome) return {host::ScriptRunner::Outcome::Failed, "the run ended before the shot"};
  if (!outcome->empty()) return {host::ScriptRunner::Outcome::Failed, *outcome};
  return {};
}

// Null stands both for a reference that does not parse and for one that matches no node.
Node* Host::findNode(const std::string& nameOrTag) const {
  auto ref = host::NodeRef::parse(nameOrTag);
  return ref ? host::findNode(host::stageScene(), *ref) : nullptr;
}

std::vector<host::SoundRecord> Host::sounds() const { return host::soundRecords(); }

std::vector<std::string> Host::treeLines() const {
  Scene* scene = Director::getInstance()->getRunningScene();
  return scene ? host::dumpTree(*scene) : std::vector<std::string>();
}

double Host::now() const { return host_->now(); }
uint64_t Host::frameIndex() const { return host_->frameIndex(); }
bool Host::isOver() const { return host_->isOver(); }

}  // namespace engine::test
