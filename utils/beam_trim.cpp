#include "utils/beam_trim.hpp"

#include <numbers>
#include <string>

#include "core/names.hpp"
#include "utils/end_trim.hpp"
#include "utils/readers.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;

// The clip plane's normal of a skew end in the straight-beam member frame
// (local Z along the beam, local X to its right): local Z at end 1 (-Z at end
// 2) turned about local Y by pi/2 - turn, pointing into the part of the beam
// that remains.
Vector cutNormal(bool end1, double turn) {
    const Vector local = end1 ? Vector(0, 0, 1) : Vector(0, 0, -1);
    Vector n = app::DraftVecUtils::rotate(local, pi / 2 - turn, Vector(0, 1, 0));
    if (turn > pi) n = -n;
    return n;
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
    const double rise = finite(beam, &BeamRow::HDiff2) + finite(beam, &BeamRow::ZDiff2) -
                        finite(beam, &BeamRow::HDiff1) - finite(beam, &BeamRow::ZDiff1);
    return planesOnAxis(Vector(planLength, 0.0, rise).Length());
}

BeamTrim adjustBeam(const BeamRow& beam, std::span<const beam::BeamLink> links) {
    const MemberLine line = memberLine(beam);
    BeamTrim t;
    t.x1 = line.p1.x, t.y1 = line.p1.y, t.x2 = line.p2.x, t.y2 = line.p2.y;
    const double w0 = beamWidth(beam);

    const auto joined = [](const beam::BeamLink& link) -> std::optional<JoinedMember> {
        const BeamRow& b = *link.partner;
        const double w = beamWidth(b);
        return JoinedMember{w, memberLine(b), b.BeamID};
    };
    const auto [e1, e2] = trimEnds(line, w0, links, joined, MemberKind::Beam, beam.BeamID);
    if (e1.moved) t.x1 = e1.end.x, t.y1 = e1.end.y, t.moved1 = true;
    if (e2.moved) t.x2 = e2.end.x, t.y2 = e2.end.y, t.moved2 = true;

    t.planLength = Vector(t.x2 - t.x1, t.y2 - t.y1, 0.0).Length();
    // Each skew end is cut where the axis meets the partner's far face, inside the new end.
    if (e1.turn) t.cut1 = JointCut{e1.inset, cutNormal(true, *e1.turn)};
    if (e2.turn) t.cut2 = JointCut{t.planLength - e2.inset, cutNormal(false, *e2.turn)};
    return t;
}

double beamWidth(const BeamRow& b) { return finiteItem(b, &BeamRow::ShapeVal, splitParas(sectionText(b)), 1); }

}  // namespace kormand::utils
