#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine::host {

// The monkey's stream of random input events, a pure function of the seed: the same seed
// gives the same events whatever the game does with them. Each event is one or more script
// lines (the commands of the input scripts, in design points of the 640 × 960 area), so a
// logged event can be replayed as a script.
//
// The mix: taps; drags of short, medium and long reach at fast, medium and slow speeds;
// rubs; touches that move and are then cancelled; back keys; tilts in any direction up to
// 1.2 g (now and then the device laid flat again); a trip to the background and back; and
// waits of one frame to 2 s, mostly short.
class MonkeyEvents {
 public:
  explicit MonkeyEvents(uint64_t seed) : random_(seed) {}

  std::vector<std::string> next();
  // Draws and forgets `count` events (to carry on a stream where an earlier run stopped).
  void skip(uint64_t count);

  // The lines of one event on one line, "; " between them.
  static std::string describe(const std::vector<std::string>& lines);

 private:
  double uniform(double low, double high);
  int whole(int low, int high);  // both ends included
  std::string point();
  std::string tap();
  std::string drag();
  std::string rub();
  std::vector<std::string> cancelledTouch();
  std::string tilt();
  std::vector<std::string> backgroundTrip();
  std::string pause();

  std::mt19937_64 random_;
};

}  // namespace engine::host
