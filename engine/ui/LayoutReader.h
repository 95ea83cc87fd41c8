#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Builds a fresh widget tree from a layout file (path relative to the resources root; see
// engine/ui/README.md for the format). The root is resized to the visible size and its docked
// children follow. Never null: a file that cannot be read gives an empty full-screen panel
// that takes no touches. Problems are logged as `layout <path>: <what>`.
Widget* readLayout(const std::string& path);
// The same from text already in memory; `path` only names it in log lines.
Widget* readLayoutText(std::string_view text, const std::string& path);

}  // namespace engine::ui
