/*
 * Logs a failed assertion, then hands it to the installed handler or aborts when there is none.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
AssertHandler& handlerSlot() {
  static AssertHandler handler;
  return handler;
}
}  // namespace

AssertHandler setAssertHandler(AssertHandler handler) {
  AssertHandler old = std::move(handlerSlot());
  handlerSlot() = std::move(handler);
  return old;
}

void assertFailed(const std::string& message, const char* file, int line) {
  logAt(LogLevel::Error, "Assert failed: %s (%s:%d)", message.c_str(), file, line);
  // Called through a copy, so a handler may install another one while it runs.
  AssertHandler handler = handlerSlot();
  if (handler) {
    handler(message, file, line);
  } else {
    std::abort();
  }
}

}  // namespace engine
