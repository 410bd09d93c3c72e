#include "utils/wall_by_wall.hpp"

#include <numbers>

#include "core/names.hpp"
#include "readers/joints.hpp"
#include "utils/end_trim.hpp"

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
    const Vector P1 = line.p1, P2 = line.p2;
    const double w0 = finite(wall, &WallRow::B);

    WallTrim t;
    t.ends = {P1, P2};
    double inset1 = 0.0, inset2 = 0.0;
    for (const vandrel::WallLink& link : links) {
        const WallRow& other = *link.partner;
        // A joined wall without a thickness is not built: nothing to run into.
        if (other.B.isNull()) continue;
        const double w = finite(other, &WallRow::B);
        const EndTrim r =
            trimEnd(line, link.end, memberLine(other), link.joint, w0, w, MemberKind::Wall, wall.WallID, other.WallID);
        const std::optional<WallCut> cut =
            r.turn ? std::optional<WallCut>(WallCut{0.0, cutNormal(link.end == 1, *r.turn)}) : std::nullopt;
        if (link.end == 1) {
            t.ends.p1 = r.end, t.ends.moved1 = true, t.cut1 = cut, inset1 = r.inset;
        } else {
            t.ends.p2 = r.end, t.ends.moved2 = true, t.cut2 = cut, inset2 = r.inset;
        }
    }

    // Each cut crosses the axis on the other wall's far face, inside the lengthened end.
    const Vector d = unitAxis(wall);
    if (t.cut1) t.cut1->at = (t.ends.p1 - P1).dot(d) + inset1;
    if (t.cut2) t.cut2->at = (t.ends.p2 - P1).dot(d) - inset2;
    return t;
}

}  // namespace kormand::utils
