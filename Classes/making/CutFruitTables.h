#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

// The spare cutting scene's fruits by number of cut points, and a point list for each.
extern const std::array<std::string, 5> fruit_4_name;
extern const std::array<std::array<engine::Vec2, 3>, 5> fruit_4_pos;
extern const std::array<std::string, 10> fruit_3_name;
extern const std::array<std::array<engine::Vec2, 2>, 10> fruit_3_pos;
extern const std::array<std::string, 5> fruit_2_name;
extern const std::array<engine::Vec2, 5> fruit_2_pos;
extern const engine::Vec2 fruit_1_pos;
