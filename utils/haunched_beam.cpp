// Haunched beams (section kinds 21 and 23): a beam whose depth changes linearly
// from end 1 to end 2 under a level top is drawn as its side view extruded
// across the beam by its width. A haunched box (kind 23) is the solid of its
// outer outline with its hollow cut out by an opening element.
#include <optional>
#include <vector>

#include "core/names.hpp"
#include "core/pytext.hpp"
#include "sect/kinds.hpp"
#include "utils/beam.hpp"

namespace kormand::utils {

namespace {

const Vector up(0.0, 0.0, 1.0);

// The hollow of a box reaches this far past either end of the beam, so that
// it opens both ends.
constexpr double kHollowOverrun = 20.0;

struct HaunchSection {
    double b, h1, h2;  // width, depth at end 1, depth at end 2
    double t4 = 0.0;   // thickness of the top plate and of the bottom plate (kind 23)
    double t5 = 0.0;   // thickness of each side plate (kind 23)
};

HaunchSection haunchSection(const BeamCourse& beam, bool box) {
    auto item = [&](std::size_t i) { return finiteItem(beam.row, &BeamRow::ShapeVal, beam.paras, i); };
    // Width, start and end depth as the kind table reads them.
    const sect::SectionKind& row = *sect::sectionKind(beam.kind);
    HaunchSection s{item(row.width), item(row.depth), item(row.endDepth)};
    if (box) s.t4 = item(4), s.t5 = item(5);
    return s;
}

// A clip plane of the straight-beam frame (local Z along the beam, local X to
// its right, origin on the eccentric axis at the trimmed end 1) in a frame whose
// local X runs along the beam in plan and local Z across it to the left, with
// its origin `along` before end 1 and `across` to the right of the axis. The
// planes are vertical, so their height in the frame is free.
std::vector<ClipPlane> planesAcross(const BeamTrim& t, double along, double across) {
    std::vector<ClipPlane> planes;
    for (const std::optional<JointCut>& cut : {t.cut1, t.cut2}) {
        if (!cut) continue;
        const Vector& n = cut->normal;
        planes.push_back({Vector(cut->at + along, 0.0, across), Vector(n.z, 0.0, -n.x)});
    }
    return planes;
}


// The line that skips a haunched beam whose sizes give no side outline (a
// width or a depth of 0 or below: "不大于0"), or a box whose plates leave it
// no hollow between them ("不合理"); none for sound sizes.
std::optional<std::string> haunchProblem(const BeamCourse& beam, const HaunchSection& s, bool box) {
    const std::string line = memberOf(beam.row).name() + ", 截面尺寸" + beam.shapeValue;
    if (!(s.b > 0) || !(s.h1 > 0) || !(s.h2 > 0)) return line + "不大于0";
    if (box && !(s.t4 > 0 && s.t5 > 0 && s.h1 - 2 * s.t4 > 0 && s.h2 - 2 * s.t4 > 0 && s.b - 2 * s.t5 > 0))
        return line + "不合理";
    return std::nullopt;
}

}  // namespace

MemberPlan haunchedBeam(const BeamCourse& beam) {
    const bool box = beam.kind == 23;
    const HaunchSection hs = haunchSection(beam, box);
    if (auto line = haunchProblem(beam, hs, box)) return MemberPlan::skip(*line);
    const BeamTrim& t = beam.trim;

    // The haunch frame: on end 1's top at the beam's right-hand face, local X
    // along the beam in plan, local Z across it to the left, local Y down. The
    // top is level at end 1's height.
    Vector along(t.x2 - t.x1, t.y2 - t.y1, 0.0);
    const double L0 = along.Length();
    along.normalize();
    Vector left = up.cross(along);
    left.normalize();
    const Vector pos = Vector(t.x1, t.y1, beam.z1) + left * (beam.ecc - hs.b / 2);

    // The side outline, in the frame's XY plane (y downwards from the beam's top).
    OutlineProfile side{std::nullopt, {{0.0, 0.0}, {L0, 0.0}, {L0, hs.h2}, {0.0, hs.h1}}};
    if (!box)
        side.name = "21," + py_format_0f(hs.b) + "," + py_format_0f(hs.h1) + "," +
                    py_format_0f(hs.h2);
    StraightBody body;
    body.section = side;
    body.L = hs.b;
    body.clipPlanes = planesAcross(t, 0.0, hs.b / 2);
    MemberPlan plan;
    plan.elements.push_back({"Beam", memberOf(beam.row).element(), pos, left, along, body});
    if (!box) return plan;

    // The hollow: between the side plates, below the top plate and above the
    // bottom plate, from before end 1 to past end 2.
    const double run = L0 + 2 * kHollowOverrun;
    StraightBody hollow;
    hollow.section =
        OutlineProfile{std::nullopt, {{0.0, 0.0}, {run, 0.0}, {run, hs.h2 - 2 * hs.t4}, {0.0, hs.h1 - 2 * hs.t4}}};
    hollow.L = hs.b - 2 * hs.t5;
    hollow.clipPlanes = planesAcross(t, kHollowOverrun, hs.b / 2 - hs.t5);
    plan.elements.push_back({"Opening", boxHollowName(beam.row.BeamID),
                             pos + along * -kHollowOverrun + left * hs.t5 + Vector(0.0, 0.0, -hs.t4), left, along,
                             hollow});
    plan.voids.push_back({0, 1});
    return plan;
}

}  // namespace kormand::utils
