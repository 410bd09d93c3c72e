// Wall-to-beam extension: a straight wall whose end stands at a joint where
// beams end reaches, along its own axis, the face of those beams that lies
// farthest from the wall. Pure: no IFC entities, no interpreter lock needed.
#pragma once

#include <span>

#include "utils/readers.hpp"
#include "utils/wall_by_wall.hpp"

namespace kormand::utils {

// Signed distance along the wall's unit axis `n` (end 1 -> end 2) from the
// joint at end `end` (1 or 2) to the face of `beams` farthest from the wall:
// negative (outward) at end 1, positive (outward) at end 2 unless a beam is
// shifted towards the wall by more than half its width. A beam's axis lies
// `Ecc` to the left of it; the side is the one its left normal points to along
// the wall. Over several beams the offset of largest magnitude wins, the
// earlier on a tie; 0.0 when they all give 0. A beam's width is item 1 of its
// section text; a text without it is an error naming the beam, and so is a
// beam that runs along the wall.
double getOffset(const WallRow& wall, const Vector& n, std::span<const BeamRow* const> beams, int end);

// The ends of `wall` (after the wall-to-wall step: `ends`; as read: `origin`)
// extended to the beams joined at them (the links of Vandrel's
// getConnectBeams, or vandrel::linksAt's; each at its own end). An end that
// already lies as far from its joint as the beam face, to within 1 mm, stays;
// otherwise it is placed on the face, measured from its joint as read.
WallEnds adjustWallByBeam(const WallRow& wall, const WallEnds& ends, const WallEnds& origin,
                          std::span<const vandrel::WallBeamsLink> links);

}  // namespace kormand::utils
