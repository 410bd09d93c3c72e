// Three-component vector of doubles: the one value type of the system's geometry.
#pragma once

#include <cmath>

namespace kormand::app {

// Threshold of normalize() and of vector equality (a squared distance).
inline constexpr double tolerance = 1e-05;

struct Vector {
    double x = 0.0, y = 0.0, z = 0.0;
    // Cursor of the host's explicit next-element calls; geometry never reads it.
    int _cur_index = 0;

    Vector() = default;
    Vector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double dot(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector cross(const Vector& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Unsigned angle in radians, 0 when either vector has length 0.
    double getAngle(const Vector& v) const;
    // Rescales in place unless the length is below tolerance or within tolerance of 1.
    Vector& normalize();
    Vector& multiply(double m) { x *= m; y *= m; z *= m; return *this; }
    double distanceToPlane(const Vector& v, const Vector& n) const;
    // Foot on the plane through v with normal n; normalises n in place.
    Vector projectToPlane(const Vector& v, Vector& n) const;

    Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator*(double m) const { return {x * m, y * m, z * m}; }
    Vector operator/(double m) const { return {x / m, y / m, z / m}; }
    // Tolerance equality: squared distance below `tolerance`.
    bool operator==(const Vector& v) const { return isEqual(v.x, v.y, v.z); }
    bool isEqual(double vx, double vy, double vz) const {
        const double dx = x - vx, dy = y - vy, dz = z - vz;
        return dx * dx + dy * dy + dz * dz < tolerance;
    }
    // Exact component equality (used where the system compares points exactly).
    bool same(const Vector& v) const { return x == v.x && y == v.y && z == v.z; }
};

// Rotation about an axis through the origin, right-handed; a signed angle about a normal.
namespace DraftVecUtils {
Vector rotate(const Vector& v, double angle, const Vector& axis = Vector(0, 0, 1));
double angle(const Vector& u, const Vector& v = Vector(1, 0, 0), const Vector& normal = Vector(0, 0, 1));
}  // namespace DraftVecUtils

}  // namespace kormand::app

namespace kormand::app {
// Tag type under which the host sees class DraftVecUtils (it has no instances).
struct DraftVecUtils_holder {};
}  // namespace kormand::app
