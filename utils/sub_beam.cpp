#include "utils/sub_beam.hpp"

#include "core/names.hpp"
#include "utils/linear_member.hpp"
#include "utils/readers.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

MemberPlan CreateSubBeam(const SubBeamRow& row, const StdFlrRow& stdFlr, const Schema& schema) {
    const double flrHeight = stdFlr.storeyHeight();
    const double x1 = finite(row, &SubBeamRow::X1), y1 = finite(row, &SubBeamRow::Y1);
    const double x2 = finite(row, &SubBeamRow::X2), y2 = finite(row, &SubBeamRow::Y2);
    const double z1 = flrHeight + finite(row, &SubBeamRow::HDiff1);
    const double z2 = flrHeight + finite(row, &SubBeamRow::HDiff2);
    const std::string& shapeValue = sectionText(row);
    const Paras paras = splitParas(shapeValue);
    const double kind = row.Kind.v;  // NaN for none: a kind without a profile
    Vector vBeam(x2 - x1, y2 - y1, z2 - z1);

    const Member member = memberOf(row);
    const std::string name = member.name();
    const MemberSection sect = memberSection(member, kind, shapeValue, schema);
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
