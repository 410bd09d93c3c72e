// The thickness codes of a slab, in one place: every builder and host call
// that reads a stored slab thickness applies them through these functions.
#pragma once

#include "core/rows.hpp"

namespace kormand::utils {

// What a stored slab thickness stands for: the standard floor's default
// (stored 9999), the nominal thickness (stored 0), or itself (anything else,
// 10 included). Compared by value, integer or real; None stands for itself.
enum class SlabThickCode { AsStored, FloorDefault, Nominal };
SlabThickCode slabThickCode(const Num& stored);

// A stored slab thickness with its codes applied: the floor default `flrTk`
// (as the caller has it: the conversion's is a real), the nominal 10 (an
// integer), or the value as stored, integer or real. None (or a text) stays as
// it is: the caller decides what that means.
Num slabThick(const Num& stored, const Num& flrTk);

// A slab of this thickness (codes applied) is the nominal 10 mm virtual
// element, not a slab: stored as 0 or as 10.
bool isNominalSlab(double tk);

}  // namespace kormand::utils
