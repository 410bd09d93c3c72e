/*
 * Reads a beam or wall row into a planar member line, shifts that line sideways by its
 * eccentricity, and finds where two shifted lines cross. reviseEcc chains the rest: it offsets
 * both lines with getCentLineOffset, intersects them with findIntersection, and signs the distance
 * from the target's end at the joint. The functions share no state.
 */
#include "utils/eccentric.hpp"

#include "core/names.hpp"
#include "core/pytext.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

MemberLine memberLine(const BeamRow& b) {
    auto n = [&](Num BeamRow::*field) { return finite(b, field); };
    return {b.Jt1ID, Vector(n(&BeamRow::X1), n(&BeamRow::Y1), 0.0), Vector(n(&BeamRow::X2), n(&BeamRow::Y2), 0.0),
            n(&BeamRow::Ecc)};
}

MemberLine memberLine(const WallRow& w) {
    auto n = [&](Num WallRow::*field) { return finite(w, field); };
    return {w.Jt1ID, Vector(n(&WallRow::X1), n(&WallRow::Y1), 0.0), Vector(n(&WallRow::X2), n(&WallRow::Y2), 0.0),
            n(&WallRow::Ecc)};
}

std::pair<double, double> findIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                           double x4, double y4) {
    // The 2-D cross product of the two lines' directions: zero when they are parallel or when
    // either pair of points coincides.
    const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (den == 0.0) {
        throw zero_division_error("the line through (" + py_float_repr(x1) + ", " + py_float_repr(y1) + ") and (" +
                                  py_float_repr(x2) + ", " + py_float_repr(y2) + ") and the line through (" +
                                  py_float_repr(x3) + ", " + py_float_repr(y3) + ") and (" + py_float_repr(x4) +
                                  ", " + py_float_repr(y4) + ") are parallel or not lines: no crossing point");
    }
    // a and b are each line's point-pair cross products. Example: lines (0,0)-(2,2) and
    // (0,2)-(2,0) give den -8, a 0, b -4, so the crossing is (-8/-8, -8/-8) = (1, 1).
    const double a = x1 * y2 - y1 * x2, b = x3 * y4 - y3 * x4;
    return {(a * (x3 - x4) - (x1 - x2) * b) / den, (a * (y3 - y4) - (y1 - y2) * b) / den};
}

std::pair<Vector, Vector> getCentLineOffset(const MemberLine& m) {
    Vector n = Vector(0.0, 0.0, 1.0).cross(m.p2 - m.p1);
    n.normalize();  // a zero normal stays zero: a member without length is not moved
    return {m.p1 + n * m.ecc, m.p2 + n * m.ecc};
}

double reviseEcc(const MemberLine& target, const MemberLine& reference, const Num& jt) {
    const auto [p1, p2] = getCentLineOffset(target);
    const auto [p3, p4] = getCentLineOffset(reference);
    // A joint that matches neither end is taken as end 2.
    const bool end1 = same_value(jt, target.jt1);
    const Vector p = end1 ? p1 : p2;
    const Vector d = end1 ? p2 - p1 : p1 - p2;  // from the end into the member
    const auto [x, y] = findIntersection(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
    const Vector t = Vector(x, y, 0.0) - p;
    // t runs along d (crossing inside the member) or against it (beyond the
    // end); the threshold only absorbs rounding.
    return t.getAngle(d) < 0.05 ? -t.Length() : t.Length();
}

}  // namespace kormand::utils
