#include "utils/wall_by_beam.hpp"

#include <cmath>
#include <string>

#include "core/names.hpp"
#include "utils/beam_trim.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

double getOffset(const WallRow& wall, const Vector& n, std::span<const BeamRow* const> beams, int end) {
    double offsetMax = 0.0;
    for (const BeamRow* b : beams) {
        const double w = beamWidth(*b);
        const double ecc = finite(*b, &BeamRow::Ecc);
        const Vector left = Vector(0.0, 0.0, 1.0).cross(planVector(*b));
        // The beam's faces are vertical planes w/2 either side of its axis; a
        // distance d across the beam is d / |c| along the wall, c being the
        // cosine between the beam's left normal and the wall's axis.
        const double c = left.Length() > 0.0 ? left.dot(n) / left.Length() : 0.0;
        if (!(std::fabs(c) > 1e-9))
            throw py::value_error(Member{MemberKind::Wall, wall.WallID}.name() + ": the beam " +
                                  Member{MemberKind::Beam, b->BeamID}.name() + " at its end " + std::to_string(end) +
                                  " runs along the wall");
        // The beam's axis lies on the side of the joint its left normal points
        // to along the wall when Ecc is positive.
        const double side = c > 0.0 ? ecc : -ecc;
        const double offset = (end == 1 ? -w / 2 + side : w / 2 + side) / std::fabs(c);
        if (std::fabs(offset) > std::fabs(offsetMax)) offsetMax = offset;
    }
    return offsetMax;
}

WallEnds adjustWallByBeam(const WallRow& wall, const WallEnds& ends, const WallEnds& origin,
                          std::span<const vandrel::WallBeamsLink> links) {
    WallEnds out = ends;
    const Vector v = ends.p2 - ends.p1;
    const double length = v.Length();
    const Vector n = length > 0.0 ? v / length : v;
    for (const vandrel::WallBeamsLink& link : links) {
        const int end = link.end;
        const double offset = getOffset(wall, n, link.beams, end);
        const Vector& now = end == 1 ? ends.p1 : ends.p2;
        const Vector& joint = end == 1 ? origin.p1 : origin.p2;
        // An end the wall-to-wall step has already taken as far (to within 1 mm) stays there.
        if (!((now - joint).Length() < std::fabs(offset) - 1)) continue;
        const Vector q = joint + n * offset;
        (end == 1 ? out.p1 : out.p2) = Vector(q.x, q.y, 0.0);
        (end == 1 ? out.moved1 : out.moved2) = true;
    }
    return out;
}

}  // namespace kormand::utils
