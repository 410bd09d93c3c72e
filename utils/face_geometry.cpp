/*
 * Answers three geometric questions from plain vectors: where a line meets a plane, how far apart
 * two points are, and where two edges of a set form a corner. The corner search classifies the
 * edges by their plan direction and sorts each group. It then tests the end pairs of the two
 * chosen edges.
 */
#include "utils/face_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <pybind11/pybind11.h>

namespace kormand::utils {

namespace {
constexpr double angleScope = 0.2;  // radians: how far off X an edge may run and still run along X
constexpr double distScope = 10.0;  // how close two edge ends must be to form the corner
}  // namespace

// Putting A + k·u into n·P + d = 0 gives k = −residual/D. For example, normal (0,0,1) through
// (0,0,5) with A=(0,0,0) and B=(0,0,2) gives d=−5, D=2, residual=−5 and k=2.5, so the point is
// (0,0,5).
LinePlaneMeet intersecLinePlane(const Vector& A, const Vector& B, const FacePlane& plane) {
    const double a = plane.normal.x, b = plane.normal.y, c = plane.normal.z;
    const Vector& C = plane.point;
    const double d = -(a * C.x + b * C.y + c * C.z);
    const Vector u(B.x - A.x, B.y - A.y, B.z - A.z);
    const double D = u.dot(plane.normal);
    const double residual = a * A.x + b * A.y + c * A.z + d;
    if (D == 0.0) return {residual == 0.0 ? LinePlaneMeet::InPlane : LinePlaneMeet::Parallel, Vector()};
    const double k = -residual / D;
    return {LinePlaneMeet::Point, Vector(A.x + k * u.x, A.y + k * u.y, A.z + k * u.z)};
}

double distance(const Vector& v1, const Vector& v2) {
    const double dx = v2.x - v1.x, dy = v2.y - v1.y, dz = v2.z - v1.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

CornerAndSides getPositionAndDirection(const std::vector<FaceEdge>& edges) {
    constexpr double pi = std::numbers::pi;
    std::vector<const FaceEdge*> xEdges, yEdges;
    for (const FaceEdge& e : edges) {
        // Edges are classified in plan only; an edge whose Z changes but whose XY direction stays
        // within angleScope of either X direction still counts as along X.
        const Vector plan(e.end.x - e.start.x, e.end.y - e.start.y, 0.0);
        const double xAngle = plan.getAngle(Vector(1.0, 0.0, 0.0));
        (xAngle < angleScope || std::fabs(xAngle - pi) < angleScope ? xEdges : yEdges).push_back(&e);
    }
    if (xEdges.empty()) throw pybind11::value_error("no edge runs along X");
    if (yEdges.empty()) throw pybind11::value_error("every edge runs along X: no edge to meet");
    // A stable sort keeps the input order among equal keys, so the earlier edge wins a tie.
    std::stable_sort(xEdges.begin(), xEdges.end(),
                     [](const FaceEdge* l, const FaceEdge* r) { return l->start.y < r->start.y; });
    std::stable_sort(yEdges.begin(), yEdges.end(),
                     [](const FaceEdge* l, const FaceEdge* r) { return l->start.x < r->start.x; });
    const FaceEdge& x = *xEdges.front();
    const FaceEdge& y = *yEdges.front();

    // The four end pairs in order; the first closer than distScope decides.
    struct Pair {
        const Vector &corner, &xFar, &yNear, &yFar;
    };
    const Pair pairs[] = {{x.start, x.end, y.start, y.end},
                          {x.start, x.end, y.end, y.start},
                          {x.end, x.start, y.start, y.end},
                          {x.end, x.start, y.end, y.start}};
    // Example: an x edge from (0,0) to (100,0) and a y edge from (100,5) to (100,200). The third
    // pair is the first to meet, at distance 5. It gives the corner (100,0), vx=(−100,0,0) and
    // vy=(0,195,0).
    for (const Pair& p : pairs)
        if (distance(p.corner, p.yNear) < distScope)
            return {Vector(p.corner.x, p.corner.y, p.corner.z), p.xFar - p.corner, p.yFar - p.yNear};
    throw pybind11::value_error("the lowest edge along X and the leftmost other edge have no ends closer than 10: "
                                "no corner");
}

}  // namespace kormand::utils
