// The thickness codes of a slab, as cantilever slabs read a slab's thickness.
#pragma once

#include "core/rows.hpp"

namespace kormand::utils {

// A stored slab thickness with its codes applied: 9999 is the standard floor's
// default `flrTk` (a real), 0 is 10 (an integer); any other value, 10 included,
// is kept as stored, integer or real. Compared by value, so 0.0 and 9999.0
// count too. None (or a text) stays as it is: the caller decides what that means.
Num slabThick(const Num& stored, double flrTk);

}  // namespace kormand::utils
