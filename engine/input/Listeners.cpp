/*
 * Defines the create() functions of the listener classes, each passing the arguments of the
 * matching init() to createObject; callbacks are moved on, which spares another copy of their
 * captures.
 */
#include "engine/input/Events.h"

namespace engine {

TouchListener* TouchListener::create() { return createObject<TouchListener>(); }

KeyListener* KeyListener::create() { return createObject<KeyListener>(); }

AccelerationListener* AccelerationListener::create(std::function<void(Acceleration*, Event*)> callback) {
  return createObject<AccelerationListener>(std::move(callback));
}

CustomListener* CustomListener::create(const std::string& name, std::function<void(CustomEvent*)> callback) {
  return createObject<CustomListener>(name, std::move(callback));
}

}  // namespace engine
