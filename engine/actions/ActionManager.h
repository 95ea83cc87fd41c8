#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Action;
class Node;

// Runs every action of every node, in start order. Owned by the director.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  // Starts `action` on `target` at once; `paused` when the target is not running.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  // Drops without stop(): for a node being destroyed.
  void dropAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  Action* actionByTag(int tag, const Node* target) const;
  size_t runningActionCount(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  // The frame's action phase.
  void update(float dt);
  // Stops everything (shutdown).
  void clear();

 private:
  struct Entry;
  std::vector<Entry*> entries_;
  bool updating_ = false;
  Action* current_ = nullptr;
  bool currentStopRequested_ = false;
  friend struct ActionManagerAccess;
};

}  // namespace engine
