#pragma once

#include <cstdint>

namespace engine::host {

// Game time from the frame count, so no error adds up: frame n starts at n × interval.
// A change of interval starts a new segment from the current time.
class SimulatedClock {
 public:
  explicit SimulatedClock(double interval = 1.0 / 60) : interval_(interval) {}

  uint64_t frame() const { return frame_; }
  double interval() const { return interval_; }
  double now() const { return segmentStart_ + static_cast<double>(frame_ - segmentFrame_) * interval_; }

  void advance() { ++frame_; }
  void setInterval(double interval) {
    if (interval == interval_ || interval <= 0) return;
    segmentStart_ = now();
    segmentFrame_ = frame_;
    interval_ = interval;
  }
  // Frames that make up `seconds` at the current interval (rounded to the nearest frame).
  uint64_t framesFor(double seconds) const;

 private:
  double interval_;
  uint64_t frame_ = 0;
  uint64_t segmentFrame_ = 0;
  double segmentStart_ = 0;
};

inline uint64_t SimulatedClock::framesFor(double seconds) const {
  if (seconds <= 0) return 0;
  double frames = seconds / interval_ + 0.5;
  // Past 2^62 frames (far beyond any run) the count saturates instead of overflowing.
  constexpr double kMostFrames = 4.6e18;
  return frames >= kMostFrames ? static_cast<uint64_t>(kMostFrames) : static_cast<uint64_t>(frames);
}

}  // namespace engine::host
