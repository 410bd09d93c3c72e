#include "utils/column.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "core/names.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

namespace {

using app::DraftVecUtils::rotate;

// The fields of a column row that its geometry needs, read in this order: the
// first that is not a finite number is the one an error names.
struct ColumnNumbers {
    double eccx, eccy, x1, y1, rotation, hdiffB, hdiff, flrHeight;

    ColumnNumbers(const ColumnRow& c, const StdFlrRow& s)
        : eccx(finite(c, &ColumnRow::EccX)),
          eccy(finite(c, &ColumnRow::EccY)),
          x1(finite(c, &ColumnRow::X)),
          y1(finite(c, &ColumnRow::Y)),
          rotation(finite(c, &ColumnRow::Rotation)),
          hdiffB(finite(c, &ColumnRow::HDiffB)),
          hdiff(finite(c, &ColumnRow::HDiff)),
          flrHeight(s.storeyHeight()) {}
};

}  // namespace

MemberPlan CreateColumn(const ColumnRow& column, const StdFlrRow& stdFlr, const Schema& schema) {
    const Member member = memberOf(column);
    const std::string name = member.name();

    // A section that gives no profile or breaks its kind's rules leaves the
    // column out before its numbers are read.
    const MemberSection sect = memberSection(member, column.Kind.v, sectionText(column), schema);
    if (sect.profiles == 0) return MemberPlan::skip(name + ", 截面类型" + column.Kind.str() + "未定义");
    if (auto line = sizeProblem(name, sect)) return MemberPlan::skip(*line);

    // Geometry, in plain values.
    const ColumnNumbers n(column, stdFlr);
    const double rotation = n.rotation * (std::numbers::pi / 180.0);
    // The column's own axes, turned about the vertical.
    Vector vx = rotate(Vector(1.0, 0.0, 0.0), rotation);
    Vector vy = rotate(Vector(0.0, 1.0, 0.0), rotation);
    vx.normalize();
    vy.normalize();
    // The eccentricity, given in the turned axes.
    const Vector solidPosition = vx * n.eccx + vy * n.eccy;
    const Vector foot(n.x1, n.y1, n.hdiffB);
    // As the host computes it from the row's numbers: an integer when all three are integers.
    const Num length = add(sub(stdFlr.Height, column.HDiffB), column.HDiff);

    // A column that would end at or below its foot has no solid.
    if (!(length.v > 0.0)) return MemberPlan::skip(name + ", 柱长度" + length.str() + "不大于0");

    // The column: its frame on the shifted foot point, X along the turned x axis.
    MemberPlan plan;
    StraightBody body;
    body.section = sect.profile(0);
    body.L = length.v;
    if (sect.tapered) body.section2 = sect.profile(1);
    // A column's element is spelled "Columm_N"; of two materials, the outer part "Column_N_1".
    plan.elements.push_back({"Column", sect.composite ? columnOuterPart(column.ID) : member.element(),
                             foot + solidPosition, Vector(0.0, 0.0, 1.0), vx, body});
    if (!sect.composite) return plan;

    // The second material: its frame on the unshifted foot point with the
    // world axes; its solid frame carries the shift and the turn, so it
    // occupies the same place as the first part.
    StraightBody second;
    second.section = sect.profile(1);
    second.L = length.v;
    second.solid = solidFrame(solidPosition, Vector(0.0, 0.0, 1.0), vx);
    plan.elements.push_back(
        {"Column", columnInnerPart(column.ID), foot, Vector(0.0, 0.0, 1.0), Vector(1.0, 0.0, 0.0), second});
    plan.assembly = name;
    return plan;
}

}  // namespace kormand::utils
