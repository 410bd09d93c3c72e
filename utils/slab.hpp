// Slab panels: one slab row becomes the plates that stand for it. A slab with
// straight edges is a polygon in its own plane (sloped, or split into two
// triangles when its four corners do not lie in one plane); a slab with an arc
// edge is a horizontal plate whose outline is the chain of its grid lines.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/rows.hpp"
#include "utils/plan.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

// The slab's thickness: its Thick with the thickness codes applied (9999 the
// floor's default `flr_tk`, 0 the nominal 10; see slab_thick.hpp). A Thick that
// is not a finite number is an error naming the slab.
Num getSlabThick(const SlabRow& slab, const Num& flr_tk);

// A triangle turned to run counter-clockwise about its upward normal: the
// normal (p1 - p0) x (p2 - p0) when that points up, else its negation with the
// corners in reverse order (`reversed`).
struct OrientedTriangle {
    Vector normal;
    std::vector<Vector> points;
    bool reversed = false;
    std::array<std::size_t, 3> order{0, 1, 2};  // the given corner each of `points` is
};
// `points` holds at least three corners; only the first three are read.
OrientedTriangle adjustPoints(const std::vector<Vector>& points);

// The panels of one slab row, in storey-relative coordinates ("Slab_<id>", or
// "Slab_<id>_1" and "Slab_<id>_2" for the triangles of a warped slab; an
// IfcVirtualElement when the thickness is 10). `cords` are its bounding grid
// lines in the order of its id list (none: the reader could not read them, and
// the slab gets no panel). `adjBeams` raise or lower a slab whose corner heights
// come from its grid lines; `slabProps` are its fold properties (empty: not
// folded). A slab that cannot be built gives a plan without elements, after
// its printed lines: among them a thickness not above 0 and an arc whose end
// lies on its centre. A straight-edged slab whose X and Y lists (and Z list,
// where the corners take their heights from it) differ in length is an error
// naming the three counts. Needs no interpreter lock.
MemberPlan planSlab(const SlabRow& slab, const StdFlrRow& stdFlr, double flr_tk,
                    const std::optional<std::vector<grid::GridCord>>& cords,
                    std::span<const AdjBeamRow* const> adjBeams, std::span<const SlabPropRow* const> slabProps,
                    const Schema& schema);

}  // namespace kormand::utils
