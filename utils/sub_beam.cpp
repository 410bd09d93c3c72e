#include "utils/sub_beam.hpp"

#include "core/names.hpp"
#include "readers/joints.hpp"
#include "utils/linear_member.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

MemberPlan CreateSubBeam(const SubBeamRow& row, const StdFlrRow& stdFlr, const Schema& schema) {
    const Member m{MemberKind::SubBeam, row.ID};
    auto number = [&](const Num& v, const char* field) { return numberOf(v, m, field); };
    const double flrHeight = storeyHeight(stdFlr);
    const double x1 = number(row.X1, "X1"), y1 = number(row.Y1, "Y1");
    const double x2 = number(row.X2, "X2"), y2 = number(row.Y2, "Y2");
    const double z1 = flrHeight + number(row.HDiff1, "HDiff1"), z2 = flrHeight + number(row.HDiff2, "HDiff2");
    if (!row.ShapeVal) throw py::type_error(m.name() + ": the section text (ShapeVal) is None");
    const Paras paras = splitParas(*row.ShapeVal);
    const double kind = row.Kind.v;  // NaN for none: a kind without a profile
    Vector vBeam(x2 - x1, y2 - y1, z2 - z1);

    const std::string name = m.name();
    const MemberSection sect = memberSection(name, kind, *row.ShapeVal, schema);
    // Secondary beams report an undefined section under the beams' name.
    if (sect.profiles == 0)
        return MemberPlan::skip(subBeamKindLineName(row.ID) + ", 截面类型" + row.Kind.str() + "未定义");
    // Two ends on one plan point give the beam no direction across it.
    if (Vector(x1, y1, 0.0) == Vector(x2, y2, 0.0)) return MemberPlan::skip(name + ", 两端点平面位置重合，未生成");
    if (auto line = sizeProblem(name, sect)) return MemberPlan::skip(*line);
    if (sect.tapered) vBeam = reviseDirection(vBeam, kind, paras);
    const double height = getHeightOfSect(kind, paras);

    StraightBody body;
    body.section = sect.profile(0);
    body.L = vBeam.Length();
    if (sect.tapered) body.section2 = sect.profile(1);
    // Half the depth straight below the top at end 1, not across a sloped axis.
    ElementPlan beam{"Beam", name, Vector(x1, y1, z1 - height / 2), Vector(vBeam).normalize(),
                     vBeam.cross(Vector(0.0, 0.0, 1.0)).normalize(), body};
    return straightMember(std::move(beam), sect, name);
}

}  // namespace kormand::utils
