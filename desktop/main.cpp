/*
 * Parses the command line, answers errors and help itself, and otherwise hands the options and an
 * application factory to one of three runners, whose result becomes the exit code.
 */
#include <cstdio>
#include <memory>

#include "desktop/GameEntry.h"
#include "desktop/HeadlessRun.h"
#include "desktop/WindowHost.h"
#include "engine/host/HeadlessMain.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ScriptRunner.h"
#include "engine/runtime/Application.h"

int main(int argc, char** argv) {
  using namespace engine::host;
  ParsedCommandLine parsed = parseCommandLine(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "candy: %s\n%s\n", parsed.error.c_str(), usageText().c_str());
    return kExitBadInput;
  }
  const HostOptions& options = *parsed.options;
  if (options.help) {
    std::printf("%s\n", usageText().c_str());
    return kExitOk;
  }
  // A factory lets the runner choose the moment of creation: runWindowHost calls it only once its
  // window exists.
  ApplicationFactory makeApplication = [] {
    return std::unique_ptr<engine::Application>(createGameApplication());
  };
  // Tested first, so options.gl matters only for headless runs.
  if (!options.headless) return runWindowHost(options, makeApplication);
  // --no-gl: no context at all, the director draws through its null renderer.
  return options.gl ? runHeadlessWithGraphics(options, makeApplication)
                    : runHeadless(options, makeApplication);
}
