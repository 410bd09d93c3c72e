// Arc beams: a beam whose grid line is an arc is its section revolved about the
// vertical axis through the arc's centre.
#include <cmath>
#include <numbers>

#include "core/names.hpp"
#include "utils/arc.hpp"
#include "utils/beam.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;
const Vector up(0.0, 0.0, 1.0);

// The member frame of an arc beam and the axis it revolves about, in that frame.
struct ArcFrame {
    Vector position;      // the section centre at end 1
    Vector direction;     // the arc's tangent at end 1, towards end 2
    Vector refDirection;  // horizontal, to the right of the beam
    double axisX;         // the arc's centre lies at (axisX, 0, 0)
    double axisSense;     // the axis runs along (0, axisSense, 0)
    double angle;         // degrees, 0 to 180: the shorter arc from end 1 to end 2
};

// The frame is the straight beam's frame laid along the tangent at end 1:
// local X to the right, local Y down, so the section stands the same way up
// as on a straight beam, whichever way the arc turns. The axis of revolution
// runs up through the centre for an arc turning counter-clockwise seen from
// above and down for one turning clockwise, so that the right-handed turn
// carries the section from end 1 towards end 2.
ArcFrame arcFrame(const Vector& centre, const Vector& end1, const Vector& end2, double topZ, double depth,
                  double ecc) {
    const Vector r = end1 - centre, s = end2 - centre;
    ArcFrame a;
    a.angle = r.getAngle(s) * 180.0 / pi;
    Vector radial = r;
    radial.normalize();
    // r turned a quarter to the left is the tangent of a counter-clockwise arc.
    const Vector ccwTangent = app::DraftVecUtils::rotate(radial, pi / 2);
    const bool counterClockwise = shorterArcTurnsLeft(ccwTangent, s);
    a.direction = alongShorterArc(ccwTangent, s);
    a.refDirection = a.direction.cross(up);
    a.position = Vector(end1.x, end1.y, topZ - depth / 2) + radial * ecc;
    // The centre lies to the left of a counter-clockwise arc, to the right of a clockwise one.
    const double sectionRadius = r.Length() + ecc;
    a.axisX = counterClockwise ? -sectionRadius : sectionRadius;
    a.axisSense = counterClockwise ? -1.0 : 1.0;
    return a;
}

}  // namespace

MemberPlan arcBeam(const BeamCourse& b) {
    const BeamRow& row = b.row;
    const Vector centre = arcCentre(row);
    const Vector end1(b.trim.x1, b.trim.y1, 0.0), end2(b.trim.x2, b.trim.y2, 0.0);

    const Member member = memberOf(row);
    const std::string name = member.name();
    // An end on the centre gives the arc no radius to turn about.
    if (end1 == centre || end2 == centre) return MemberPlan::skip(name + ", 圆弧端点与圆心重合，未生成");
    const MemberSection sect = memberSection(member, b.kind, b.shapeValue, b.schema);
    if (sect.profiles == 0) return MemberPlan::skip(name + ", 截面类型" + row.Kind.str() + "未定义");
    if (auto line = sizeProblem(name, sect)) return MemberPlan::skip(*line);
    // Only the first profile is revolved: an arc beam is never tapered, and of
    // a two-material section only the first material is built.
    const ArcFrame a = arcFrame(centre, end1, end2, b.z1, getHeightOfSect(b.kind, b.paras), b.ecc);

    MemberPlan plan;
    plan.elements.push_back({"Beam", name, a.position, a.direction, a.refDirection,
                             ArcBody{sect.profile(0), Vector(a.axisX, 0.0, 0.0), Vector(0.0, a.axisSense, 0.0),
                                     a.angle}});
    return plan;
}

}  // namespace kormand::utils
