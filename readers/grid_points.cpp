// Auxiliary point functions of module Grid.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "readers/grid.hpp"

namespace kormand::readers::grid {

// Only the plan distance counts, and the bound is strict. For example, (0,0) and (6e-7,8e-7) are
// exactly 1e-06 apart, so they are not identical.
bool IsIdenticalPoint(const PlanPoint& p1, const PlanPoint& p2) {
    const double dx = p1.x - p2.x, dy = p1.y - p2.y;
    return std::sqrt(dx * dx + dy * dy) < 1e-06;
}

PlanPoint centerXY(const std::vector<PlanPoint>& points) {
    // An empty list raises a ValueError here instead of dividing by zero.
    if (points.empty()) throw py::value_error("centerXY needs at least one point");
    PlanPoint sum{0.0, 0.0, 0.0};
    for (const PlanPoint& p : points) sum.x += p.x, sum.y += p.y, sum.z += p.z;
    const double n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

std::vector<std::size_t> sortPoints(const std::vector<PlanPoint>& points) {
    const PlanPoint c = centerXY(points);
    std::vector<double> angle(points.size());
    // atan2 returns values in (-pi, pi]. A point straight to -x of the centroid gets pi and comes
    // first, and descending angles run clockwise.
    for (std::size_t i = 0; i < points.size(); ++i) angle[i] = std::atan2(points[i].y - c.y, points[i].x - c.x);
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps points at equal angles in their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return angle[a] > angle[b]; });
    return order;
}

}  // namespace kormand::readers::grid
