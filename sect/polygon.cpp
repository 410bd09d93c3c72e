// A plane polygon (a slab face, possibly sloped) as a 2-D outline in a frame of
// its plane: origin the first vertex, x along the first edge, y the normal
// crossed with x. The slab builder places the profile with the same frame.
#include <cmath>

#include "sect/entities.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

// Coordinates of every vertex in the plane's frame. A vertex on the far side of
// the x axis from vy gets a negative y.
std::vector<std::pair<double, double>> polygonCoordinates(const Vector& v0, const std::vector<Vector>& points) {
    const Vector p0 = points[0];
    const Vector p1 = points[1];
    const Vector vx = p1 - p0;
    const Vector vy = v0.cross(vx);
    std::vector<std::pair<double, double>> out;
    out.reserve(points.size());
    for (const Vector& p : points) {
        const Vector v = p - p0;
        if (v.Length() == 0.0) {
            out.emplace_back(0.0, 0.0);
            continue;
        }
        const double ax = v.getAngle(vx);
        const double ay = v.getAngle(vy);
        const double x = v.Length() * std::cos(ax);
        const double y = ay <= M_PI / 2 ? v.Length() * std::sin(ax) : (-v.Length()) * std::sin(ax);
        out.emplace_back(x, y);
    }
    return out;
}

py::object Polygon_Section(const IfcFile& f, const Vector& v0, const std::vector<Vector>& points) {
    if (points.size() < 2)
        throw py::index_error("Polygon_Section needs at least two points, got " + std::to_string(points.size()));
    const auto corners = polygonCoordinates(v0, points);
    py::object outline = f.create("IfcPolyline", f.points2(corners));
    return f.create("IfcArbitraryClosedProfileDef", kArea, py::none(), outline);
}

}  // namespace kormand::sect
