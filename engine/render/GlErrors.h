#pragma once

namespace engine {

// Drains glGetError(), logging "GL error 0x%04X at <where>" at Error for each; true if any.
bool logGlErrors(const char* where);

}  // namespace engine
