#include "utils/wall_hole.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "utils/arc.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace {

using app::DraftVecUtils::rotate;

// Clearance of an opening's box beyond each face of the wall.
constexpr double clearance = 20.0;

// One opening row as numbers, or the printed line of why it is skipped.
struct Hole {
    double code, hDiff, w, h;
    std::string sizeText;  // "1,{w},{h}", each number as the row holds it
};

// A value of opening `number` of the wall: NULL is undefined (the opening is
// left out after a printed line); any other value that is not a finite number
// is an error naming the wall, the field of its opening and the value.
void requireFiniteOrNull(const WallHoleRow& row, Num WallHoleRow::*field, const WallRow& wall, std::size_t number) {
    const Num& v = row.*field;
    if (v.isNull() || v.isFinite()) return;
    FieldName name = fieldName(row, field);
    name.of = "its opening";
    name.ref = Num::integer(static_cast<std::int64_t>(number));
    notFinite(memberOf(wall), name, v);
}

std::optional<Hole> readHole(const WallHoleRow& row, const WallRow& wall, const std::string& wallName,
                             std::size_t number, std::vector<std::string>& printed) {
    for (Num WallHoleRow::*field : {&WallHoleRow::B, &WallHoleRow::H, &WallHoleRow::Ecc, &WallHoleRow::HDiff})
        requireFiniteOrNull(row, field, wall, number);
    auto which = [&] { return wallName + ", 洞口" + std::to_string(number); };
    if (row.B.isNull() || row.H.isNull()) {
        printed.push_back(which() + "尺寸未定义");
        return std::nullopt;
    }
    if (!(row.B.v > 0.0) || !(row.H.v > 0.0)) {
        printed.push_back(which() + "尺寸" + row.B.str() + "*" + row.H.str() + "不大于0");
        return std::nullopt;
    }
    if (row.Ecc.isNull()) {
        printed.push_back(which() + "位置未定义");
        return std::nullopt;
    }
    if (row.HDiff.isNull()) {
        printed.push_back(which() + "底标高未定义");
        return std::nullopt;
    }
    return Hole{row.Ecc.v, row.HDiff.v, row.B.v, row.H.v, "1," + row.B.str() + "," + row.H.str()};
}

// Where an opening's end-1 edge lies along its wall, by its position code: at
// end 1 (code 1), in the middle (0), its far edge at end 2 (-1), `code` past
// end 1 (above 0), or its far edge `-code` short of end 2 (below 0). From
// `start`, the wall's end 1, along `whole`, the wall from end 1 to end 2, in
// steps of `unit`, a length of 1 along it: a straight wall's points and
// vectors, or an arc wall's lengths along the arc.
template <class T>
T nearEdge(const Hole& hole, const T& start, const T& whole, const T& unit) {
    if (hole.code == 1.0) return start;
    if (hole.code == 0.0) return start + whole / 2.0 - unit * (hole.w / 2.0);
    if (hole.code == -1.0) return start + whole - unit * hole.w;
    if (hole.code > 0.0) return start + unit * hole.code;
    // An arc wall has always added the code to its length less the width, a
    // straight wall taken the inset from its end 2: the two orders round apart
    // in the last bit, and each wall keeps its own.
    if constexpr (std::is_arithmetic_v<T>) return start + (whole - hole.w + hole.code);
    else return start + whole - unit * (hole.w - hole.code);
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
        // The bottom point of the opening's end-1 edge, on the line between the joints.
        const Vector edge = nearEdge(hole, Vector(p1.x, p1.y, hole.hDiff), V, n);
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
        const double middle = (nearEdge(hole, 0.0, length(), 1.0) + hole.w / 2.0) / R;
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
    vandrel::requireEnds(wall);
    const std::string name = memberOf(wall).name();
    auto number = [&](Num WallRow::*field) { return finite(wall, field); };
    const double x1 = number(&WallRow::X1), y1 = number(&WallRow::Y1);
    const double x2 = number(&WallRow::X2), y2 = number(&WallRow::Y2);
    const double b = number(&WallRow::B), ecc = number(&WallRow::Ecc);
    const Vector p1(x1, y1, 0.0), p2(x2, y2, 0.0);

    std::optional<StraightWall> straight;
    std::optional<ArcWall> arc;
    if (arcMarker(wall) < 0.0) {
        const Vector centre(number(&WallRow::X0), number(&WallRow::Y0), 0.0);
        const Vector r1 = p1 - centre, r2 = p2 - centre;
        const double R = r1.Length();
        if (R == 0.0 || r2.Length() == 0.0) return MemberPlan::skip(name + ", 弧墙端点与圆心重合，洞口未生成");
        const Vector u1 = r1 / R;
        // The wall runs along the shorter arc, as the wall itself is swept.
        const double sense = shorterArcTurnsLeft(Vector(-u1.y, u1.x, 0.0), r2) ? 1.0 : -1.0;
        arc = ArcWall{centre, u1, R, r1.getAngle(r2), sense, ecc, b};
    } else {
        if (p1 == p2) return MemberPlan::skip(name + ", 墙两端重合，洞口未生成");
        const Vector V = p2 - p1;
        const double L = V.Length();
        const Vector M = Vector(0.0, 0.0, 1.0).cross(V);
        straight = StraightWall{p1, V, V / L, M / M.Length(), ecc, b};
    }

    std::size_t count = 0;
    for (const WallHoleRow* row : holes) {
        ++count;
        const std::optional<Hole> hole = readHole(*row, wall, name, count, plan.printed);
        if (!hole) continue;
        plan.elements.push_back(arc ? arc->opening(*hole) : straight->opening(*hole));
    }
    return plan;
}

}  // namespace kormand::utils
