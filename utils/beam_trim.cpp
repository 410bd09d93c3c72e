#include "utils/beam_trim.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "utils/eccentric.hpp"
#include "readers/joints.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;

struct EndTrim {
    double x, y;
    std::optional<Vector> normal;
    double theta;
};

// One end against one partner: p is the end, u the direction from the end into
// the beam, v the direction from the joint into the partner, w and w0 the
// partner's and the beam's widths, ecc the eccentric-joint correction.
EndTrim adjustOneJt(bool end1, const Vector& p, const Vector& u, const Vector& v, double w, double w0, double ecc) {
    const double theta = v.getAngle(u);
    const double s = std::sin(theta);
    // The axis runs from the (eccentricity-corrected) crossing to the partner's
    // far side face; the last term reaches the farther corner of a skew cut.
    const double offset = (w / 2 + ecc * s) / s + std::fabs((w0 / 2) / std::tan(theta));
    Vector uhat = u;
    uhat.normalize();
    const Vector end = p - uhat * offset;

    EndTrim r{end.x, end.y, std::nullopt, theta};
    if (std::fabs(theta - pi / 2) > kSquareTolerance) {
        double ang = app::DraftVecUtils::angle(u, v);
        if (ang < 0) ang += 2 * pi;
        const Vector local = end1 ? Vector(0, 0, 1) : Vector(0, 0, -1);
        Vector n = app::DraftVecUtils::rotate(local, pi / 2 - ang, Vector(0, 1, 0));
        if (ang > pi) n = -n;
        r.normal = n;
    }
    return r;
}

}  // namespace

std::vector<JointPlane> BeamTrim::planesOnAxis(double axisLength) const {
    const double scale = planLength > 0.0 ? axisLength / planLength : 1.0;
    std::vector<JointPlane> planes;
    if (cut1) planes.push_back({Vector(0, 0, cut1->at * scale), cut1->normal});
    if (cut2) planes.push_back({Vector(0, 0, cut2->at * scale), cut2->normal});
    return planes;
}

std::vector<JointPlane> BeamTrim::planesOnRowAxis(const BeamRow& beam) const {
    const Num& id = beam.BeamID;
    const double rise = numberOf(beam.HDiff2, "Beam_", id, "HDiff2") + numberOf(beam.ZDiff2, "Beam_", id, "ZDiff2") -
                        numberOf(beam.HDiff1, "Beam_", id, "HDiff1") - numberOf(beam.ZDiff1, "Beam_", id, "ZDiff1");
    return planesOnAxis(Vector(planLength, 0.0, rise).Length());
}

BeamTrim adjustBeam(const BeamRow& beam, std::span<const beam::BeamLink> links) {
    const MemberLine line = memberLine(beam);
    BeamTrim t;
    t.x1 = line.p1.x, t.y1 = line.p1.y, t.x2 = line.p2.x, t.y2 = line.p2.y;
    const Vector P1 = line.p1, P2 = line.p2, D = P2 - P1;
    const double w0 = beamWidth(beam);

    std::optional<double> theta1, theta2;
    for (const beam::BeamLink& link : links) {
        const BeamRow& b = *link.partner;
        const bool end1 = same_value(link.joint, beam.Jt1ID);
        if (!end1 && !same_value(link.joint, beam.Jt2ID))
            throw py::value_error("Beam_" + beam.BeamID.str() + ": joint " + link.joint.str() +
                                  " of its link to Beam_" + b.BeamID.str() + " is neither of its end joints (" +
                                  beam.Jt1ID.str() + ", " + beam.Jt2ID.str() + ")");
        const double w = beamWidth(b);
        const MemberLine partner = memberLine(b);
        const Vector E = partner.p2 - partner.p1;
        const double ecc = (line.ecc != 0.0 || partner.ecc != 0.0) ? reviseEcc(line, partner, link.joint) : 0.0;

        const Vector u = end1 ? D : -D;
        const Vector v = same_value(b.Jt1ID, link.joint) ? E : -E;
        if (std::sin(v.getAngle(u)) < 1e-9)
            throw py::value_error("Beam_" + beam.BeamID.str() + ": its joint partner Beam_" + b.BeamID.str() +
                                  " at joint " + link.joint.str() + " runs along the beam's own line");
        const EndTrim r = adjustOneJt(end1, end1 ? P1 : P2, u, v, w, w0, ecc);
        if (end1) {
            t.x1 = r.x, t.y1 = r.y, t.moved1 = true, theta1 = r.theta;
            t.cut1 = r.normal ? std::optional<JointCut>(JointCut{0.0, *r.normal}) : std::nullopt;
        } else {
            t.x2 = r.x, t.y2 = r.y, t.moved2 = true, theta2 = r.theta;
            t.cut2 = r.normal ? std::optional<JointCut>(JointCut{0.0, *r.normal}) : std::nullopt;
        }
    }

    t.planLength = Vector(t.x2 - t.x1, t.y2 - t.y1, 0.0).Length();
    // Each skew end is cut where the axis meets the partner's far face: that
    // far corner lies |w0 / (2 tan theta)| inside the new end.
    if (t.cut1) t.cut1->at = std::fabs((w0 / 2) / std::tan(*theta1));
    if (t.cut2) t.cut2->at = t.planLength - std::fabs((w0 / 2) / std::tan(*theta2));
    return t;
}

double beamWidth(const BeamRow& b) {
    const std::string member = "Beam_" + b.BeamID.str();
    if (!b.ShapeVal) throw py::type_error(member + ": the section text (ShapeVal) is None");
    try {
        return paraValue(splitParas(*b.ShapeVal), 1);
    } catch (const py::index_error& e) {
        throw py::index_error(member + ": " + e.what());
    } catch (const py::value_error& e) {
        throw py::value_error(member + ": " + e.what());
    }
}

}  // namespace kormand::utils
