// The thickness of a slab, as slab panels and cantilever slabs read it.
#pragma once

#include "core/rows.hpp"

namespace kormand::utils {

// A stored slab thickness with its codes applied: 9999 is the standard floor's
// default `flrTk` (a real), 0 is 10 (an integer); any other value, 10 included,
// is kept as stored. Compared by value, so 0.0 and 9999.0 count too. None (or
// a text) stays as it is: the caller decides what that means.
Num slabThick(const Num& stored, double flrTk);

// The thickness of a slab row (field 4) by the rule above.
double getSlabThick(const SlabRow& slab, double flrTk);

}  // namespace kormand::utils
