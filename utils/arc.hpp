// Members along an arc grid line (arc beams, arc walls and their openings,
// cantilever slabs beside an arc) run along the shorter arc from end 1 to end
// 2 about the arc's centre. Plain values, no lock.
#pragma once

#include <numbers>

#include "app/vector.hpp"

namespace kormand::utils {

using app::Vector;

// Whether the shorter arc from end 1 to end 2 turns counter-clockwise seen
// from above: unless end 2, seen from the centre (`toEnd2`), lies more than a
// quarter turn off the counter-clockwise tangent at end 1 (`ccwTangent`). Half
// a circle turns counter-clockwise.
inline bool shorterArcTurnsLeft(const Vector& ccwTangent, const Vector& toEnd2) {
    return !(ccwTangent.getAngle(toEnd2) > std::numbers::pi / 2);
}

// The tangent at end 1 along the shorter arc towards end 2: `ccwTangent`, or
// its reverse when the arc turns clockwise.
inline Vector alongShorterArc(Vector ccwTangent, const Vector& toEnd2) {
    if (!shorterArcTurnsLeft(ccwTangent, toEnd2)) ccwTangent.multiply(-1);
    return ccwTangent;
}

}  // namespace kormand::utils
