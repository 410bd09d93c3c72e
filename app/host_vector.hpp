// A host value read as a Vector: a Vector itself, or any indexable whose items
// 0, 1 and 2 read as numbers by float().
#pragma once

#include <pybind11/pybind11.h>

#include "app/vector.hpp"

namespace kormand {

app::Vector as_vector(pybind11::handle h);

}  // namespace kormand
