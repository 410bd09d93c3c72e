#include "utils/beam_trim.hpp"

#include <numbers>
#include <string>

#include "core/names.hpp"
#include "readers/joints.hpp"
#include "utils/end_trim.hpp"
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

    double inset1 = 0.0, inset2 = 0.0;
    for (const beam::BeamLink& link : links) {
        const BeamRow& b = *link.partner;
        const double w = beamWidth(b);
        const EndTrim r =
            trimEnd(line, link.end, memberLine(b), link.joint, w0, w, MemberKind::Beam, beam.BeamID, b.BeamID);
        const std::optional<JointCut> cut =
            r.turn ? std::optional<JointCut>(JointCut{0.0, cutNormal(link.end == 1, *r.turn)}) : std::nullopt;
        if (link.end == 1) {
            t.x1 = r.end.x, t.y1 = r.end.y, t.moved1 = true, t.cut1 = cut, inset1 = r.inset;
        } else {
            t.x2 = r.end.x, t.y2 = r.end.y, t.moved2 = true, t.cut2 = cut, inset2 = r.inset;
        }
    }

    t.planLength = Vector(t.x2 - t.x1, t.y2 - t.y1, 0.0).Length();
    // Each skew end is cut where the axis meets the partner's far face, inside the new end.
    if (t.cut1) t.cut1->at = inset1;
    if (t.cut2) t.cut2->at = t.planLength - inset2;
    return t;
}

double beamWidth(const BeamRow& b) { return finiteItem(b, &BeamRow::ShapeVal, splitParas(sectionText(b)), 1); }

}  // namespace kormand::utils
