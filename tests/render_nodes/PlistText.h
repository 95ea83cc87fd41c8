/*
 * Builds XML property-list text by plain concatenation: small helpers wrap one value in its
 * element, and the results are paired with keys inside a single top-level dict.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::test {

// Property-list text from keys and raw value elements.
using PlistEntries = std::vector<std::pair<std::string, std::string>>;

inline std::string plistText(const PlistEntries& entries) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
  // Keys and values go in verbatim and in the given order, so any markup characters must already
  // be escaped.
  for (const auto& [key, value] : entries) text += "  <key>" + key + "</key>" + value + "\n";
  return text + "</dict></plist>\n";
}

// std::to_string prints six decimals: 0.5 becomes <real>0.500000</real>.
inline std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
inline std::string integer(long long v) { return "<integer>" + std::to_string(v) + "</integer>"; }
inline std::string string(const std::string& v) { return "<string>" + v + "</string>"; }
inline std::string color(double r, double g, double b, double a) {
  return "<array>" + real(r) + real(g) + real(b) + real(a) + "</array>";
}

}  // namespace engine::test
