#include "utils/brace.hpp"

#include <cmath>
#include <numbers>

#include "core/names.hpp"
#include "utils/linear_member.hpp"
#include "utils/readers.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

Vector braceSectionDirection(const Vector& axis, double rotation) {
    const Vector x(1.0, 0.0, 0.0);
    Vector unitAxis = axis;
    unitAxis.normalize();
    // +X turned about an axis along X stays on the axis: no direction across it.
    if (unitAxis.cross(x).Length() < 1e-9) {
        Vector right = axis.cross(Vector(0.0, 0.0, 1.0));
        right.normalize();
        return app::DraftVecUtils::rotate(right, rotation, axis);
    }
    return app::DraftVecUtils::rotate(x, rotation, axis);
}

MemberPlan CreateBrace(const BraceRow& row, const StdFlrRow& stdFlr, const Schema& schema) {
    auto number = [&](Num BraceRow::*field) { return finite(row, field); };
    const double flrHeight = stdFlr.storeyHeight();

    // Extra heights count only between two different joints.
    double zDiff1 = 0.0, zDiff2 = 0.0;
    if (!same_value(row.Jt1ID, row.Jt2ID)) zDiff1 = number(&BraceRow::HDiff1), zDiff2 = number(&BraceRow::HDiff2);
    const double x1 = number(&BraceRow::X1) + number(&BraceRow::EccX1);
    const double y1 = number(&BraceRow::Y1) + number(&BraceRow::EccY1);
    const double x2 = number(&BraceRow::X2) + number(&BraceRow::EccX2);
    const double y2 = number(&BraceRow::Y2) + number(&BraceRow::EccY2);
    // The height 1 stands for the storey height.
    const double h1 = number(&BraceRow::H1) == 1.0 ? flrHeight : row.H1.v;
    const double h2 = number(&BraceRow::H2) == 1.0 ? flrHeight : row.H2.v;
    const double rotation = number(&BraceRow::Rotation) * std::numbers::pi / 180.0;
    const std::string& shapeValue = sectionText(row);
    const double kind = row.Kind.v;  // NaN for none: a kind without a profile

    const Vector end1(x1, y1, h1 + zDiff1), end2(x2, y2, h2 + zDiff2);
    const Vector v = end2 - end1;
    const double L = v.Length();
    const Vector vx = L == 0.0 ? Vector() : braceSectionDirection(v, rotation);

    const Member member = memberOf(row);
    const std::string name = member.name();
    const MemberSection sect = memberSection(member, kind, shapeValue, schema);
    if (sect.profiles == 0) return MemberPlan::skip(name + ", 截面类型" + row.Kind.str() + "未定义");
    if (L == 0.0) return {};
    if (auto line = sizeProblem(name, sect)) return MemberPlan::skip(*line);

    // The member frame stands at end 1 with the global axes; the solid frame
    // inside it runs along the brace with its x axis along vx.
    StraightBody body;
    body.section = sect.profile(0);
    body.L = L;
    body.solid = solidFrame(Vector(0.0, 0.0, 0.0), Vector(v).normalize(), Vector(vx).normalize());
    if (sect.tapered) body.section2 = sect.profile(1);
    MemberPlan plan;
    plan.elements.push_back({"Brace", name, end1, Vector(0.0, 0.0, 1.0), Vector(1.0, 0.0, 0.0), body});
    if (!sect.composite) return plan;

    // The second part has the brace's own frame as its member frame.
    body.section = sect.profile(1);
    body.solid.reset();
    return compositeMember(std::move(plan), {"Brace", name, end1, Vector(v).normalize(), Vector(vx).normalize(), body},
                           name);
}

}  // namespace kormand::utils
