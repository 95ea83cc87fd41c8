// The windowed run of candy: the same services as a headless run, then the window's loop.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/WindowHost.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostServices.h"
#include "engine/host/LogCapture.h"
#include "engine/host/ScriptCommand.h"
#include "engine/host/ScriptRunner.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/physics/DebugDrawRequest.h"
#include "engine/runtime/Application.h"

using engine::LogLevel;

namespace {

// The error_code overload reports a filesystem error as false instead of throwing. An empty file
// still succeeds with empty text: inserting nothing sets the failure flag on `content`, while
// `in`, which the result tests, stays good.
bool readScript(const std::string& path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return in.good() || in.eof();
}

// Logs the reason and hands back the exit code, so a failed check in runWindowHost can log and
// leave in one return statement.
int badInput(const std::string& why) {
  engine::logAt(LogLevel::Error, "%s", why.c_str());
  return engine::host::kExitBadInput;
}

}  // namespace

int runWindowHost(const engine::host::HostOptions& options,
                  const engine::host::ApplicationFactory& makeApplication) {
  using namespace engine::host;
  if (!WindowHost::displayAvailable()) {
    std::fprintf(stderr, "candy: no display found (DISPLAY and WAYLAND_DISPLAY are empty); use --headless\n");
    return 1;
  }
  // Log lines carry the game time of whichever clock runs.
  const WindowHost* windowClock = nullptr;
  const HeadlessHost* scriptClock = nullptr;
  double endTime = 0;
  // Captured by reference, so the clock can change while the capture lives: the script host first,
  // then the window, then the fixed endTime. Each pointer must be cleared before its host is
  // destroyed, because later log lines still call this.
  LogCapture capture([&] {
    return scriptClock ? scriptClock->now() : windowClock ? windowClock->gameTime() : endTime;
  });
  capture.setQuiet(options.quiet);
  capture.setKeepLines(false);
  if (!options.logFile.empty() && !capture.writeToFile(options.logFile)) {
    return badInput("cannot open the log file " + options.logFile);
  }
  const std::string storage = options.storage.empty() ? defaultStorageFolder() : options.storage;
  // Both prepare calls return an empty string on success and the reason otherwise.
  if (std::string why = prepareStorage(storage); !why.empty()) return badInput(why);
  const bool resourcesNamed = !options.resources.empty();
  const std::string resources = resourcesNamed ? options.resources : defaultResourcesFolder();
  if (std::string why = prepareResources(resources, resourcesNamed); !why.empty()) return badInput(why);
  seedForRun(options.seed);
  engine::physics::setDebugDrawRequested(options.physicsDebug);
  ParsedScript script;
  if (!options.script.empty()) {
    std::string text;
    if (!readScript(options.script, text)) return badInput("cannot read the script " + options.script);
    // Parsed before the window is made, so a faulty script ends the run with kExitBadInput and no
    // window opens.
    script = parseScript(text);
    if (!script.error.empty()) return badInput("script " + options.script + " " + script.error);
  }
  std::unique_ptr<engine::jni::EmbeddedJvm> jvm = options.java ? startJava() : nullptr;

  std::string error;
  WindowHost::Config config;
  config.frame = options.frame;
  config.shots = options.shots;
  config.stopAfterSeconds = options.seconds;
  std::unique_ptr<WindowHost> window = WindowHost::create(config, error);
  if (!window) {
    engine::logAt(LogLevel::Error, "%s", error.c_str());
    return 1;
  }
  windowClock = window.get();
  int status = kExitOk;
  if (!options.script.empty()) {
    // A script counts frames, so it plays on the simulated clock; the window only shows them.
    HeadlessHost host({options.frame, options.seconds});
    scriptClock = &host;
    WindowHost* shown = window.get();
    // The hook keeps a plain pointer; that holds because the window itself owns the renderer that
    // stores the hook.
    shown->renderer().setAfterFrameHook([shown] { shown->showScriptFrame(); });
    if (!host.launch(makeApplication())) {
      status = kExitExpectFailed;
    } else {
      ScriptRunner runner(host, options.shots);
      status = runner.runAll(script.commands);
    }
    // Reached after a failed launch too, so both outcomes end the host the same way. The time is
    // read next, while the host still exists; it dies at the end of this block.
    host.finish();
    endTime = host.now();
    scriptClock = nullptr;
  } else if (!window->launch(makeApplication())) {
    status = kExitExpectFailed;
  } else {
    window->run();
  }
  window->finish();
  // A script run has already stored its end time from its own host, which must not be overwritten
  // with the window's clock.
  if (options.script.empty()) endTime = window->gameTime();
  windowClock = nullptr;
  // The window is destroyed while the Java VM still exists, and both go before `capture`, which
  // was declared earlier and so can still take their log lines.
  window.reset();
  jvm.reset();
  return status;
}
