#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsMaterial.h"

// The dough step's tables: the flavour words, the mixed flavours' ball words piece by piece,
// where the pieces sit and go, and the glass's inner outline.

// The chosen ingredient names, copied in when the dough screen is built.
extern std::array<std::string, 3> makeBatter_fruit;
// The thirty flavour words, in flavour order.
extern const std::array<std::string, 30>& makeButterTastPath;
// The flavours whose balls differ from piece to piece; row k of mixTaste belongs to entry k.
extern const std::array<int, 6> mixNum;
extern const std::array<std::array<std::string, 5>, 6> mixTaste;
// Dotted guides in the dough, for the knife-as-tool hint.
extern const std::array<engine::Vec2, 4> linePos;
// Where the five pieces start in the dough, and where they spread out to on the background.
extern const std::array<engine::Vec2, 5> batterPos;
extern const std::array<engine::Vec2, 5> cutBatterMovePos;
// The glass's inner outline, closed across its mouth, relative to the glass picture's centre.
extern const std::array<engine::Vec2, 40> verts;
// What the balls and the glass are made of.
constexpr engine::physics::PhysicsMaterial kBatterMaterial(0.1f, 0.5f, 0.5f);
