#pragma once

#include <cstddef>
#include <unordered_map>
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
  struct BusyScope;
  // A node's live entries in start order, and whether the node is paused.
  struct TargetRecord {
    std::vector<Entry*> entries;
    bool paused = false;
  };
  void stopEntry(Entry* entry);
  void killEntry(Entry* entry);
  void forgetTargetIfIdle(const Node* target);
  void purgeDeadEntries();
  void dropEverything();

  std::vector<Entry*> entries_;
  std::unordered_map<const Node*, TargetRecord> targets_;
  bool updating_ = false;
  // Nesting depth of calls that walk entries_, so dead entries are only freed at the outermost.
  int busy_ = 0;
  bool hasDead_ = false;
  // The action being stepped: a stop requested for it waits until its step returns.
  Action* current_ = nullptr;
  friend struct ActionManagerAccess;
};

}  // namespace engine
