// Secondary beams: one secondary-beam row of a standard floor becomes an
// IfcBeam whose section hangs below the straight line between its two top
// points, extruded from end 1 to end 2. No eccentricity, no trimming, no arcs.
#pragma once

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// [] when the section kind has no profile or the two ends share a plan point
// (each with its printed line), [the IfcBeam] (plain or tapered), or [the
// IfcElementAssembly] of a section of two materials. Runs on any thread.
MemberPlan CreateSubBeam(const SubBeamRow& beam, const StdFlrRow& stdFlr, const Schema& schema);

}  // namespace kormand::utils
