#include "utils/emit.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "core/finite.hpp"
#include "core/pytext.hpp"
#include "sect/entities.hpp"
#include "sect/kinds.hpp"
#include "sect/sect.hpp"
#include "utils/assembly.hpp"
#include "utils/structure.hpp"

namespace kormand::utils {

namespace {

// A kind code as the section tables hold it: 12, not 12.0.
std::string kindText(double kind) {
    if (std::isfinite(kind) && kind == std::floor(kind) && std::fabs(kind) < 1e15)
        return std::to_string(static_cast<long long>(kind));
    return py_float_repr(kind);
}

// Profile `index` of a section, for the element `owner`. The builders ask only
// for profiles their kind gives in the file's schema, so a shorter list (a
// host's call with another schema, a cache the host filled) is an error naming
// the element.
py::object sectionProfile(const IfcFile& f, const SectionProfile& s, const std::string& owner) {
    const py::list profiles = sect::makeProfiles(f, s.kind, s.shapeValue);
    if (s.index >= profiles.size())
        throw py::index_error((owner.empty() ? "" : owner + ": ") + "section text " + py_str_repr(s.shapeValue) +
                              " of kind " + kindText(s.kind) + " has " + std::to_string(profiles.size()) +
                              " profile(s), not a profile " + std::to_string(s.index + 1));
    return profiles[s.index];
}

py::object outlineProfile(const IfcFile& f, const OutlineProfile& o) {
    sect::Outline corners;
    corners.reserve(o.points.size());
    for (const auto& p : o.points) corners.emplace_back(p[0], p[1], 0.0);
    const py::object name = o.name ? py::object(py::str(*o.name)) : py::object(py::none());
    return f.create("IfcArbitraryClosedProfileDef", sect::kArea, name, sect::polyline(f, corners));
}

// The bearing of a point from a circle's centre in degrees, 0 <= a < 360,
// counter-clockwise from +X.
double bearing(const std::array<double, 2>& centre, const std::array<double, 2>& p) {
    double a = app::DraftVecUtils::angle(app::Vector(1.0, 0.0, 0.0), app::Vector(p[0] - centre[0], p[1] - centre[1], 0.0)) *
               (180.0 / std::numbers::pi);
    if (a < 0) a += 360.0;
    return a;
}

// A plane outline of straight runs and circle arcs: a composite curve of 2-D
// polylines and trimmed circles (trimmed in degrees from +X, the radius taken
// at the arc's start), in the profile's own plane.
py::object curveProfile(const IfcFile& f, const CurveProfile& c) {
    py::list segments;
    for (const CurveEdge& e : c.edges) {
        py::object parent;
        if (!e.centre) {
            parent = f.create("IfcPolyline", f.points2({{e.start[0], e.start[1]}, {e.end[0], e.end[1]}}));
        } else {
            const auto& centre = *e.centre;
            const double r = std::hypot(centre[0] - e.start[0], centre[1] - e.start[1]);
            py::object circle = f.create("IfcCircle",
                                         f.create("IfcAxis2Placement2D", f.point2(centre[0], centre[1]), py::none()), r);
            py::list trim1, trim2;
            trim1.append(f.create("IfcParameterValue", bearing(centre, e.start)));
            trim2.append(f.create("IfcParameterValue", bearing(centre, e.end)));
            parent = f.create("IfcTrimmedCurve", circle, trim1, trim2, e.ccw, "PARAMETER");
        }
        segments.append(f.create("IfcCompositeCurveSegment", "CONTINUOUS", true, parent));
    }
    return f.create("IfcArbitraryClosedProfileDef", sect::kArea, py::none(),
                    f.create("IfcCompositeCurve", segments, false));
}

// Every number of an element must be finite: IFC takes no inf or nan, and a
// value that overflowed on the way (a coordinate of 1e308 doubled) is named
// with the element here instead of failing deep inside the IFC library. A
// number is named without a value (core/finite.hpp); a point or direction
// with its three coordinates. The names are literals: a sound element builds
// no text.
std::string coordinates(const Vector& v) {
    return "(" + py_float_repr(v.x) + ", " + py_float_repr(v.y) + ", " + py_float_repr(v.z) + ")";
}

void requireFinite(const std::string& name, std::string_view what, const Vector& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        notFinite(name, "its " + std::string(what), coordinates(v));
}

// A direction is finite and has a length: one whose computation overflowed
// (a wall whose top slopes by 1e200 over a few metres) comes out as
// (0, 0, 0) after normalising, which gives an axis placement no axes.
void requireDirection(const std::string& name, std::string_view what, const Vector& v) {
    requireFinite(name, what, v);
    if (v.x == 0.0 && v.y == 0.0 && v.z == 0.0)
        throw py::value_error(name + ": its " + std::string(what) + " has no length: " + coordinates(v));
}

// A solid of its own (united with or cut from a body): its frame, its
// extrusion and its depth (its name as the error gives it: "its ... depth").
void requireFinite(const std::string& n, const SweptSolid& s, const std::array<std::string_view, 5>& what) {
    if (s.frame) {
        requireFinite(n, what[0], s.frame->position);
        requireDirection(n, what[1], s.frame->direction);
        requireDirection(n, what[2], s.frame->refDirection);
    }
    requireDirection(n, what[3], s.extrusion);
    finite(s.depth, n, what[4]);
}

void requireFinite(const ElementPlan& e) {
    const std::string& n = e.name;
    requireFinite(n, "position", e.position);
    requireDirection(n, "direction", e.direction);
    requireDirection(n, "reference direction", e.refDirection);
    if (const auto* body = std::get_if<StraightBody>(&e.body)) {
        finite(body->L, n, "its length");
        if (body->solid) {
            requireFinite(n, "solid position", body->solid->position);
            requireDirection(n, "solid direction", body->solid->direction);
            requireDirection(n, "solid reference direction", body->solid->refDirection);
        }
        if (body->unite)
            requireFinite(n, *body->unite,
                          {"united solid position", "united solid direction", "united solid reference direction",
                           "united solid extrusion", "its united solid depth"});
        if (body->cut)
            requireFinite(n, *body->cut,
                          {"cut solid position", "cut solid direction", "cut solid reference direction",
                           "cut solid extrusion", "its cut solid depth"});
        for (const ClipPlane& c : body->clipPlanes) {
            requireFinite(n, "clip plane point", c.point);
            requireDirection(n, "clip plane normal", c.normal);
            requireDirection(n, "clip plane reference direction", acrossNormal(c.normal));
        }
    } else {
        const auto& arc = std::get<ArcBody>(e.body);
        requireFinite(n, "axis of revolution", arc.axisLocation);
        requireDirection(n, "axis direction", arc.axisDirection);
        finite(arc.angle, n, "its angle");
    }
}

}  // namespace

py::object emitProfile(const IfcFile& f, const Profile& p, const std::string& owner) {
    return std::visit(
        [&](const auto& profile) -> py::object {
            using P = std::decay_t<decltype(profile)>;
            if constexpr (std::is_same_v<P, SectionProfile>) return sectionProfile(f, profile, owner);
            else if constexpr (std::is_same_v<P, OutlineProfile>) return outlineProfile(f, profile);
            else return curveProfile(f, profile);
        },
        p);
}

py::object emitSolid(const IfcFile& f, const SweptSolid& s) {
    IfcSection section;
    const SharedEntities& shared = f.shared();
    // Made in this order: the placement, the profile, the solid; its axes
    // along +X, +Y or +Z are the conversion's shared directions.
    py::object placement = shared.placement;
    if (s.frame) {
        const py::object location = f.point(s.frame->position);
        placement = f.create("IfcAxis2Placement3D", location, createDirection(f, shared, s.frame->direction),
                             createDirection(f, shared, s.frame->refDirection));
    }
    const py::object profile = emitProfile(f, s.profile);
    const py::object extrusion = createDirection(f, shared, s.extrusion);
    return f.create("IfcExtrudedAreaSolid", profile, placement, extrusion, s.depth);
}

ProductPtr emitElement(const IfcFile& f, const ElementPlan& e) {
    requireFinite(e);
    IfcSection section;
    ProductPtr p;
    if (const auto* body = std::get_if<StraightBody>(&e.body)) {
        // Every Python object lives in this scope, under the lock.
        const py::object profile = emitProfile(f, body->section, e.name);
        const py::object profile2 = body->section2 ? emitProfile(f, *body->section2, e.name) : py::object();
        const py::object cut = body->cut ? emitSolid(f, *body->cut) : py::object();
        const py::object unite = body->unite ? emitSolid(f, *body->unite) : py::object();
        StraightStructure s;
        s.structureType = e.structureType;
        s.name = e.name;
        s.section = profile;
        s.L = body->L;
        s.position = e.position;
        s.direction = e.direction;
        s.refDirection = e.refDirection;
        s.solid = body->solid;
        s.clipPlanes = body->clipPlanes;
        s.section2 = profile2;
        s.unite = unite;
        s.cut = cut;
        p = CreateStraightStructure(f, s);
    } else {
        const auto& arc = std::get<ArcBody>(e.body);
        const py::object profile = emitProfile(f, arc.section, e.name);
        const py::object axis =
            f.create("IfcAxis1Placement", f.point(arc.axisLocation), f.direction(arc.axisDirection));
        ArcStructure a;
        a.structureType = e.structureType;
        a.name = e.name;
        a.section = profile;
        a.axis = axis;
        a.angle = arc.angle;
        a.position = e.position;
        a.direction = e.direction;
        a.refDirection = e.refDirection;
        p = CreateArcStructure(f, a);
    }
    if (e.description) p->entity.attr("Description") = *e.description;
    return p;
}

void relateOpening(const IfcFile& f, Product& host, const ProductPtr& opening) {
    IfcSection section;
    f.create("IfcRelVoidsElement", create_guid(), f.ownerHistory(), py::none(), py::none(), host.entity,
             opening->entity);
    host.openings.push_back(opening);
}

void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) py::print(line);
}

ProductList emit(const IfcFile& f, const MemberPlan& plan) {
    for (const ElementPlan& e : plan.elements) requireFinite(e);  // before anything of the member is made
    IfcSection section;
    printLines(plan.printed);
    ProductList made;
    made.reserve(plan.elements.size());
    for (const ElementPlan& e : plan.elements) made.push_back(emitElement(f, e));
    for (const auto& [host, opening] : plan.voids) relateOpening(f, *made.at(host), made.at(opening));
    if (plan.assembly && !made.empty()) return {CreateAssembly(f, *plan.assembly, made)};
    return made;
}

}  // namespace kormand::utils
