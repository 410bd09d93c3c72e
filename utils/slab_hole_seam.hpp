// Where a slab panel's openings come from: CreateHolesInSlab makes one opening
// box per opening row, reaching through the panel. Until that builder is in,
// panels get no openings.
#pragma once

#include <span>

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// The panel's lowest and highest storey-relative z.
struct PanelExtent {
    double zmin, zmax;
};

inline MemberPlan CreateHolesInSlab(const PanelExtent& panel, std::span<const SlabHoleRow* const> holes) { return {}; }

}  // namespace kormand::utils
