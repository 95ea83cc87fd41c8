#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

// Timers (member and keyed closures, one-shots) and per-frame updates. Owned by the director.
// A timer is identified by (target, key); member schedules use a key made from the method.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();

  // Re-scheduling an existing (target, key) replaces interval, repeat, delay and callback,
  // keeps the counted time and the order.
  void schedule(const Callback& callback, Node* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  void unschedule(const std::string& key, Node* target);
  bool isScheduled(const std::string& key, const Node* target) const;
  void scheduleUpdate(Node* target, int priority, bool paused);
  void unscheduleUpdate(Node* target);
  // Timers, keyed closures and the per-frame update of the target (not its actions).
  void unscheduleAllForTarget(Node* target);
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Per-frame updates (by priority) then timers (in order of first scheduling).
  void update(float dt);
  void clear();

 private:
  struct Timer;
  struct UpdateEntry;
  struct BusyScope;
  // Everything scheduled for one target, and whether the target is paused.
  struct TargetRecord {
    std::unordered_map<std::string, Timer*> timers;
    UpdateEntry* update = nullptr;
    bool paused = false;
  };
  struct FrameStamp {
    uint64_t directorFrame = 0;
    uint64_t tick = 0;
    bool operator==(const FrameStamp& o) const { return directorFrame == o.directorFrame && tick == o.tick; }
  };
  FrameStamp now() const;
  void runUpdates(float dt);
  void runTimers(float dt);
  void fire(Timer* timer);
  void killTimer(Timer* timer);
  void killUpdate(UpdateEntry* entry);
  void forgetTargetIfIdle(const Node* target);
  void purgeDead();

  std::vector<Timer*> timers_;
  std::vector<UpdateEntry*> updates_;
  std::unordered_map<const Node*, TargetRecord> targets_;
  uint64_t frame_ = 0;
  uint64_t orderCounter_ = 0;
  int busy_ = 0;
  bool hasDead_ = false;
};

}  // namespace engine
