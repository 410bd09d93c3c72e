#include "utils/wall.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "core/pytext.hpp"
#include "utils/arc.hpp"
#include "utils/readers.hpp"
#include "utils/wall_by_beam.hpp"
#include "utils/wall_by_wall.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;
const Vector up(0.0, 0.0, 1.0);

// A field of the wall that its geometry needs, as the row holds it (an
// integer stays an integer), when it is a finite number; the error naming the
// wall, the field and the value otherwise.
const Num& checked(const WallRow& w, Num WallRow::*field) {
    finite(w, field);
    return w.*field;
}

// "1,{},{}" filled with two sizes: the profile of a rectangle section, shared
// through the profile cache by every wall of the same text.
SectionProfile rectangle(const std::string& x, const std::string& y) { return {1.0, "1," + x + "," + y, 0}; }

MemberPlan arcWall(const WallRow& w, const std::string& name, double base, double height, const Num& heightNum) {
    const Vector p0(w.X0.v, w.Y0.v, base), p1(w.X1.v, w.Y1.v, base), p2(w.X2.v, w.Y2.v, base);
    const double ecc = w.Ecc.v;
    const Vector r1 = p1 - p0, r2 = p2 - p0;
    const double R = r1.Length();
    if (R == 0.0 || r2.Length() == 0.0) return MemberPlan::skip(name + ", 圆弧端点与圆心重合，未生成");

    const Vector u = r1 / R;  // outward at end 1
    // The tangent at end 1, turned to point along the arc towards end 2: the
    // sweep follows the shorter arc, counter-clockwise or clockwise.
    const Vector direction = alongShorterArc(Vector(-u.y, u.x, 0.0), r2);

    ElementPlan e;
    e.structureType = "Wall";
    e.name = name;
    e.position = p1 + u * ecc + Vector(0.0, 0.0, height / 2);
    e.direction = direction;
    e.refDirection = p0 - p1;  // towards the centre
    // Member Y = Z x X is +Z on a counter-clockwise arc, -Z on a clockwise one;
    // either way the right-handed turn about the axis through the centre
    // carries the section from end 1 to end 2.
    e.body = ArcBody{rectangle(w.B.str(), heightNum.str()), Vector(R + ecc, 0.0, 0.0), Vector(0.0, 1.0, 0.0),
                     r1.getAngle(r2) * 180.0 / pi};
    MemberPlan plan;
    plan.elements.push_back(std::move(e));
    return plan;
}

MemberPlan straightWall(const WallRow& w, const std::string& name, double base, double height1, double height2,
                        std::span<const vandrel::WallLink> connectWalls,
                        std::span<const vandrel::WallBeamsLink> connectBeams) {
    const WallEnds asRead = rowEnds(w);
    WallEnds ends = asRead;
    std::optional<WallCut> cut1, cut2;
    if (!connectWalls.empty()) {
        const WallTrim t = adjustWallByWall(w, connectWalls);
        ends = t.ends, cut1 = t.cut1, cut2 = t.cut2;
    }
    if (!connectBeams.empty()) ends = adjustWallByBeam(w, ends, asRead, connectBeams);
    if (ends.p1 == ends.p2) return MemberPlan::skip(name + ", 两端点平面位置重合，未生成");

    const Vector d = ends.p2 - ends.p1;
    const double L = d.Length();
    const Vector left = up.cross(d) / L;

    StraightBody body;
    body.section = rectangle(py_float_repr(L), w.B.str());
    body.L = std::max(height1, height2);
    // The wall-joint planes keep their place in plan whichever end the beams moved.
    if (cut1) body.clipPlanes.push_back(wallClipPlane(w, *cut1, ends));
    if (cut2) body.clipPlanes.push_back(wallClipPlane(w, *cut2, ends));
    // A sloped top runs from height1 over end 1 to height2 over end 2; its
    // normal points down into the wall, which remains below it.
    if (height1 != height2)
        body.clipPlanes.push_back({Vector(0.0, 0.0, height1 / 2 + height2 / 2), Vector(height2 - height1, 0.0, -L)});

    ElementPlan e;
    e.structureType = "Wall";
    e.name = name;
    e.position = Vector(ends.p1.x, ends.p1.y, base) + left * w.Ecc.v + d * 0.5;
    e.direction = up;
    e.refDirection = d / L;
    e.body = std::move(body);
    MemberPlan plan;
    plan.elements.push_back(std::move(e));
    return plan;
}

}  // namespace

MemberPlan CreateWall(const WallRow& w, const StdFlrRow& stdFlr, std::span<const vandrel::WallLink> connectWalls,
                      std::span<const vandrel::WallBeamsLink> connectBeams, const Schema&) {
    vandrel::requireEnds(w);
    const std::string name = memberOf(w).name();

    // A wall whose section or arc centre is a dangling reference cannot stand.
    if (w.B.isNull()) return MemberPlan::skip(name + ", 墙截面未定义，未生成");
    const bool isArc = arcMarker(w) < 0;
    if (isArc && (w.X0.isNull() || w.Y0.isNull())) return MemberPlan::skip(name + ", 圆弧圆心未定义，未生成");

    for (Num WallRow::*field : {&WallRow::X1, &WallRow::Y1, &WallRow::X2, &WallRow::Y2, &WallRow::B, &WallRow::Ecc})
        finite(w, field);
    if (isArc) finite(w, &WallRow::X0), finite(w, &WallRow::Y0);
    if (!(w.B.v > 0.0)) return MemberPlan::skip(name + ", 墙厚" + w.B.str() + "不大于0，未生成");

    // The wall's height above its base at each end; its top at end i lies at
    // the storey height + HDiff_i + ZDiff_i, whatever its base. The storey
    // height is read first, as every builder reads it.
    stdFlr.storeyHeight();
    const Num& base = checked(w, &WallRow::HDiffB);
    const Num &z1 = checked(w, &WallRow::ZDiff1), &d1 = checked(w, &WallRow::HDiff1);
    const Num &z2 = checked(w, &WallRow::ZDiff2), &d2 = checked(w, &WallRow::HDiff2);
    const Num h1 = sub(add(add(z1, d1), stdFlr.Height), base);
    const Num h2 = sub(add(add(z2, d2), stdFlr.Height), base);
    const Num height = h2.v > h1.v ? h2 : h1;
    if (!(height.v > 0.0)) return MemberPlan::skip(name + ", 墙高" + height.str() + "不大于0，未生成");

    if (Vector(w.X1.v, w.Y1.v, 0.0) == Vector(w.X2.v, w.Y2.v, 0.0))
        return MemberPlan::skip(name + ", 两端点平面位置重合，未生成");

    if (isArc) return arcWall(w, name, base.v, height.v, height);
    return straightWall(w, name, base.v, h1.v, h2.v, connectWalls, connectBeams);
}

}  // namespace kormand::utils
