#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/actions/ActionTiming.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Timer {
  Node* target = nullptr;  // not retained: a dying node unschedules itself
  std::string key;
  Callback callback;
  float interval = 0.f;
  float delay = 0.f;
  unsigned repeat = 0;
  unsigned calls = 0;
  double counted = 0.0;  // time counted since the previous call
  FrameStamp armed;      // counting starts after the frame it was scheduled in
  TargetRecord* record = nullptr;
  bool dead = false;
};

struct Scheduler::UpdateEntry {
  Node* target = nullptr;
  int priority = 0;
  uint64_t order = 0;
  TargetRecord* record = nullptr;
  bool dead = false;
};

// Dead timers are only freed when no call up the stack is walking the lists.
struct Scheduler::BusyScope {
  explicit BusyScope(Scheduler& scheduler) : scheduler_(scheduler) { ++scheduler_.busy_; }
  ~BusyScope() {
    if (--scheduler_.busy_ == 0 && scheduler_.hasDead_) scheduler_.purgeDead();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Scheduler& scheduler_;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { clear(); }

Scheduler::FrameStamp Scheduler::now() const {
  // The director counts frames from their start, so input and hooks before the tick
  // share the tick's frame; direct drivers (tests) only advance the tick count.
  return FrameStamp{Director::getInstance()->frameCount(), frame_};
}

void Scheduler::schedule(const Callback& callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (!callback) {
    logAt(LogLevel::Error, "schedule: empty callback for \"%s\"", key.c_str());
    return;
  }
  BusyScope busy(*this);
  TargetRecord& record = targets_[target];
  record.paused = record.paused || paused;
  Timer*& slot = record.timers[key];
  if (!slot) {
    slot = new Timer();
    slot->target = target;
    slot->key = key;
    slot->armed = now();
    slot->record = &record;
    timers_.push_back(slot);
  }
  // A re-schedule keeps the counted time and the place in the order.
  slot->callback = callback;
  slot->interval = std::max(0.f, interval);
  slot->delay = std::max(0.f, delay);
  slot->repeat = repeat;
  slot->calls = 0;
}

void Scheduler::unschedule(const std::string& key, Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  auto found = it->second.timers.find(key);
  if (found == it->second.timers.end()) return;
  BusyScope busy(*this);
  killTimer(found->second);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second.timers.count(key) > 0;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
  if (!target) {
    logAt(LogLevel::Error, "scheduleUpdate: target is null");
    return;
  }
  BusyScope busy(*this);
  TargetRecord& record = targets_[target];
  record.paused = record.paused || paused;
  UpdateEntry* entry = record.update;
  if (entry) {
    // Only the priority changes; equal priorities keep the first scheduling order.
    updates_.erase(std::find(updates_.begin(), updates_.end(), entry));
  } else {
    entry = new UpdateEntry();
    entry->target = target;
    entry->order = ++orderCounter_;
    entry->record = &record;
    record.update = entry;
  }
  entry->priority = priority;
  auto place = std::upper_bound(
      updates_.begin(), updates_.end(), entry, [](const UpdateEntry* a, const UpdateEntry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
      });
  updates_.insert(place, entry);
}

void Scheduler::unscheduleUpdate(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end() || !it->second.update) return;
  BusyScope busy(*this);
  killUpdate(it->second.update);
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  BusyScope busy(*this);
  std::vector<Timer*> timers;
  for (auto& keyed : it->second.timers) timers.push_back(keyed.second);
  // Killing the last timer may forget the target's record, so take the update first.
  UpdateEntry* update = it->second.update;
  for (Timer* timer : timers) killTimer(timer);
  if (update) killUpdate(update);
  // A node that is off stage gets paused again by its next enter, so nothing needs remembering
  // (this is also the path of a dying node).
  if (!target || !target->isRunning()) {
    auto again = targets_.find(target);
    if (again != targets_.end()) targets_.erase(again);
  }
}

void Scheduler::pauseTarget(Node* target) { targets_[target].paused = true; }

void Scheduler::resumeTarget(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  it->second.paused = false;
  forgetTargetIfIdle(target);
}

bool Scheduler::isTargetPaused(const Node* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second.paused;
}

void Scheduler::update(float dt) {
  BusyScope busy(*this);
  runUpdates(dt);
  runTimers(dt);
  ++frame_;
}

void Scheduler::runUpdates(float dt) {
  // Entries scheduled during the pass start next frame; re-prioritised ones keep this pass's place.
  const std::vector<UpdateEntry*> snapshot = updates_;
  for (UpdateEntry* entry : snapshot) {
    if (entry->dead || entry->record->paused) continue;
    RefPtr<Node> keepTarget(entry->target);
    entry->target->update(dt);
  }
}

void Scheduler::runTimers(float dt) {
  const FrameStamp stamp = now();
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer* timer = timers_[i];
    if (timer->dead || timer->record->paused || timer->armed == stamp) continue;
    timer->counted += dt;
    const float due = timer->calls == 0 && timer->delay > 0.f ? timer->delay : timer->interval;
    // At most one call per frame: a long frame brings no catch-up calls.
    if (timer->counted >= due - kTimeEpsilon) fire(timer);
  }
}

void Scheduler::fire(Timer* timer) {
  const float counted = static_cast<float>(timer->counted);
  timer->counted = 0.0;
  ++timer->calls;
  const bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
  if (last) killTimer(timer);
  RefPtr<Node> keepTarget(timer->target);
  // The callback may re-schedule its own key, replacing the closure while it runs.
  Callback running = std::move(timer->callback);
  timer->callback = nullptr;
  running(counted);
  if (!timer->dead && !timer->callback) timer->callback = std::move(running);
}

void Scheduler::killTimer(Timer* timer) {
  if (timer->dead) return;
  timer->dead = true;
  hasDead_ = true;
  timer->record->timers.erase(timer->key);
  forgetTargetIfIdle(timer->target);
}

void Scheduler::killUpdate(UpdateEntry* entry) {
  if (entry->dead) return;
  entry->dead = true;
  hasDead_ = true;
  entry->record->update = nullptr;
  forgetTargetIfIdle(entry->target);
}

void Scheduler::forgetTargetIfIdle(const Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  const TargetRecord& record = it->second;
  if (record.timers.empty() && !record.update && !record.paused) targets_.erase(it);
}

void Scheduler::purgeDead() {
  // Freeing a closure can destroy nodes, which unschedule their own timers meanwhile.
  ++busy_;
  while (hasDead_) {
    hasDead_ = false;
    std::vector<Timer*> deadTimers;
    auto liveTimers = std::stable_partition(timers_.begin(), timers_.end(),
                                            [](const Timer* timer) { return !timer->dead; });
    deadTimers.assign(liveTimers, timers_.end());
    timers_.erase(liveTimers, timers_.end());
    std::vector<UpdateEntry*> deadUpdates;
    auto liveUpdates = std::stable_partition(updates_.begin(), updates_.end(),
                                             [](const UpdateEntry* entry) { return !entry->dead; });
    deadUpdates.assign(liveUpdates, updates_.end());
    updates_.erase(liveUpdates, updates_.end());
    for (Timer* timer : deadTimers) delete timer;
    for (UpdateEntry* entry : deadUpdates) delete entry;
  }
  --busy_;
}

void Scheduler::clear() {
  BusyScope busy(*this);
  for (Timer* timer : timers_) {
    timer->dead = true;
    timer->record = nullptr;
  }
  for (UpdateEntry* entry : updates_) {
    entry->dead = true;
    entry->record = nullptr;
  }
  hasDead_ = !timers_.empty() || !updates_.empty();
  targets_.clear();
}

}  // namespace engine
