// The items of a section's parameter text as the member builders read them.
// (Numeric fields of a row are read with numberOf, readers/joints.hpp.)
#pragma once

#include <string>
#include <vector>

#include "utils/pyrow.hpp"

namespace kormand::utils {

// A section's parameter text split at every comma (item 0 holds the kind code).
std::vector<std::string> sectionItems(const std::string& shapeValue);

// Item `i` of a section's parameter text read as the host's float() reads it.
// A missing item is an IndexError and an item that is not a number a
// ValueError, both naming the member and the text.
double sectionNumber(const std::vector<std::string>& items, std::size_t i, const std::string& member);

}  // namespace kormand::utils
