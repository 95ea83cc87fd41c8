#pragma once

namespace engine {
class Node;
}

// One short flower burst ("particle/Flow.plist", 0.5 s) at a random point of the design area
// between (100, 100) and (599, 899), added to the parent at z. The burst goes when spent, so a
// pop-up that bursts every half second does not pile them up.
void addFlowerBurst(engine::Node* parent, int z);
