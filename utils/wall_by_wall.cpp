#include "utils/wall_by_wall.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "readers/joints.hpp"
#include "utils/eccentric.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;

double number(const WallRow& w, const Num& v, const char* field) { return numberOf(v, "Wall_", w.WallID, field); }

// The direction of the wall as read, end 1 -> end 2, of unit length (zero for a wall without length).
Vector unitAxis(const WallRow& wall) {
    const WallEnds e = rowEnds(wall);
    Vector d = e.p2 - e.p1;
    const double length = d.Length();
    return length > 0.0 ? d / length : d;
}

}  // namespace

WallEnds rowEnds(const WallRow& w) {
    return {Vector(number(w, w.X1, "X1"), number(w, w.Y1, "Y1"), 0.0),
            Vector(number(w, w.X2, "X2"), number(w, w.Y2, "Y2"), 0.0)};
}

ClipPlane wallClipPlane(const WallRow& wall, const WallCut& cut, const WallEnds& ends) {
    const Vector origin = rowEnds(wall).p1;
    const double middle = ((ends.p1 + ends.p2) * 0.5 - origin).dot(unitAxis(wall));
    return {Vector(cut.at - middle, 0.0, 0.0), cut.normal};
}

WallTrim adjustWallByWall(const WallRow& wall, std::span<const vandrel::WallLink> links) {
    const MemberLine line = memberLine(wall);
    const Vector P1 = line.p1, P2 = line.p2, V0 = P2 - P1;
    const double w0 = number(wall, wall.B, "B");
    const std::string name = "Wall_" + wall.WallID.str();

    WallTrim t;
    t.ends = {P1, P2};
    double theta1 = 0.0, theta2 = 0.0;
    for (const vandrel::WallLink& link : links) {
        const WallRow& other = *link.partner;
        const bool end1 = same_value(link.joint, wall.Jt1ID);
        if (!end1 && !same_value(link.joint, wall.Jt2ID))
            throw py::value_error(name + ": joint " + link.joint.str() + " of its link to Wall_" +
                                  other.WallID.str() + " is neither of its end joints (" + wall.Jt1ID.str() + ", " +
                                  wall.Jt2ID.str() + ")");
        // A joined wall without a thickness is not built: nothing to run into.
        if (other.B.isNull()) continue;
        const double w = number(other, other.B, "B");
        const MemberLine partner = memberLine(other);
        const Vector V1 = partner.p2 - partner.p1;
        const double ecc = (line.ecc != 0.0 || partner.ecc != 0.0) ? reviseEcc(line, partner, link.joint) : 0.0;

        const Vector P = end1 ? P1 : P2;
        const Vector D0 = end1 ? V0 : -V0;                                   // from the joint into the wall
        const Vector D1 = same_value(other.Jt1ID, link.joint) ? V1 : -V1;   // from the joint into the other wall
        const double theta = D1.getAngle(D0);
        const double s = std::sin(theta);
        if (s < 1e-9)
            throw py::value_error(name + ": its joined wall Wall_" + other.WallID.str() + " at joint " +
                                  link.joint.str() + " runs along the wall's own line");

        // Along the (eccentricity-corrected) axis from the joint to the other
        // wall's far face, then on until both faces of this wall reach it.
        const double L = (w / 2 + ecc * s) / s + std::fabs((w0 / 2) / std::tan(theta));
        Vector inward = D0;
        inward.normalize();
        const Vector end = P - inward * L;

        std::optional<WallCut> cut;
        if (std::fabs(theta - pi / 2) > kSquareTolerance) {
            double a = app::DraftVecUtils::angle(D0, D1);
            if (a < 0) a += 2 * pi;
            // Perpendicular to the other wall, pointing from the joint into this wall.
            Vector n = app::DraftVecUtils::rotate(Vector(end1 ? 1.0 : -1.0, 0.0, 0.0), a - pi / 2);
            if (a > pi) n = -n;
            cut = WallCut{0.0, n};
        }
        if (end1) {
            t.ends.p1 = end, t.ends.moved1 = true, t.cut1 = cut, theta1 = theta;
        } else {
            t.ends.p2 = end, t.ends.moved2 = true, t.cut2 = cut, theta2 = theta;
        }
    }

    // Each cut crosses the axis on the other wall's far face, which lies
    // |w0 / (2 tan theta)| inside the lengthened end.
    const Vector d = unitAxis(wall);
    if (t.cut1) t.cut1->at = (t.ends.p1 - P1).dot(d) + std::fabs((w0 / 2) / std::tan(theta1));
    if (t.cut2) t.cut2->at = (t.ends.p2 - P1).dot(d) - std::fabs((w0 / 2) / std::tan(theta2));
    return t;
}

}  // namespace kormand::utils
