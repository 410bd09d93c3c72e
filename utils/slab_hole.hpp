// Slab openings: the opening rows of a slab become boxes that void one of its
// panels. Each opening is a rectangle in plan, turned about the vertical by its
// rotation, swept upward through the panel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// The heights (storey-relative) of a panel's lowest and highest points.
struct PanelExtent {
    double zmin, zmax;
};

// The storey-base box: from the storey base up 10000.
inline constexpr PanelExtent kStoreyBaseBox{0.0, 10000.0};

// The openings of one panel: one IfcOpeningElement "Slab_Hole" per rectangular
// row (kind 1), in row order. The opening's reference corner lies at (X0, Y0)
// moved by eccX and eccY along the opening's own axes (turned by the row's
// rotation, counter-clockwise in degrees); its plan is the rectangle of sizes
// ShapeVal items 1 (along its x axis) and 2 (along its y axis) from that
// corner. The box reaches from the storey base up 10000 when the panel lies
// within those heights; a panel reaching below the storey base or above 10000
// gets a box from its lowest point to its highest instead, so that it is cut
// wherever it lies.
//
// A row of another kind has no defined outline, and a rectangle whose width or
// depth is 0 or below has no area: either makes no opening, after a printed
// line naming the opening and its kind or its sizes.
//
// Errors that end the conversion: a position field that is not a finite number,
// a rectangle's ShapeVal with fewer than three items or sizes that are not
// finite numbers. Pure computation: safe without the interpreter lock.
MemberPlan CreateHolesInSlab(const PanelExtent& panel, std::span<const SlabHoleRow* const> holes);

// An outline swept in a solid frame (the frame in member-frame coordinates):
// its points (x, y) in the frame's XY plane, the extrusion direction in the
// frame's coordinates and the depth along it.
struct SweptOutline {
    std::vector<std::array<double, 2>> points;
    SolidFrame frame;
    Vector extrusion{0.0, 0.0, 1.0};
    double depth = 0.0;
};

// The heights reached by the outlines swept in the member frame (origin
// `position`, +Z `direction`, +X `refDirection` made perpendicular to it);
// none when there is no point.
std::optional<PanelExtent> extentOf(const Vector& position, const Vector& direction, const Vector& refDirection,
                                    const std::vector<SweptOutline>& solids);

// The extent of a panel as a plan holds it: its extruded outline and the solid
// it is united with (straight outlines; an arc edge counts by the square about
// its circle). None for a body of a section profile or a revolved one.
std::optional<PanelExtent> panelExtent(const ElementPlan& panel);

}  // namespace kormand::utils
