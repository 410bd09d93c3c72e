// Braces: one brace row of a standard floor becomes an IfcMember whose section
// is extruded from end 1 to end 2 and turned about the brace axis by the
// brace's rotation.
#pragma once

#include "app/vector.hpp"
#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

using app::Vector;

// The direction of the section's local x axis for a brace along `axis` turned
// by `rotation` radians (right-handed about the axis): the global +X turned
// about the axis; for an axis along the global X, which +X cannot orient, the
// horizontal to the right of the axis (axis x up) turned likewise.
Vector braceSectionDirection(const Vector& axis, double rotation);

// [] when the section kind has no profile (with its printed line) or both ends
// are one point, [the IfcMember] (plain or tapered), or [the
// IfcElementAssembly] of a section of two materials. Runs on any thread.
MemberPlan CreateBrace(const BraceRow& brace, const StdFlrRow& stdFlr, const Schema& schema);

}  // namespace kormand::utils
