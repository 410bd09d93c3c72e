// Folded slabs: the fold properties of a slab become two solids in the member
// frame of one of its panels. Inside the fold outline the slab's top is lowered
// by z_diff (the `cut` solid), and a plate of thickness tk_fd hangs under the
// lowered face, widened along chosen edges of the outline by their rim widths
// (the `unite` solid). The panel's body is united with `unite`, then cut by `cut`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/names.hpp"
#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

struct FoldSolids {
    // Lines to print with the panel (a fold that cannot be built, an outline
    // that does not close), in order.
    std::vector<std::string> printed;
    std::optional<SweptSolid> cut, unite;
};

// The fold solids of one panel of `slab` (a slab, or for the host's own call,
// which gives none, a FoldedSlab: its printed lines then write no id), whose
// thickness is `tk`. The panel's member frame has z = 0 at the slab bottom and
// z = tk at its top; `points` are the panel's vertices (storey-relative): the
// frame's origin lies under points[0] and its x axis runs along the plan
// direction of points[1] - points[0]. `points` null (or fewer than two): the
// panel of an arc-edged slab, whose frame has its origin under the plan origin
// and its x axis along +X.
//
// `props` are the slab's property rows; "FoldedSlab_nPt" gives the number of
// fold vertices and edge records, "FoldedSlab_PosWid" the vertices (x, y), the
// edge records (xa, ya, xb, yb, width), then z_diff and tk_fd.
//
// No solids, after a printed line: a property missing (or without a value), or
// fewer than three fold vertices left once vertices closer than 1 mm to an
// earlier one are merged. A solid of no positive depth is left out (z_diff <= 0
// for `cut`, z_diff + tk_fd <= tk for `unite`). A widened edge whose end meets
// no other edge record leaves that end where it is, after a printed line.
//
// Errors that end the conversion: a value text with too few items, an item that
// is not a finite number, an outline the polygon inside test rejects.
// Pure computation: safe without the interpreter lock.
FoldSolids createBooleanSolids(const Member& slab, std::span<const SlabPropRow* const> props, double tk,
                               const std::vector<Vector>* points);

}  // namespace kormand::utils
