#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/host/HostHooks.h"
#include "engine/host/LogCapture.h"
#include "engine/host/ScriptRunner.h"

namespace engine {
class Application;
class HeadlessGraphics;
class Node;
class Scene;
namespace host {
class HeadlessHost;
}
}  // namespace engine

namespace engine::test {

struct TestOptions {
  Size frame{640, 960};
  // "" = $CANDY_RESOURCES, else the Resources folder next to the test program.
  std::string resources;
  std::optional<unsigned> seed = 1u;
  bool java = false;
  std::optional<double> seconds;
  // "" = <storage>/shots.
  std::string shots;
  // The log still goes to log(); this only silences standard error.
  bool quiet = true;
  // Draw through an offscreen GL context (needed for `shot`); off, the director's null
  // renderer draws nothing and runs are faster.
  bool graphics = false;
  // "" = a fresh temporary folder, removed with the Host; otherwise this folder, kept, so a
  // test can launch the game again on what an earlier run stored.
  std::string storage;
};

using Result = host::ScriptRunner::Result;

// Drives the engine headless, exactly as input scripts do: each method is the script command
// of the same name, sent through the same parser. Every Host starts from a fresh temporary
// storage folder, an empty settings store, cleared sound records and log, and no scenes; the
// engine's singletons (the Java VM excepted) are torn down when it goes.
class Host {
 public:
  using ApplicationFactory = std::function<std::unique_ptr<Application>()>;
  using SceneFactory = std::function<Scene*()>;

  explicit Host(TestOptions options = TestOptions());
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Launches the application (its finished-launching runs now; the first frame does not).
  bool launch(const ApplicationFactory& makeApplication);
  // Launches a small application that sets up the view like the game and runs this scene.
  bool launchScene(const SceneFactory& makeScene);

  // --- script commands ---------------------------------------------------------------------
  Result run(const std::string& line);
  // A whole script: its exit status (0, 1 or 2), failures logged as the host logs them.
  int runScript(const std::string& text);

  Result wait(double seconds);
  Result frames(uint64_t count);
  Result tap(float x, float y);
  Result down(float x, float y);
  Result move(float x, float y);
  Result up(float x, float y);
  Result cancel();
  Result drag(float x1, float y1, float x2, float y2, double seconds, long long steps = 0);
  Result keyBack();
  Result tilt(double x, double y, double z);
  Result background();
  Result foreground();
  Result tree();
  Result scene();
  Result expectScene(const std::string& className);
  // visibility: "", "visible" or "hidden".
  Result expectNode(const std::string& nameOrTag, const std::string& visibility = "");
  Result expectSetting(const std::string& key, const std::string& value);
  Result expectFile(const std::string& pattern);
  Result expectSound(const std::string& name);
  Result find(const std::string& nameOrTag);
  Result tapNode(const std::string& nameOrTag);
  Result dragNode(const std::string& nameOrTag, float x, float y, double seconds);
  Result rub(float x, float y, float dx, float dy, long long moves);
  Result quit();

  // Writes the next frame to exactly this path ("" result when written or with no renderer).
  Result shot(const std::string& path);

  // --- looking at the run --------------------------------------------------------------------
  // First match in pre-order on the scene on stage; "#12" is a tag.
  Node* findNode(const std::string& nameOrTag) const;
  std::vector<host::SoundRecord> sounds() const;
  const std::vector<host::LogLine>& log() const { return capture_.lines(); }
  bool logContains(const std::string& part) const { return capture_.contains(part); }
  void clearLog() { capture_.clear(); }
  // The lines `tree` would log.
  std::vector<std::string> treeLines() const;
  // The storage folder, with a trailing '/'.
  const std::string& storage() const { return storage_; }
  double now() const;
  uint64_t frameIndex() const;
  bool isOver() const;
  host::HeadlessHost& headless() { return *host_; }

 private:
  TestOptions options_;
  std::string storage_;
  bool ownsStorage_ = true;
  host::LogCapture capture_;
  std::unique_ptr<HeadlessGraphics> graphics_;
  std::unique_ptr<host::HeadlessHost> host_;
  std::unique_ptr<host::ScriptRunner> runner_;
};

}  // namespace engine::test
