// Walls: one wall row of a standard floor becomes one IfcWall "Wall_<id>".
//
// A straight wall runs into the walls joined at its ends (wall_by_wall.hpp),
// then on to the far face of the beams at its ends (wall_by_beam.hpp); it is a
// plan rectangle (length by thickness) shifted to the left by its eccentricity,
// extruded up from its base to the higher of its two end heights, and clipped
// at skew wall joints and along a sloped top. An arc wall is a thickness by
// height rectangle revolved about the vertical axis through the arc's centre
// along the shorter arc from end 1 to end 2, shifted outward by its
// eccentricity; it is neither trimmed nor lengthened, and its top is level.
#pragma once

#include <span>

#include "core/rows.hpp"
#include "utils/plan.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

// The plan of one wall: [the IfcWall], or nothing after a printed line naming
// it when the wall cannot stand: its thickness is missing (a dangling section)
// or not positive, an arc wall's centre is missing or lies on an end, its
// height comes out zero or below, or its two ends share a plan point. A grid
// line or joint that is missing is the error of vandrel::requireEnds; another
// field that is missing or not a finite number is an error naming the wall.
// `connectWalls` and `connectBeams` are Vandrel's joint links of the wall.
// Runs on any thread; a wall needs nothing of the schema.
MemberPlan CreateWall(const WallRow& wall, const StdFlrRow& stdFlr, std::span<const vandrel::WallLink> connectWalls,
                      std::span<const vandrel::WallBeamsLink> connectBeams, const Schema& schema);

}  // namespace kormand::utils
