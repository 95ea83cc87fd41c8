#pragma once

#include <functional>
#include <string>

namespace engine {

// Called when an assertion fails; the default aborts. Tests install one that records.
using AssertHandler = std::function<void(const std::string& message, const char* file, int line)>;
AssertHandler setAssertHandler(AssertHandler handler);

// Logs "Assert failed: <message> (<file>:<line>)" at Error, then calls the handler.
void assertFailed(const std::string& message, const char* file, int line);

}  // namespace engine

// Always evaluates `cond`, in every build type.
#define ENGINE_ASSERT(cond, message)                             \
  do {                                                           \
    if (!(cond)) ::engine::assertFailed((message), __FILE__, __LINE__); \
  } while (0)
