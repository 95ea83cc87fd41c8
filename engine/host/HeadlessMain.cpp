/*
 * Takes one headless run from its options to an exit status. Everything the user can get wrong
 * (log file, storage, resources, script) is checked before Java starts or a host exists, so bad
 * input returns early with nothing to tear down but the log capture. The host then plays the
 * script, the monkey or plain frames. The lifetimes nest: the log capture outlives the VM, and the
 * VM outlives the host and its application.
 */
#include "engine/host/HeadlessMain.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostServices.h"
#include "engine/host/LogCapture.h"
#include "engine/host/Monkey.h"
#include "engine/host/ScriptRunner.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/physics/DebugDrawRequest.h"
#include "engine/runtime/Application.h"

namespace engine::host {
namespace {

// Asking for a regular file first turns away folders and missing paths without an exception. An
// empty file counts as read: inserting nothing sets the fail bit on `content`, not on `in`, and
// `text` becomes "".
bool readScript(const std::string& path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

int badInput(const std::string& why) {
  logAt(LogLevel::Error, "%s", why.c_str());
  return kExitBadInput;
}

}  // namespace

int runHeadless(const HostOptions& options, const ApplicationFactory& makeApplication) {
  // The capture is made before the host and goes after it, so its clock looks through this
  // pointer. Until the host exists, lines are stamped 0.000.
  const HeadlessHost* clockSource = nullptr;
  double endTime = 0;  // lines after the host has gone keep the run's last time
  LogCapture capture([&] { return clockSource ? clockSource->now() : endTime; });
  capture.setQuiet(options.quiet);
  // Nothing in a run reads the lines back; kept, a long run would hold every one.
  capture.setKeepLines(false);
  if (!options.logFile.empty() && !capture.writeToFile(options.logFile))
    return badInput("cannot open the log file " + options.logFile);

  std::string storage = options.storage.empty() ? defaultStorageFolder() : options.storage;
  if (std::string why = prepareStorage(storage); !why.empty()) return badInput(why);
  bool resourcesNamed = !options.resources.empty();
  std::string resources = resourcesNamed ? options.resources : defaultResourcesFolder();
  if (std::string why = prepareResources(resources, resourcesNamed); !why.empty()) return badInput(why);
  // A monkey run without --seed picks one and says which, so it can be played again.
  std::optional<unsigned> seed = options.seed;
  // The monkey call below dereferences `seed` and relies on this line having filled it.
  if (options.monkeyEvents && !seed) seed = static_cast<unsigned>(std::time(nullptr));
  seedForRun(seed);
  engine::physics::setDebugDrawRequested(options.physicsDebug);

  // Stays empty without --script; a run with only --monkey then hands the runner an empty command
  // list.
  ParsedScript script;
  if (!options.script.empty()) {
    std::string text;
    if (!readScript(options.script, text)) return badInput("cannot read the script " + options.script);
    script = parseScript(text);
    if (!script.error.empty()) return badInput("script " + options.script + " " + script.error);
  }

  std::unique_ptr<jni::EmbeddedJvm> jvm = options.java ? startJava() : nullptr;
  int status = kExitOk;
  {
    HeadlessHost host({options.frame, options.seconds});
    clockSource = &host;
    if (!host.launch(makeApplication())) {
      status = kExitExpectFailed;
    } else if (!options.script.empty() || options.monkeyEvents) {
      ScriptRunner runner(host, options.shots);
      status = runner.runAll(script.commands);
      // With both options the script plays first, and the monkey follows only if it passed and did
      // not ask to quit.
      if (status == kExitOk && options.monkeyEvents && !runner.quitRequested())
        status = runMonkey(host, runner, {*seed, *options.monkeyEvents, options.monkeyStart});
    } else {
      if (!options.seconds)
        logAt(LogLevel::Info, "headless run without --script or --seconds: it ends when the game does");
      while (!host.isOver()) host.frame();
    }
    // Also reached after a failed launch. The clock pointer is cleared before the block closes, so
    // lines logged while the host is destroyed use `endTime`.
    host.finish();
    endTime = host.now();
    clockSource = nullptr;
  }
  jvm.reset();
  return status;
}

}  // namespace engine::host
