// The element builders: an element of the type a structure-type word names,
// placed in its member frame, whose body is a profile extruded along a straight
// line (plainly or tapered, clipped by half-spaces, united with one solid and
// cut by another) or revolved about an axis.
//
// Every value here is already computed; the builders only turn it into
// entities. They take an IfcSection themselves, so they may be called from a
// worker thread; a member builder calls them inside its own section, so that the
// profiles and solids it hands over stay alive and owned under the lock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ifc.hpp"
#include "utils/plan.hpp"
#include "core/product.hpp"

namespace kormand::utils {

// The shared direction entity of the conversion for a direction exactly equal
// to +X, +Y or +Z, else a new IfcDirection.
py::object createDirection(const IfcFile& f, const SharedEntities& shared, const Vector& d);

// The reference direction of a clip plane's axes: a unit direction
// perpendicular to its normal `n`, n crossed with the axis it is least aligned
// with. Any direction across the normal serves; the plane is the same.
Vector acrossNormal(const Vector& n);

// Everything an extruded element is made of.
//
// Directions are written as given: a member builder that holds a direction as a
// Vector normalises its own copy first (Vector::normalize), as the host's
// builders do; they become entities through createDirection.
struct StraightStructure {
    std::string structureType;  // "Beam", "Column", "Wall", "Slab", "VirtualElement", "Opening", "Brace"
    std::string name;
    py::handle section;         // profile at the start (the only one unless tapered)
    double L = 0.0;             // sweep depth along the solid frame's +Z
    Vector position;            // member frame origin, storey-relative
    Vector direction{0.0, 0.0, 1.0};     // member frame +Z
    Vector refDirection{1.0, 0.0, 0.0};  // member frame +X
    // None: the solid stands in the member frame itself and takes the shared
    // identity placement (see solidFrame).
    std::optional<SolidFrame> solid;
    std::vector<ClipPlane> clipPlanes;  // applied in order
    py::handle section2;  // end profile: the solid is tapered (IFC4 only)
    py::handle unite;     // solid added after the clip planes, in the member frame
    py::handle cut;       // solid subtracted last, in the member frame
};

// Creates the element, its member-frame placement and its "Body"
// representation ("CSG" when a union or cut applies, "Clipping" when clip planes
// were applied, "AdvancedSweptSolid" for a tapered solid under IFC4, else "SweptSolid").
// An unknown structure type, or an end profile in an IFC2X3 file, is an error
// raised before anything is created.
ProductPtr CreateStraightStructure(const IfcFile& f, const StraightStructure& s);

// Everything a revolved element is made of.
struct ArcStructure {
    std::string structureType;  // "Beam", "Wall" or "Slab"
    std::string name;
    py::handle section;   // the cross-section, in the member frame's XY plane
    py::handle axis;      // IfcAxis1Placement of the axis of revolution, member frame
    double angle = 0.0;   // degrees, right-handed about the axis direction
    Vector position;      // member frame origin, storey-relative
    Vector direction;     // member frame +Z: always a new IfcDirection, written as given
    Vector refDirection;  // member frame +X: likewise
};

// Creates the element with an IfcRevolvedAreaSolid on the shared identity
// placement and a "Body"/"SweptSolid" representation. An unknown structure type
// is an error raised before anything is created.
ProductPtr CreateArcStructure(const IfcFile& f, const ArcStructure& a);

}  // namespace kormand::utils
