// Planar geometry over edges, vertices and faces that the host hands in: where
// a line meets the plane of a face, the corner and sides of a set of edges, and
// the distance of two vertices. The host's objects are read into these plain
// values at the module boundary; nothing here keeps state or creates entities.
#pragma once

#include <optional>
#include <vector>

#include "app/vector.hpp"

namespace kormand::utils {

using app::Vector;

// The plane of a face: a normal (any length) and a point of the plane.
struct FacePlane {
    Vector normal, point;
};

// Where the infinite line through a and b meets the plane, written
// n.P + d = 0 with d = -(n . point).
struct LinePlaneMeet {
    enum Kind {
        Point,     // `point` is the meeting point (beyond a or b as it may be)
        InPlane,   // the line lies in the plane (every line, for a zero normal)
        Parallel,  // parallel to the plane and off it: no point
    } kind;
    Vector point;
};
// Parallel and in-plane are told by exact comparisons with 0.0.
LinePlaneMeet intersecLinePlane(const Vector& a, const Vector& b, const FacePlane& plane);

// The 3-D distance of two vertices.
double distance(const Vector& v1, const Vector& v2);

// An edge: its start and its end.
struct FaceEdge {
    Vector start, end;
};

// A corner of a set of edges and its two sides.
struct CornerAndSides {
    Vector basePoint, vx, vy;
};

// Where the lowest edge running along X (start with the smallest Y, within 0.2
// rad of X either way in plan) meets the leftmost of the other edges (start
// with the smallest X): the first of the four end pairs (x start, y start),
// (x start, y end), (x end, y start), (x end, y end) closer than 10 gives the
// corner (always the x edge's end) and the sides from it along both edges, not
// normalised. A ValueError when no edge runs along X, when every edge does, or
// when no end pair is closer than 10.
CornerAndSides getPositionAndDirection(const std::vector<FaceEdge>& edges);

}  // namespace kormand::utils
