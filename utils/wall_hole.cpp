#include "utils/wall_hole.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "readers/joints.hpp"

namespace kormand::utils {

namespace {

using app::DraftVecUtils::rotate;

// Clearance of an opening's box beyond each face of the wall.
constexpr double clearance = 20.0;

bool present(const Num& n) { return !n.isNull() && std::isfinite(n.v); }

// One opening row as numbers, or the printed line of why it is skipped.
struct Hole {
    double code, hDiff, w, h;
    std::string sizeText;  // "1,{w},{h}", each number as the row holds it
};

std::optional<Hole> readHole(const WallHoleRow& row, const std::string& wallName, std::size_t number,
                             std::vector<std::string>& printed) {
    auto which = [&] { return wallName + ", 洞口" + std::to_string(number); };
    if (!present(row.B) || !present(row.H)) {
        printed.push_back(which() + "尺寸未定义");
        return std::nullopt;
    }
    if (!(row.B.v > 0.0) || !(row.H.v > 0.0)) {
        printed.push_back(which() + "尺寸" + row.B.str() + "*" + row.H.str() + "不大于0");
        return std::nullopt;
    }
    if (!present(row.Ecc)) {
        printed.push_back(which() + "位置未定义");
        return std::nullopt;
    }
    if (!present(row.HDiff)) {
        printed.push_back(which() + "底标高未定义");
        return std::nullopt;
    }
    return Hole{row.Ecc.v, row.HDiff.v, row.B.v, row.H.v, "1," + row.B.str() + "," + row.H.str()};
}

// Distance along the wall from end 1 to the opening's end-1 edge, for a wall
// of length L between its joints.
double nearEdge(const Hole& hole, double L) {
    if (hole.code == 1.0) return 0.0;
    if (hole.code == 0.0) return (L - hole.w) / 2.0;
    if (hole.code == -1.0) return L - hole.w;
    if (hole.code > 0.0) return hole.code;
    return L - hole.w + hole.code;
}

ElementPlan openingElement(const Hole& hole, const Vector& pos, const Vector& across, const Vector& along,
                           double depth) {
    StraightBody body;
    body.section = SectionProfile{1.0, hole.sizeText, 0};
    body.L = depth;
    return ElementPlan{"Opening", kWallOpeningElement, pos, across, along, std::move(body)};
}

// A straight wall: the line between its joints.
struct StraightWall {
    Vector p1, V, n, m;  // end 1, end 1 -> end 2, unit direction, unit left normal
    double ecc, b;

    ElementPlan opening(const Hole& hole) const {
        const Vector p0(p1.x, p1.y, hole.hDiff);
        // The bottom point of the opening's end-1 edge, on the line between the joints.
        Vector edge;
        if (hole.code == 1.0)
            edge = p0;
        else if (hole.code == 0.0)
            edge = p0 + V / 2.0 - n * (hole.w / 2.0);
        else if (hole.code == -1.0)
            edge = p0 + V - n * hole.w;
        else if (hole.code > 0.0)
            edge = p0 + n * hole.code;
        else
            edge = p0 + V - n * (hole.w - hole.code);
        // The middle of the box's face 20 mm outside the wall's right face.
        const Vector pos = edge + n * (hole.w / 2.0) + Vector(0.0, 0.0, hole.h / 2.0) + m * (ecc - b / 2.0 - clearance);
        return openingElement(hole, pos, m, n, b + 2.0 * clearance);
    }
};

// An arc wall: the shorter arc about `centre` from end 1 to end 2.
struct ArcWall {
    Vector centre, u1;  // centre, unit radius toward end 1
    double R, angle;    // radius of the joints, swept angle (radians)
    double sense;       // +1 counter-clockwise from end 1 to end 2, -1 clockwise
    double ecc, b;

    double length() const { return R * angle; }

    ElementPlan opening(const Hole& hole) const {
        // The radius through the middle of the opening, and the tangent there in
        // the wall's direction.
        const double middle = (nearEdge(hole, length()) + hole.w / 2.0) / R;
        const Vector radial = rotate(u1, sense * middle);
        const Vector tangent = rotate(radial, sense * std::numbers::pi / 2.0);
        // A flat box of width w touches the inner face at its middle but leaves
        // the face's sagitta uncut at its edges: it starts that much further in.
        const double inner = R + ecc - b / 2.0;
        const double halfWidth = hole.w / 2.0;
        double sagitta = 0.0;
        if (inner > 0.0) sagitta = inner - std::sqrt(std::max(0.0, inner * inner - halfWidth * halfWidth));
        const Vector pos = centre + radial * (inner - sagitta - clearance) +
                           Vector(0.0, 0.0, hole.hDiff + hole.h / 2.0);
        return openingElement(hole, pos, radial, tangent, b + 2.0 * clearance + sagitta);
    }
};

}  // namespace

MemberPlan CreateHolesInWall(const WallRow& wall, std::span<const WallHoleRow* const> holes) {
    MemberPlan plan;
    if (holes.empty()) return plan;
    const std::string name = Member{MemberKind::Wall, wall.WallID}.name();
    auto finite = [&](const Num& n, const char* field) { return kormand::finite(n, name, field); };
    const double x1 = finite(wall.X1, "X1"), y1 = finite(wall.Y1, "Y1");
    const double x2 = finite(wall.X2, "X2"), y2 = finite(wall.Y2, "Y2");
    const double b = finite(wall.B, "B"), ecc = finite(wall.Ecc, "Ecc");
    const Vector p1(x1, y1, 0.0), p2(x2, y2, 0.0);

    std::optional<StraightWall> straight;
    std::optional<ArcWall> arc;
    if (arcMarker(wall) < 0.0) {
        const Vector centre(finite(wall.X0, "X0"), finite(wall.Y0, "Y0"), 0.0);
        const Vector r1 = p1 - centre, r2 = p2 - centre;
        const double R = r1.Length();
        if (R == 0.0 || r2.Length() == 0.0) return MemberPlan::skip(name + ", 弧墙端点与圆心重合，洞口未生成");
        const Vector u1 = r1 / R;
        // The wall runs counter-clockwise unless its end 2 lies behind the
        // counter-clockwise tangent at end 1 (the sweep of the wall itself).
        const double sense = Vector(-u1.y, u1.x, 0.0).getAngle(r2) > std::numbers::pi / 2.0 ? -1.0 : 1.0;
        arc = ArcWall{centre, u1, R, r1.getAngle(r2), sense, ecc, b};
    } else {
        if (p1 == p2) return MemberPlan::skip(name + ", 墙两端重合，洞口未生成");
        const Vector V = p2 - p1;
        const double L = V.Length();
        const Vector M = Vector(0.0, 0.0, 1.0).cross(V);
        straight = StraightWall{p1, V, V / L, M / M.Length(), ecc, b};
    }

    std::size_t number = 0;
    for (const WallHoleRow* row : holes) {
        ++number;
        const std::optional<Hole> hole = readHole(*row, name, number, plan.printed);
        if (!hole) continue;
        plan.elements.push_back(arc ? arc->opening(*hole) : straight->opening(*hole));
    }
    return plan;
}

}  // namespace kormand::utils
