// Offset centre lines and eccentric joints: where the actual axes of two
// members that meet at a joint cross when either of them is eccentric.
//
// Beams and walls both carry a reference line (the grid line between their two
// joints) and an eccentricity `Ecc`, positive to the left of end 1 -> end 2 seen
// from above. Everything here is planar (z = 0) and pure.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <utility>

#include "app/vector.hpp"
#include "core/errors.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace py = pybind11;
using app::Vector;

// A beam or wall end whose joint lies within this angle (radians) of square is
// cut square, without a clip plane.
inline constexpr double kSquareTolerance = 0.001;

// What the eccentric-joint computation reads of a beam or wall: its end-1
// joint, its reference line and its eccentricity.
struct MemberLine {
    Num jt1;      // joint id of end 1
    Vector p1;    // end 1 on the reference line (z = 0)
    Vector p2;    // end 2
    double ecc;   // sideways offset of the actual axis, positive to the left
};

// The line of a beam row or of a wall row: its Jt1ID, its ends (X1, Y1), (X2, Y2)
// and its Ecc. A coordinate or eccentricity that is not a finite number is an
// error naming the member and the field.
MemberLine memberLine(const BeamRow& beam);
MemberLine memberLine(const WallRow& wall);

// Crossing point of the infinite line through (x1, y1), (x2, y2) with the one
// through (x3, y3), (x4, y4). Parallel or coincident lines have none: a
// zero_division_error.
std::pair<double, double> findIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                           double x4, double y4);

// The ends of the member's offset centre line: the reference line moved by Ecc
// along its unit left normal (a member whose ends coincide is not moved).
std::pair<Vector, Vector> getCentLineOffset(const MemberLine& member);

// Signed distance along `target`'s offset centre line from its end at joint
// `jt` to where it crosses `reference`'s offset centre line: positive when the
// crossing lies beyond the end, negative when it lies towards the other end.
// `jt` is end 1 when it equals target.jt1, otherwise end 2.
double reviseEcc(const MemberLine& target, const MemberLine& reference, const Num& jt);

}  // namespace kormand::utils
