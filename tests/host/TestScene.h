#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/host/SceneApplication.h"
#include "engine/input/Events.h"

namespace engine {
class Scene;
}

namespace engine::test {

// What the test scene and app saw.
struct Journal {
  struct TouchEvent {
    std::string phase;  // began, moved, ended, cancelled
    Vec2 location;      // world points
    uint64_t frame;     // the director's frame count when it came
  };
  std::vector<TouchEvent> touches;
  std::vector<uint64_t> backKeys;  // frames
  std::vector<Acceleration> tilts;
  std::vector<float> updateDts;
  int backgrounds = 0;
  int foregrounds = 0;

  std::vector<std::string> phases() const;
};

// A scene with a full-window layer ("board", tag 7) that claims every touch and records
// back keys and tilt; below it named and tagged nodes:
//   button (100 × 50 at (100, 200)) > deep;  ghost (hidden) > inner;  #42;  twin (hidden), twin;
//   and "noise", placed with rand() so the seed shows in the tree.
Scene* makeTestScene(Journal& journal);

// The scene app of the host that also counts the life-cycle calls and writes a setting in
// its background callback (as the game writes coins without a flush).
class JournalApplication : public host::SceneApplication {
 public:
  explicit JournalApplication(Journal& journal);
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  Journal& journal_;
};

}  // namespace engine::test
