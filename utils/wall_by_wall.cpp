#include "utils/wall_by_wall.hpp"

#include <numbers>

#include "core/names.hpp"
#include "utils/end_trim.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace {

constexpr double pi = std::numbers::pi;

// The direction of the wall as read, end 1 -> end 2, of unit length (zero for a wall without length).
Vector unitAxis(const WallRow& wall) {
    const WallEnds e = rowEnds(wall);
    Vector d = e.p2 - e.p1;
    const double length = d.Length();
    return length > 0.0 ? d / length : d;
}

// The clip plane's normal of a skew end in the wall's member frame (local X
// along the wall, Z up): perpendicular to the other wall, pointing from the
// joint into this wall, the part that remains.
Vector cutNormal(bool end1, double turn) {
    Vector n = app::DraftVecUtils::rotate(Vector(end1 ? 1.0 : -1.0, 0.0, 0.0), turn - pi / 2);
    if (turn > pi) n = -n;
    return n;
}

}  // namespace

WallEnds rowEnds(const WallRow& w) {
    return {Vector(finite(w, &WallRow::X1), finite(w, &WallRow::Y1), 0.0),
            Vector(finite(w, &WallRow::X2), finite(w, &WallRow::Y2), 0.0)};
}

ClipPlane wallClipPlane(const WallRow& wall, const WallCut& cut, const WallEnds& ends) {
    const Vector origin = rowEnds(wall).p1;
    const double middle = ((ends.p1 + ends.p2) * 0.5 - origin).dot(unitAxis(wall));
    return {Vector(cut.at - middle, 0.0, 0.0), cut.normal};
}

WallTrim adjustWallByWall(const WallRow& wall, std::span<const vandrel::WallLink> links) {
    const MemberLine line = memberLine(wall);
    const Vector P1 = line.p1;
    const double w0 = finite(wall, &WallRow::B);

    const auto joined = [](const vandrel::WallLink& link) -> std::optional<JoinedMember> {
        const WallRow& other = *link.partner;
        // A joined wall without a thickness is not built: nothing to run into.
        if (other.B.isNull()) return std::nullopt;
        const double w = finite(other, &WallRow::B);
        return JoinedMember{w, memberLine(other), other.WallID};
    };
    const auto [e1, e2] = trimEnds(line, w0, links, joined, MemberKind::Wall, wall.WallID);

    WallTrim t;
    t.ends = {e1.end, e2.end, e1.moved, e2.moved};
    // Each cut crosses the axis on the other wall's far face, inside the lengthened end.
    const Vector d = unitAxis(wall);
    if (e1.turn) t.cut1 = WallCut{(t.ends.p1 - P1).dot(d) + e1.inset, cutNormal(true, *e1.turn)};
    if (e2.turn) t.cut2 = WallCut{(t.ends.p2 - P1).dot(d) - e2.inset, cutNormal(false, *e2.turn)};
    return t;
}

}  // namespace kormand::utils
