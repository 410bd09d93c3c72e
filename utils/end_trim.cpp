#include "utils/end_trim.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include <pybind11/pybind11.h>

namespace kormand::utils {

EndTrim trimEnd(const MemberLine& member, int end, const MemberLine& partner, const Num& joint, double width,
                double partnerWidth, MemberKind kind, const Num& id, const Num& partnerId) {
    constexpr double pi = std::numbers::pi;
    const bool end1 = end == 1;
    const Vector P = end1 ? member.p1 : member.p2;
    const Vector D = member.p2 - member.p1;
    const Vector E = partner.p2 - partner.p1;
    const Vector u = end1 ? D : -D;                          // from the joint into the member
    const Vector v = same_value(partner.jt1, joint) ? E : -E;  // from the joint into the partner

    const double theta = v.getAngle(u);
    const double s = std::sin(theta);
    if (s < 1e-9)
        throw pybind11::value_error(Member{kind, id}.name() + ": " + Member{kind, partnerId}.name() +
                                    ", joined at its joint " + joint.str() + ", runs in line with it");
    const double ecc = (member.ecc != 0.0 || partner.ecc != 0.0) ? reviseEcc(member, partner, joint) : 0.0;

    // Along the (eccentricity-corrected) axis from the crossing to the
    // partner's far face, then on until both faces of the member reach it.
    const double inset = std::fabs((width / 2) / std::tan(theta));
    const double offset = (partnerWidth / 2 + ecc * s) / s + inset;
    Vector inward = u;
    inward.normalize();
    EndTrim r{P - inward * offset, inset, std::nullopt};

    if (std::fabs(theta - pi / 2) > kSquareTolerance) {
        double turn = app::DraftVecUtils::angle(u, v);
        if (turn < 0) turn += 2 * pi;
        r.turn = turn;
    }
    return r;
}

}  // namespace kormand::utils
