// Wall openings: the opening rows of a wall's grid line become rectangular
// holes through the wall, each an IfcOpeningElement "Wall_Hole" that the
// caller relates to the wall's element.
#pragma once

#include <span>

#include "utils/plan.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

// One opening element per usable row of `holes`, in row order. Each is a box
// `B` wide along the wall and `H` high, its bottom `HDiff` above the storey
// base, placed along the wall by its position code:
//   1   flush with end 1;
//   0   centred on the wall;
//   -1  flush with end 2;
//   d > 0  its end-1 edge d from end 1;
//   d < 0  its end-2 edge |d| from end 2.
// Distances are measured from the wall's joints as read (not from ends
// lengthened at wall or beam joints). The box runs across the wall, shifted by
// the wall's eccentricity, from 20 mm outside one face to 20 mm outside the
// other.
//
// An arc wall's openings lie on its arc: distances run along the arc at the
// radius of its joints, from end 1 toward end 2 along the shorter arc (as the
// wall runs); each box stands square to the radius through its middle, at the
// wall's radius shifted outward by the eccentricity, and is deeper than the
// wall's thickness by the sagitta of its width at the wall's inner face, so it
// cuts through the curved wall over its whole width.
//
// An opening whose size definition is missing, whose width or height is not
// positive, or whose position code or bottom height is missing is skipped with
// a printed line naming the wall; the others are built. A wall whose two
// joints share a plan point (or an arc wall whose end 1 lies on its centre)
// gets no opening, with a printed line (the wall itself is skipped then). A
// grid line or joint that is missing is the error of vandrel::requireEnds; a
// wall field the geometry needs that is missing or not a finite number is an
// error naming the wall.
//
// Pure computation: no interpreter lock needed.
MemberPlan CreateHolesInWall(const WallRow& wall, std::span<const WallHoleRow* const> holes);

}  // namespace kormand::utils
