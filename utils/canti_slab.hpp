// Cantilever slabs: a horizontal strip of slab beside one supporting edge of a
// floor, a straight grid line or an arc.
#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// The slab rows of the whole model indexed by the grid lines that bound them
// (the entries of each row's GridIDs text), built once and then only read, by
// any number of threads. For each grid line it keeps the first row, in the
// rows' order, that lists it. The index points into `slabs`, which must
// outlive it.
class SlabsByGridLine {
public:
    SlabsByGridLine() = default;
    explicit SlabsByGridLine(std::span<const SlabRow> slabs);

    // The first slab row whose GridIDs list `gridId` as one of its entries
    // (exact text: 12 matches the entry 12, never 112 or 12.0), or nullptr.
    const SlabRow* first(const std::string& gridId) const;

private:
    std::unordered_map<std::string, const SlabRow*> first_;
};

// The thickness of a cantilever slab and the line it prints, if any.
struct CantiThickness {
    Num tk;
    std::optional<std::string> printed;
};

// The cantilever's own thickness (field 7), except: 9999 is the floor default
// `flrTk`; 0 is the thickness of the first slab of the model bounded by the
// cantilever's grid line (9999 there the floor default, 0 there 10), or, when
// no slab is, the floor default with the line "CantiSlab_<id>, 板厚为0但无邻接板".
// A thickness that is not a finite number is an error naming the row.
CantiThickness getCantiSlabThick(const CantiSlabRow& cs, double flrTk, const SlabsByGridLine& slabs);

// The one IfcSlab "CantiSlab_<id>" of a cantilever-slab row, storey-relative:
// its top at the storey height less the drop plus ZDiff1, its underside one
// thickness below.
// - Straight edge: a rectangle `width` across the edge on the side of the
//   sign of Side (positive: left of end 1 -> end 2), `length` along it (0: the
//   edge's length) from `offset` past end 1, extruded up by the thickness.
// - Arc edge (arc marker negative): a width-by-thickness section beside end 1,
//   outward (Side positive) or inward, revolved about the vertical through the
//   arc's centre along the shorter arc to end 2.
// Skipped, after a line naming it, when Side is 0, when the edge has no length
// (or an arc end lies on its centre), when the width is 0 or below, or (after
// the thickness search and its line) when the thickness is 0 or below.
// A grid line or joint that is missing is the error of siblings::requireEnds;
// a field the geometry needs that is not a finite number is an error naming
// the row. Plain computation: safe on any thread without the interpreter lock.
MemberPlan CreateCantiSlab(const CantiSlabRow& cs, const StdFlrRow& stdFlr, double flrTk, const SlabsByGridLine& slabs,
                         const Schema& schema);

}  // namespace kormand::utils
