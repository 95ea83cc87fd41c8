#pragma once

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Our property-list text: a <plist> holding one <dict> of keys and values.
namespace assets::particles {

using Colour = std::array<double, 4>;  // r, g, b, a in 0..1
using PlistValue = std::variant<int, double, std::string, Colour>;
using PlistEntry = std::pair<std::string, PlistValue>;

// The entries in their order; integers as <integer>, numbers as <real>, colours as an <array> of
// four <real>. Throws std::invalid_argument when a key repeats.
std::string plistText(const std::vector<PlistEntry>& entries);

}  // namespace assets::particles
