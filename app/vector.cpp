/*
 * Implements the non-inline Vector operations and the DraftVecUtils rotation and signed angle. All
 * of them work on values, except normalize, which changes its own vector, and projectToPlane,
 * which normalises the caller's normal.
 */
#include "app/vector.hpp"

#include <algorithm>

namespace kormand::app {

double Vector::getAngle(const Vector& v) const {
    const double l1 = Length(), l2 = v.Length();
    if (l1 == 0.0 || l2 == 0.0) return 0.0;
    // Rounding can push the cosine slightly past 1 or -1, and acos would then return NaN. So it is
    // clamped. For (1,0,0) and (2,0,0) it is 2/(1*2) = 1, giving 0.
    double dp = dot(v) / (l1 * l2);
    if (dp < -1.0) dp = -1.0;
    if (dp > 1.0) dp = 1.0;
    return std::acos(dp);
}

Vector& Vector::normalize() {
    const double length = Length();
    // A vector shorter than tolerance, such as the zero vector, is left as it is, so there is no
    // division by zero.
    if (length < tolerance) return *this;
    // A length of 1.000004 differs from 1 by 4e-6, which is under 1e-5, so the components stay
    // unchanged.
    if (std::fabs(length - 1.0) < tolerance) return *this;
    x /= length;
    y /= length;
    z /= length;
    return *this;
}

double Vector::distanceToPlane(const Vector& v, const Vector& n) const {
    return std::fabs((*this - v).dot(n) / n.Length());
}

Vector Vector::projectToPlane(const Vector& v, Vector& n) const {
    // d uses n's length before it is normalised, so it is a true distance. For self (0,0,5), v at
    // the origin and n (0,0,2): d = 10/2 = 5. n becomes (0,0,1) and the result is (0,0,0).
    const double d = (*this - v).dot(n) / n.Length();
    n.normalize();
    return *this - n * d;
}

namespace DraftVecUtils {

Vector rotate(const Vector& v, double angle, const Vector& axis) {
    double m[3][3];
    const double c = std::cos(angle), s = std::sin(angle);
    // The axis is compared within tolerance, so (0,0,1.001) counts as z, because its squared
    // distance of 1e-6 is under 1e-5. The fixed matrix is used for it.
    if (axis == Vector(1, 0, 0)) {
        const double r[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
        std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
    } else if (axis == Vector(0, 1, 0)) {
        const double r[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
        std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
    } else if (axis == Vector(0, 0, 1)) {
        // Rotating (1,0,0) by pi/2 about z: c = 0 and s = 1, so the result is (0,1,0),
        // counter-clockwise seen from +z.
        const double r[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
        std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
    } else {
        // General rotation about the direction of `axis` (Euler-Rodrigues).
        const double len = std::sqrt(axis.dot(axis));
        // The axis is divided by its length, so only its direction matters here.
        const double nx = axis.x / len, ny = axis.y / len, nz = axis.z / len;
        const double a = std::cos(angle / 2.0), h = std::sin(angle / 2.0);
        const double b = -nx * h, cc = -ny * h, d = -nz * h;
        const double aa = a * a, bb = b * b, c2 = cc * cc, dd = d * d;
        const double bc = b * cc, ad = a * d, ac = a * cc, ab = a * b, bd = b * d, cd = cc * d;
        const double r[3][3] = {{aa + bb - c2 - dd, 2 * (bc + ad), 2 * (bd - ac)},
                                {2 * (bc - ad), aa + c2 - bb - dd, 2 * (cd + ab)},
                                {2 * (bd + ac), 2 * (cd - ab), aa + dd - bb - c2}};
        std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
    }
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

double angle(const Vector& u, const Vector& v, const Vector& normal) {
    const double ll = u.Length() * v.Length();
    if (ll == 0.0) return 0.0;
    double dp = u.dot(v) / ll;
    if (dp < -1.0) dp = -1.0;
    else if (dp > 1.0) dp = 1.0;
    const double ang = std::acos(dp);
    // The sign comes from which side of the normal u x v lies on. For u (1,0,0) and normal z, v
    // (0,1,0) gives +pi/2 and v (0,-1,0) gives -pi/2.
    return normal.dot(u.cross(v)) >= 0.0 ? ang : -ang;
}

}  // namespace DraftVecUtils
}  // namespace kormand::app
