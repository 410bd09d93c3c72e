// Wall-to-wall joint trimming: a straight wall that meets another wall at one
// of its end joints runs through that wall up to its far face; at a skew joint
// the lengthened end is cut flush with that face by a vertical clip plane.
// Both walls of a corner are treated so, each in its own build, and overlap
// inside the corner. Pure: no IFC entities, no interpreter lock needed.
#pragma once

#include <optional>
#include <span>

#include "app/vector.hpp"
#include "utils/plan.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

using app::Vector;

// The two plan ends of a straight wall (z = 0), and whether a joint rule has
// moved them from where the row puts them.
struct WallEnds {
    Vector p1, p2;
    bool moved1 = false, moved2 = false;
};

// The ends as the row holds them. A coordinate that is not a finite number is
// the error naming the wall, the field and the value (core/finite.hpp).
WallEnds rowEnds(const WallRow& wall);

// The cut of one skew end: a vertical plane on the joined wall's far face.
// `at` is where it crosses the wall's axis, a plan distance along the wall's
// direction as read (end 1 -> end 2) from end 1 as read; `normal` is the clip
// plane's normal in the wall's member frame (local X along the wall, Z up),
// pointing into the part of the wall that remains.
struct WallCut {
    double at;
    Vector normal;
};

struct WallTrim {
    WallEnds ends;
    std::optional<WallCut> cut1, cut2;
};

// The clip plane of `cut` in the member frame of a wall built between `ends`:
// the frame's origin lies midway between them, so the plane keeps its place in
// plan whichever end a later rule moves.
ClipPlane wallClipPlane(const WallRow& wall, const WallCut& cut, const WallEnds& ends);

// The wall's ends lengthened (or, at an eccentric joint, shortened) into the
// walls joined at them (the links of Vandrel's getConnectWalls, or
// vandrel::linksAt's), each end trimmed by trimEnd, and the cuts of its skew
// ends. Every link is computed from the ends as read; a later link for an end
// replaces an earlier one. A joint within 0.001 rad of square gets no cut. A
// joined wall in line with the wall is a ValueError naming both walls.
WallTrim adjustWallByWall(const WallRow& wall, std::span<const vandrel::WallLink> links);

}  // namespace kormand::utils
