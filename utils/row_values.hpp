// Values of a member row as the member builders compute with them: numeric
// fields that must hold numbers, and the items of a section's parameter text.
// None of these needs the interpreter lock except sectionNumber, which takes it
// for the host's own reading of a number.
#pragma once

#include <string>
#include <vector>

#include "utils/pyrow.hpp"

namespace kormand::utils {

// The value of a numeric field; None there (or a text) is a TypeError naming
// the member ("Beam_" + id) and the field.
double numberOf(const Num& value, const char* member, const Num& id, const char* field);

// A section's parameter text split at every comma (item 0 holds the kind code).
std::vector<std::string> sectionItems(const std::string& shapeValue);

// Item `i` of a section's parameter text read as the host's float() reads it.
// A missing item is an IndexError and an item that is not a number a
// ValueError, both naming the member and the text.
double sectionNumber(const std::vector<std::string>& items, std::size_t i, const std::string& member);

}  // namespace kormand::utils
