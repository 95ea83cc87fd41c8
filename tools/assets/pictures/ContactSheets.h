#pragma once

#include <string>

namespace assets {

// Writes overview PNGs, one or more per screen group, with every picture of the group
// shrunk into a labelled cell over a checkerboard (so transparency shows).
void writeContactSheets(const std::string& folder);

}  // namespace assets
