// What the builders of beams, secondary beams and braces share.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "core/rows.hpp"
#include "core/ifc.hpp"
#include "core/product.hpp"
#include "utils/structure.hpp"

namespace kormand::utils {

// The storey height of a standard-floor row (field 1); None there is a TypeError.
double storeyHeight(const StdFlrRow& stdFlr);

// Prints one line to the console. Call inside an IfcSection (it needs the interpreter lock).
void report(const std::string& line);

// A composite member: `first` (the part of the first profile, made under the
// member's name) is renamed `name` + "_1", `second` is made as part `name` +
// "_2", and the result is the one assembly `name` that aggregates both.
// Call inside an IfcSection.
ProductList compositeMember(const IfcFile& f, const ProductPtr& first, StraightStructure second,
                            const std::string& name);

}  // namespace kormand::utils
