// Where a folded slab's solids come from: createBooleanSolids turns the fold
// properties into a solid cut from the panel's top and a plate united under it,
// in the panel's member frame. Until that builder is in, a folded panel is
// built plain (with its "折板" description) and gets no fold solids.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

struct FoldSolids {
    std::vector<std::string> printed;
    std::optional<SweptSolid> cut, unite;
};

// `points`: the panel's corners (its first two give the frame), or none for a
// horizontal plate in the storey's axes.
inline FoldSolids createBooleanSolids(const std::string& slabId, std::span<const SlabPropRow* const> props, double tk,
                                      const std::vector<Vector>* points) {
    return {};
}

}  // namespace kormand::utils
