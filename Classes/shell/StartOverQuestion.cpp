#include "shell/StartOverQuestion.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

engine::Node* showStartOverDialog(engine::Node* parent, DialogCallback* callback, int userNumber) {
  // The modal dialog widget is not built yet: log the question so the flow stays visible.
  engine::log("dialog %d: Are you sure you want to start over?", userNumber);
  return nullptr;
}

bool isNextButton(const void* sender, int tag) {
  const auto* object = static_cast<const engine::Object*>(sender);
  const auto* node = dynamic_cast<const engine::Node*>(object);
  return node && node->tag() == tag;
}
