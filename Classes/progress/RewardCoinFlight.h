#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The picture of a reward coin, flown to a screen's coin button.
extern const char* const kRewardCoinPicture;

// Flies a reward coin that already stands where it starts: after `delay` it hops once in place
// (150 high, 0.5 s), falls onto `target` (0.5 s, sine-in), drops to z 0 and calls `landed`,
// wiggles there (three 0.2 s moves), fades out in 0.23 s and calls `faded`. Either callback may
// be empty. Both positions are in the coin's parent space.
void flyRewardCoin(engine::Node* coin, float delay, engine::Vec2 target, std::function<void()> landed,
                   std::function<void()> faded);
