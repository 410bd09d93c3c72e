// What a member builder computes: the elements of one member as plain values
// (frames, profiles, clip planes, names, printed lines), with no Python object
// in them. A builder computes its plan without the interpreter lock, on any
// thread; the emitter (utils/emit.hpp) then turns the plan into IFC entities.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/vector.hpp"

namespace kormand::utils {

using app::Vector;

// What a computation may know of the IFC file it computes for.
struct Schema {
    bool ifc4 = false;  // IFC4 (tapered solids allowed); else IFC2X3
};

// Profile `index` of a section: the kind code and parameter text as the section
// profiles take them (shared through the conversion's profile cache).
struct SectionProfile {
    double kind = 0.0;
    std::string shapeValue;
    std::size_t index = 0;
};

// A closed outline of straight edges in the profile's plane: corner points
// (x, y), the first not repeated at the end. `name` is its ProfileName.
struct OutlineProfile {
    std::optional<std::string> name;
    std::vector<std::array<double, 2>> points;
};

// One edge of a curved outline: a straight run from `start` to `end`, or,
// when `centre` is set, the arc of the circle about `centre` through both
// points, running from `start` to `end` counter-clockwise when `ccw`.
struct CurveEdge {
    std::array<double, 2> start{}, end{};
    std::optional<std::array<double, 2>> centre;
    bool ccw = true;
};

// A closed outline of straight runs and circle arcs, in order head to tail.
struct CurveProfile {
    std::vector<CurveEdge> edges;
};

using Profile = std::variant<SectionProfile, OutlineProfile, CurveProfile>;

// A (point, normal) pair in the member frame. The body keeps the side the
// normal points to; the other side is cut away. The normal is written as given.
struct ClipPlane {
    Vector point, normal;
};

// The Position of a solid inside the member frame.
struct SolidFrame {
    Vector position{0.0, 0.0, 0.0};
    Vector direction{0.0, 0.0, 1.0};     // local +Z, the sweep direction
    Vector refDirection{1.0, 0.0, 0.0};  // local +X
};

// The solid frame of a member builder: none (the member frame itself, written
// as the shared identity placement) when `position` equals the origin by Vector
// equality and the two directions are exactly +Z and +X; otherwise as given.
std::optional<SolidFrame> solidFrame(const Vector& position, const Vector& direction = Vector(0.0, 0.0, 1.0),
                                     const Vector& refDirection = Vector(1.0, 0.0, 0.0));

// A solid of its own in the member frame (united with or cut from a body): a
// profile in its frame's XY plane, extruded along `extrusion` by `depth`.
struct SweptSolid {
    Profile profile;
    std::optional<SolidFrame> frame;  // none: the shared identity placement
    Vector extrusion{0.0, 0.0, 1.0};
    double depth = 0.0;
};

// A profile extruded along the solid frame's +Z by L (tapered to `section2`
// when that is set), clipped by half-spaces in order, then united with
// `unite` and cut by `cut`.
struct StraightBody {
    Profile section;
    std::optional<Profile> section2;
    double L = 0.0;
    std::optional<SolidFrame> solid;
    std::vector<ClipPlane> clipPlanes;
    std::optional<SweptSolid> unite, cut;
};

// A profile in the member frame's XY plane revolved by `angle` degrees about
// the axis through `axisLocation` along `axisDirection` (member frame).
struct ArcBody {
    Profile section;
    Vector axisLocation, axisDirection;
    double angle = 0.0;
};

// One element: its type word ("Beam", "Column", "Wall", "Slab",
// "VirtualElement", "Opening", "Brace"; revolved: "Beam", "Wall", "Slab"), its
// name, its member frame (storey-relative) and its body.
//
// Directions are written as given. A straight element's directions exactly
// equal to +X, +Y or +Z become the conversion's shared direction entities; a
// revolved element's directions are always entities of their own.
struct ElementPlan {
    std::string structureType;
    std::string name;
    Vector position;
    Vector direction{0.0, 0.0, 1.0};
    Vector refDirection{1.0, 0.0, 0.0};
    std::variant<StraightBody, ArcBody> body;
    std::optional<std::string> description{};  // the element's Description, when it has one
};

// Everything one member makes, in order.
struct MemberPlan {
    // Lines printed when the plan is emitted, before its elements are created
    // (why a member is skipped, or what a builder reports).
    std::vector<std::string> printed;
    std::vector<ElementPlan> elements;
    // Set: the elements are the parts of one IfcElementAssembly of this name,
    // which is the member's only product.
    std::optional<std::string> assembly;
    // (host, opening) element indices: the opening voids the host through an
    // IfcRelVoidsElement made with the elements.
    std::vector<std::pair<std::size_t, std::size_t>> voids;

    bool skipped() const { return elements.empty(); }
    // A plan that makes nothing, after its printed line.
    static MemberPlan skip(std::string line) {
        MemberPlan p;
        p.printed.push_back(std::move(line));
        return p;
    }
};

}  // namespace kormand::utils
