#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
  Action* action = nullptr;  // one reference, given back when the entry is freed
  Node* target = nullptr;    // not retained: a dying node drops its entries itself
  bool paused = false;
  bool dead = false;
  // Stopped while being stepped: the step finishes, then stop() runs.
  bool stopPending = false;
};

// Dead entries are only freed when no call up the stack is walking the list.
struct ActionManager::BusyScope {
  explicit BusyScope(ActionManager& manager) : manager_(manager) { ++manager_.busy_; }
  ~BusyScope() {
    if (--manager_.busy_ == 0 && manager_.hasDead_) manager_.purgeDeadEntries();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  ActionManager& manager_;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { dropEverything(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    logAt(LogLevel::Error, "addAction: %s is null", action ? "target" : "action");
    return;
  }
  if (action->isRunning()) {
    logAt(LogLevel::Error, "addAction: %s is already running", className(action).c_str());
    return;
  }
  BusyScope busy(*this);
  action->retain();
  TargetRecord& record = targets_[target];
  record.paused = record.paused || paused;
  auto* entry = new Entry();
  entry->action = action;
  entry->target = target;
  entry->paused = record.paused;
  entries_.push_back(entry);
  record.entries.push_back(entry);
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action || !action->isRunning()) return;
  auto it = targets_.find(action->target());
  if (it == targets_.end()) return;
  for (Entry* entry : it->second.entries) {
    if (entry->action == action) {
      BusyScope busy(*this);
      stopEntry(entry);
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  BusyScope busy(*this);
  // A stop() may stop or start other actions, so walk a copy and skip what already ended.
  const std::vector<Entry*> entries = it->second.entries;
  for (Entry* entry : entries) {
    if (!entry->dead && !entry->stopPending) stopEntry(entry);
  }
}

void ActionManager::dropAllActionsFromTarget(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  BusyScope busy(*this);
  for (Entry* entry : it->second.entries) {
    entry->dead = true;
    entry->action->detachWithoutStop();
  }
  hasDead_ = hasDead_ || !it->second.entries.empty();
  targets_.erase(it);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (tag == -1) return;
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  for (Entry* entry : it->second.entries) {
    if (entry->action->tag() == tag) {
      BusyScope busy(*this);
      stopEntry(entry);
      return;
    }
  }
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
  if (tag == -1) return nullptr;
  auto it = targets_.find(target);
  if (it == targets_.end()) return nullptr;
  for (Entry* entry : it->second.entries) {
    if (entry->action->tag() == tag) return entry->action;
  }
  return nullptr;
}

size_t ActionManager::runningActionCount(const Node* target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.entries.size();
}

void ActionManager::pauseTarget(Node* target) {
  TargetRecord& record = targets_[target];
  record.paused = true;
  for (Entry* entry : record.entries) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  it->second.paused = false;
  for (Entry* entry : it->second.entries) entry->paused = false;
  forgetTargetIfIdle(target);
}

void ActionManager::update(float dt) {
  if (updating_) {
    logAt(LogLevel::Error, "ActionManager::update called from inside an action step");
    return;
  }
  BusyScope busy(*this);
  updating_ = true;
  // Actions started during the phase get their first step next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry* entry = entries_[i];
    if (entry->dead || entry->paused) continue;
    // A callback may remove and release the node or drop the action; both live until the step returns.
    RefPtr<Action> keepAction(entry->action);
    RefPtr<Node> keepTarget(entry->target);
    current_ = entry->action;
    entry->action->step(dt);
    current_ = nullptr;
    if (entry->dead) continue;
    if (entry->stopPending || entry->action->isDone()) {
      killEntry(entry);
      entry->action->stop();
    }
  }
  updating_ = false;
}

void ActionManager::clear() {
  BusyScope busy(*this);
  const std::vector<Entry*> entries = entries_;
  for (Entry* entry : entries) {
    if (!entry->dead && !entry->stopPending) stopEntry(entry);
  }
  targets_.clear();
}

void ActionManager::stopEntry(Entry* entry) {
  if (entry->action == current_) {
    // The step in progress runs to its end first (a remove-self followed by a call).
    entry->stopPending = true;
    auto it = targets_.find(entry->target);
    if (it != targets_.end()) {
      auto& list = it->second.entries;
      list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    }
    return;
  }
  killEntry(entry);
  RefPtr<Action> keepAction(entry->action);
  entry->action->stop();
}

void ActionManager::killEntry(Entry* entry) {
  entry->dead = true;
  hasDead_ = true;
  auto it = targets_.find(entry->target);
  if (it == targets_.end()) return;
  auto& list = it->second.entries;
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  forgetTargetIfIdle(entry->target);
}

void ActionManager::forgetTargetIfIdle(const Node* target) {
  auto it = targets_.find(target);
  if (it != targets_.end() && it->second.entries.empty() && !it->second.paused) targets_.erase(it);
}

void ActionManager::purgeDeadEntries() {
  // Releasing an action can destroy nodes, which drop their own entries meanwhile.
  ++busy_;
  while (hasDead_) {
    hasDead_ = false;
    auto firstDead = std::stable_partition(entries_.begin(), entries_.end(),
                                           [](const Entry* entry) { return !entry->dead; });
    std::vector<Entry*> dead(firstDead, entries_.end());
    entries_.erase(firstDead, entries_.end());
    for (Entry* entry : dead) {
      entry->action->release();
      delete entry;
    }
  }
  --busy_;
}

void ActionManager::dropEverything() {
  // Targets may be gone already at shutdown, so nothing is stopped.
  BusyScope busy(*this);
  targets_.clear();
  for (Entry* entry : entries_) {
    if (!entry->dead) entry->action->detachWithoutStop();
    entry->dead = true;
  }
  hasDead_ = !entries_.empty();
}

}  // namespace engine
