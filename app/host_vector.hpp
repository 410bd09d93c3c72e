// A point or vector the host passes: a Vector itself, or any indexable whose
// items 0, 1 and 2 are numbers by the number rule (core/pyrow.hpp hostNumber):
// a text or a value that is not finite is a ValueError naming the component
// ("the y of a point") and the value.
#pragma once

#include <pybind11/pybind11.h>

#include "app/vector.hpp"

namespace kormand::app {

Vector as_vector(pybind11::handle h);

// A point the host passes as an object with attributes (its lower-case x, y, z,
// or its upper-case X, Y, Z), each component read by the number rule.
Vector xyzAttributes(pybind11::handle h);
Vector upperXYZAttributes(pybind11::handle h);

}  // namespace kormand::app
