#include "utils/structure.hpp"

#include <cmath>
#include <string_view>

namespace kormand::utils {

namespace {

struct TypeWord {
    std::string_view word;
    const char* entity;
};

// The element types of extruded elements, one row per structure-type word.
constexpr TypeWord kStraightTypes[] = {
    {"Beam", "IfcBeam"},
    {"Column", "IfcColumn"},
    {"Wall", "IfcWall"},
    {"Slab", "IfcSlab"},
    {"VirtualElement", "IfcVirtualElement"},  // slab panels of the nominal thickness 10
    {"Opening", "IfcOpeningElement"},
    {"Brace", "IfcMember"},
};

// The element types of revolved elements.
constexpr TypeWord kArcTypes[] = {
    {"Beam", "IfcBeam"},
    {"Wall", "IfcWall"},
    {"Slab", "IfcSlab"},
};

template <std::size_t N>
const char* entityType(const TypeWord (&table)[N], const std::string& word, const char* builder) {
    for (const TypeWord& row : table)
        if (row.word == word) return row.entity;
    std::string words;
    for (const TypeWord& row : table) words += (words.empty() ? "" : ", ") + std::string(row.word);
    throw py::value_error(std::string(builder) + ": unknown structure type '" + word + "' (expected one of " +
                          words + ")");
}

bool isUnit(const Vector& d, double x, double y, double z) { return d.x == x && d.y == y && d.z == z; }

py::list listOf(py::handle item) {
    py::list l(1);
    l[0] = item;
    return l;
}

// The body representation and its product shape; fills the product's handles.
void setBody(const IfcFile& f, const py::object& context, Product& p, py::handle solid, const char* kind) {
    p.body = f.create("IfcShapeRepresentation", context, "Body", kind, listOf(solid));
    p.shape = f.create("IfcProductDefinitionShape", py::none(), py::none(), listOf(p.body));
}

// The representation type of a straight element's body: a union or cut makes
// a CSG body, clip planes a clipping, a tapered solid under IFC4 an advanced
// swept solid.
const char* bodyType(const IfcFile& f, const StraightStructure& s) {
    const auto given = [](py::handle h) { return h && !h.is_none(); };
    if (given(s.unite) || given(s.cut)) return "CSG";
    if (!s.clipPlanes.empty()) return "Clipping";
    if (given(s.section2) && !f.isIfc2x3()) return "AdvancedSweptSolid";
    return "SweptSolid";
}

}  // namespace

Vector acrossNormal(const Vector& n) {
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const Vector axis = ax <= ay && ax <= az ? Vector(1, 0, 0) : (ay <= az ? Vector(0, 1, 0) : Vector(0, 0, 1));
    return n.cross(axis).normalize();
}

py::object createDirection(const IfcFile& f, const SharedEntities& shared, const Vector& d) {
    if (isUnit(d, 1, 0, 0)) return shared.directionX;
    if (isUnit(d, 0, 1, 0)) return shared.directionY;
    if (isUnit(d, 0, 0, 1)) return shared.directionZ;
    return f.direction(d);
}

std::optional<SolidFrame> solidFrame(const Vector& position, const Vector& direction, const Vector& refDirection) {
    if (position == Vector(0.0, 0.0, 0.0) && isUnit(direction, 0, 0, 1) && isUnit(refDirection, 1, 0, 0))
        return std::nullopt;
    return SolidFrame{position, direction, refDirection};
}

ProductPtr CreateStraightStructure(const IfcFile& f, const StraightStructure& s) {
    const char* type = entityType(kStraightTypes, s.structureType, "CreateStraightStructure");
    IfcSection section;
    if (s.section2 && !s.section2.is_none() && f.isIfc2x3())
        throw py::value_error("CreateStraightStructure: " + s.name +
                              " has an end profile, but a tapered solid needs schema IFC4, not IFC2X3");
    const py::object& ownerHistory = f.ownerHistory();
    const py::object& context = f.modelContext();
    const SharedEntities& shared = f.shared();

    auto p = std::make_shared<Product>();
    p->type = type;
    p->name = s.name;

    // Member frame.
    py::object location = f.point(s.position);
    py::object axis = createDirection(f, shared, s.direction);
    py::object refAxis = createDirection(f, shared, s.refDirection);
    p->placement = f.create("IfcAxis2Placement3D", location, axis, refAxis);
    py::object objectPlacement = f.create("IfcLocalPlacement", py::none(), p->placement);
    p->freePlacement = objectPlacement;

    // Solid frame: the shared identity placement unless the solid has a frame of its own.
    py::object solidPlacement = shared.placement;
    if (s.solid) {
        py::object solidAxis = createDirection(f, shared, s.solid->direction);
        py::object solidRefAxis = createDirection(f, shared, s.solid->refDirection);
        solidPlacement = f.create("IfcAxis2Placement3D", f.point(s.solid->position), solidAxis, solidRefAxis);
    }

    // The swept solid: tapered when an end profile is given.
    py::object solid;
    if (s.section2 && !s.section2.is_none())
        solid = f.create("IfcExtrudedAreaSolidTapered", s.section, solidPlacement, shared.directionZ, s.L,
                         s.section2);
    else
        solid = f.create("IfcExtrudedAreaSolid", s.section, solidPlacement, shared.directionZ, s.L);

    // Each clip plane keeps the side its normal points to: the half-space (the
    // side away from the normal) is subtracted.
    // IFC wants a plane's placement to carry a reference direction with its
    // axis; any direction across the normal serves, the plane is the same.
    for (const ClipPlane& clip : s.clipPlanes) {
        py::object planeAxes = f.create("IfcAxis2Placement3D", f.point(clip.point), f.direction(clip.normal),
                                        f.direction(acrossNormal(clip.normal)));
        py::object halfSpace = f.create("IfcHalfSpaceSolid", f.create("IfcPlane", planeAxes), true);
        solid = f.create("IfcBooleanClippingResult", "DIFFERENCE", solid, halfSpace);
    }
    if (s.unite && !s.unite.is_none()) solid = f.create("IfcBooleanResult", "UNION", solid, s.unite);
    if (s.cut && !s.cut.is_none()) solid = f.create("IfcBooleanResult", "DIFFERENCE", solid, s.cut);

    setBody(f, context, *p, solid, bodyType(f, s));
    p->entity = f.create(type, create_guid(), ownerHistory, s.name, py::none(), py::none(), objectPlacement,
                         p->shape);
    return p;
}

ProductPtr CreateArcStructure(const IfcFile& f, const ArcStructure& a) {
    const char* type = entityType(kArcTypes, a.structureType, "CreateArcStructure");
    IfcSection section;
    const py::object& ownerHistory = f.ownerHistory();
    const py::object& context = f.modelContext();
    const SharedEntities& shared = f.shared();

    auto p = std::make_shared<Product>();
    p->type = type;
    p->name = a.name;

    // Member frame: its directions are always entities of their own.
    p->placement =
        f.create("IfcAxis2Placement3D", f.point(a.position), f.direction(a.direction), f.direction(a.refDirection));
    py::object objectPlacement = f.create("IfcLocalPlacement", py::none(), p->placement);
    p->freePlacement = objectPlacement;

    py::object solid = f.create("IfcRevolvedAreaSolid", a.section, shared.placement, a.axis, a.angle);
    setBody(f, context, *p, solid, "SweptSolid");
    p->entity = f.create(type, create_guid(), ownerHistory, a.name, py::none(), py::none(), objectPlacement,
                         p->shape);
    return p;
}

}  // namespace kormand::utils
