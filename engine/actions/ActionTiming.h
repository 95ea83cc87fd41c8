#pragma once

namespace engine {

// Slack for "the end has come": absorbs rounding in summed frame times.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
