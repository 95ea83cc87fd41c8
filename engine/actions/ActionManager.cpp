#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"

namespace engine {

struct ActionManager::Entry {};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;
void ActionManager::addAction(Action* action, Node* target, bool) {
  if (action) action->startWithTarget(target);
}
void ActionManager::removeAction(Action*) {}
void ActionManager::removeAllActionsFromTarget(Node*) {}
void ActionManager::dropAllActionsFromTarget(Node*) {}
void ActionManager::removeActionByTag(int, Node*) {}
Action* ActionManager::actionByTag(int, const Node*) const { return nullptr; }
size_t ActionManager::runningActionCount(const Node*) const { return 0; }
void ActionManager::pauseTarget(Node*) {}
void ActionManager::resumeTarget(Node*) {}
void ActionManager::update(float) {}
void ActionManager::clear() {}

}  // namespace engine
