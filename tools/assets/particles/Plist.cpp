/*
 * Turns a list of entries into property-list XML by building a pugixml tree and saving it to a
 * string. Each key element is followed directly by its value element, and that adjacency is what
 * pairs them.
 */
#include "tools/assets/particles/Plist.h"

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assets::particles {
namespace {

// Six significant digits keep the text short: 0.85 is written as 0.85, not with the tail of its
// binary value.
void appendReal(pugi::xml_node parent, double value) { parent.append_child("real").text().set(value, 6); }

// std::visit picks the overload by the type held, so a new PlistValue alternative needs one here.
struct ValueWriter {
  mutable pugi::xml_node dict;  // a handle; writing through it changes the document, not the handle

  void operator()(int value) const { dict.append_child("integer").text().set(value); }
  void operator()(double value) const { appendReal(dict, value); }
  void operator()(const std::string& value) const { dict.append_child("string").text().set(value.c_str()); }
  void operator()(const Colour& colour) const {
    pugi::xml_node array = dict.append_child("array");
    for (double channel : colour) appendReal(array, channel);
  }
};

}  // namespace

std::string plistText(const std::vector<PlistEntry>& entries) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  pugi::xml_node dict = plist.append_child("dict");

  std::set<std::string> seen;
  for (const auto& [key, value] : entries) {
    // A repeat throws before any text is made, so no partial list is returned.
    if (!seen.insert(key).second) throw std::invalid_argument("plist key repeats: " + key);
    dict.append_child("key").text().set(key.c_str());
    std::visit(ValueWriter{dict}, value);
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace assets::particles
