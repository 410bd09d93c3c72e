#include "utils/beam.hpp"

#include "core/names.hpp"
#include "utils/linear_member.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace {

const Vector up(0.0, 0.0, 1.0);

}  // namespace

MemberPlan CreateBeam(const BeamRow& row, const StdFlrRow& stdFlr, std::span<const beam::BeamLink> connectBeams,
                      const Schema& schema) {
    // End top heights first: a row whose heights are not numbers fails even when it would be skipped.
    const double flrHeight = stdFlr.storeyHeight();
    const double z1 = flrHeight + finite(row, &BeamRow::HDiff1) + finite(row, &BeamRow::ZDiff1);
    const double z2 = flrHeight + finite(row, &BeamRow::HDiff2) + finite(row, &BeamRow::ZDiff2);

    // Rigid links (material 10, or section items 1 and 2 both "100") are not
    // built; every beam's section text has those items.
    if (beam::isRigid(row)) return {};

    // Trimming at the joints: the ends move, the heights stay.
    BeamTrim trim;
    if (beam::isHorizontal(row) && !connectBeams.empty()) {
        trim = adjustBeam(row, connectBeams);
    } else {
        trim.x1 = finite(row, &BeamRow::X1), trim.y1 = finite(row, &BeamRow::Y1);
        trim.x2 = finite(row, &BeamRow::X2), trim.y2 = finite(row, &BeamRow::Y2);
        trim.planLength = Vector(trim.x2 - trim.x1, trim.y2 - trim.y1, 0.0).Length();
    }

    // Two ends on one plan point give the beam no direction across it.
    if (Vector(trim.x1, trim.y1, 0.0) == Vector(trim.x2, trim.y2, 0.0))
        return MemberPlan::skip(memberOf(row).name() + ", 两端点平面位置重合，未生成");

    const BeamCourse course{row,
                            row.Kind.v,  // NaN for none: a kind without a profile
                            *row.ShapeVal,
                            splitParas(*row.ShapeVal),
                            finite(row, &BeamRow::Ecc),
                            z1,
                            z2,
                            trim,
                            schema};

    // Arc beams, whatever their kind, and the haunched kinds 21 and 23 take roads of their own.
    if (arcMarker(row) < 0) return arcBeam(course);
    if (course.kind == 21 || course.kind == 23) return haunchedBeam(course);
    return straightBeam(course);
}

MemberPlan straightBeam(const BeamCourse& b) {
    const BeamTrim& t = b.trim;
    Vector vBeam(t.x2 - t.x1, t.y2 - t.y1, b.z2 - b.z1);

    const Member member = memberOf(b.row);
    const std::string name = member.name();
    const MemberSection sect = memberSection(member, b.kind, b.shapeValue, b.schema);
    if (sect.profiles == 0) return MemberPlan::skip(name + ", 截面类型" + b.row.Kind.str() + "未定义");
    if (auto line = sizeProblem(name, sect)) return MemberPlan::skip(*line);
    // A tapered beam's axis runs from the start section's centre to the end
    // section's, so that its top stays on the line through both top points.
    if (sect.tapered) vBeam = reviseDirection(vBeam, b.kind, b.paras);
    const double h = getHeightOfSect(b.kind, b.paras);

    Vector left = up.cross(vBeam);
    left.normalize();
    StraightBody body;
    body.section = sect.profile(0);
    body.L = vBeam.Length();
    for (const JointPlane& p : t.planesOnAxis(body.L)) body.clipPlanes.push_back({p.point, p.normal});
    if (sect.tapered) body.section2 = sect.profile(1);
    ElementPlan beam{"Beam", name, Vector(t.x1, t.y1, b.z1 - h / 2) + left * b.ecc, Vector(vBeam).normalize(),
                     vBeam.cross(up).normalize(), body};
    if (b.z1 != b.z2) {
        const BeamRow& r = b.row;
        beam.description =
            "(" + r.ZDiff1.str() + "," + r.HDiff1.str() + "), (" + r.ZDiff2.str() + "," + r.HDiff2.str() + ")";
    }
    return straightMember(std::move(beam), sect, name);
}

}  // namespace kormand::utils
