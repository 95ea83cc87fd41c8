#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace engine {
class Node;
}

// Turns the back key into the custom event "onBack", heard by handlers in the dispatcher's
// order; the first handler that answers true takes the press and the later ones are skipped.
class KeyBackEvent : public engine::Object {
 public:
  using Handler = std::function<bool()>;

  // Built on the first call; its key listener sits at fixed priority 1 (registered again
  // when a new director has dropped it).
  static KeyBackEvent* getInstance();
  ~KeyBackEvent() override;

  void onKeyReleased(engine::KeyCode code, engine::Event* event);
  void addBackEvent(Handler handler, engine::Node* target);
  // Every listener registered for the target (not its children).
  void removeEvent(engine::Node* target);

  // True once a handler has taken the current back press.
  static bool onBackFalag;

 private:
  KeyBackEvent();
  void listen();

  engine::RefPtr<engine::KeyListener> m_pKeyListener;
};
