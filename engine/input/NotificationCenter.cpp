/*
 * Keeps the observers in one vector in the order they were added and calls those whose name
 * matches a post. Removal first marks entries, and compact() erases them once no post is running,
 * so callbacks may add, remove or post freely. Nothing here locks.
 */
#include <algorithm>

#include "engine/input/EventDispatcher.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
  static NotificationCenter center;
  return &center;
}

// A second live entry for the same target and name is ignored, so the first callback stays. Marked
// entries do not count, which lets a callback remove an observer and add it again during a post.
void NotificationCenter::addObserver(Object* target, std::function<void(Object*)> callback,
                                     const std::string& name) {
  for (const Observer& observer : observers_)
    if (!observer.removed && observer.target == target && observer.name == name) return;
  observers_.push_back(Observer{target, std::move(callback), name, nextId_++, false});
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
  for (Observer& observer : observers_)
    if (observer.target == target && observer.name == name) observer.removed = true;
  compact();
}

void NotificationCenter::removeAllObservers(Object* target) {
  for (Observer& observer : observers_)
    if (observer.target == target) observer.removed = true;
  compact();
}

// With ids 1 and 2 due, if callback 1 removes observer 2 and adds a third, 2 is found marked and
// skipped, and 3 waits for the next post.
void NotificationCenter::postNotification(const std::string& name, Object* object) {
  // Ids, not positions: observers added or removed by a callback shift the list.
  std::vector<uint64_t> due;
  for (const Observer& observer : observers_)
    if (!observer.removed && observer.name == name) due.push_back(observer.id);
  ++postingDepth_;
  for (uint64_t id : due) {
    auto it =
        std::find_if(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
    if (it == observers_.end() || it->removed) continue;
    // Called through a copy, because an addObserver() inside the callback can reallocate the
    // vector and destroy the function that is running.
    std::function<void(Object*)> callback = it->callback;
    callback(object);
  }
  --postingDepth_;
  compact();
}

void NotificationCenter::clear() {
  for (Observer& observer : observers_) observer.removed = true;
  compact();
}

void NotificationCenter::compact() {
  // When a nested post ends, the depth drops from 2 to 1 and the marks stay; the outermost post
  // erases them at 0.
  if (postingDepth_ > 0) return;
  observers_.erase(
      std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
      observers_.end());
}

}  // namespace engine
