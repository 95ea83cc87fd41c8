#pragma once

namespace engine {

// Where each line sits within the label's width, and the block of lines within its height.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace engine
