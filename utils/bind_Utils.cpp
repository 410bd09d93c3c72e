// Module Utils: the element and member builders as the host calls them. Thin
// wrappers: they turn the host's arguments into C++ values and records, call
// the C++ builders and hand back the entities.
#include <pybind11/pybind11.h>

#include <string>

#include "siblings/rows.hpp"
#include "utils/assembly.hpp"
#include "utils/beam.hpp"
#include "utils/beam_trim.hpp"
#include "utils/brace.hpp"
#include "utils/column.hpp"
#include "utils/eccentric.hpp"
#include "utils/ifc.hpp"
#include "utils/sections.hpp"
#include "utils/structure.hpp"
#include "utils/sub_beam.hpp"

namespace py = pybind11;
using app::Vector;
using kormand::IfcFile;
using kormand::ProductList;

namespace {

// ---------------------------------------------------------------------------
// Arguments

double toDouble(py::handle h) {
    PyObject* f = PyNumber_Float(h.ptr());
    if (!f) throw py::error_already_set();
    const double d = PyFloat_AS_DOUBLE(f);
    Py_DECREF(f);
    return d;
}

// A Vector, or any sequence of three numbers read by index.
Vector vectorArg(py::handle v) {
    if (py::isinstance<Vector>(v)) return v.cast<Vector>();
    return Vector(toDouble(v[py::int_(0)]), toDouble(v[py::int_(1)]), toDouble(v[py::int_(2)]));
}

// A direction of the extruded element builder: a Vector is normalised in place,
// so the caller sees it as a unit vector afterwards; three numbers are used as given.
Vector directionArg(py::handle d) {
    if (py::isinstance<Vector>(d)) return d.cast<Vector&>().normalize();
    return vectorArg(d);
}

// Whether the solid frame's origin is the member frame's: a Vector by Vector
// equality, three numbers only when all are exactly 0.
bool isOrigin(py::handle p) {
    if (py::isinstance<Vector>(p)) return p.cast<Vector>() == Vector(0.0, 0.0, 0.0);
    const Vector v = vectorArg(p);
    return v.x == 0.0 && v.y == 0.0 && v.z == 0.0;
}

py::handle optionalEntity(py::handle h) { return h.is_none() ? py::handle() : h; }

std::vector<kormand::utils::ClipPlane> clipPlanesArg(py::handle clipPlanes) {
    std::vector<kormand::utils::ClipPlane> planes;
    if (clipPlanes.is_none()) return planes;
    std::size_t i = 0;
    for (py::handle entry : clipPlanes) {
        const std::size_t n = py::len(entry);
        if (n < 2)
            throw py::index_error("clip plane " + std::to_string(i) + " has " + std::to_string(n) +
                                  " item(s); a clip plane is a point and a normal");
        planes.push_back({vectorArg(entry[py::int_(0)]), vectorArg(entry[py::int_(1)])});
        ++i;
    }
    return planes;
}

// A parameter list: its items as texts (a number as str() writes it).
kormand::utils::Paras parasArg(py::handle paras) {
    kormand::utils::Paras out;
    for (py::handle item : paras) out.push_back(py::str(item).cast<std::string>());
    return out;
}

// ---------------------------------------------------------------------------
// Element builders

py::object CreateStraightStructure(py::object ifcFile, const std::string& structureType, const std::string& Name,
                                   py::handle section, double L, py::handle position, py::handle direction,
                                   py::handle refDirection, py::handle solid_position, py::handle solid_refDirection,
                                   py::handle solid_direction, py::handle clip_planes, py::handle section2,
                                   py::handle cut, py::handle unite) {
    kormand::utils::StraightStructure s;
    s.structureType = structureType;
    s.name = Name;
    s.section = section;
    s.L = L;
    s.position = vectorArg(position);
    s.direction = directionArg(direction);
    s.refDirection = directionArg(refDirection);
    const Vector solidDirection = directionArg(solid_direction);
    const Vector solidRefDirection = directionArg(solid_refDirection);
    const bool defaultFrame = isOrigin(solid_position) && solidDirection.same(Vector(0.0, 0.0, 1.0)) &&
                              solidRefDirection.same(Vector(1.0, 0.0, 0.0));
    if (!defaultFrame)
        s.solid = kormand::utils::SolidFrame{vectorArg(solid_position), solidDirection, solidRefDirection};
    s.clipPlanes = clipPlanesArg(clip_planes);
    s.section2 = optionalEntity(section2);
    s.unite = optionalEntity(unite);
    s.cut = optionalEntity(cut);
    return kormand::utils::CreateStraightStructure(IfcFile(std::move(ifcFile)), s)->entity;
}

py::object CreateArcStructure(py::object ifcFile, const std::string& structureType, const std::string& Name,
                              py::handle section, py::handle axis, double angle, py::handle position,
                              py::handle direction, py::handle refDirection) {
    kormand::utils::ArcStructure a;
    a.structureType = structureType;
    a.name = Name;
    a.section = section;
    a.axis = axis;
    a.angle = angle;
    a.position = vectorArg(position);
    a.direction = vectorArg(direction);
    a.refDirection = vectorArg(refDirection);
    return kormand::utils::CreateArcStructure(IfcFile(std::move(ifcFile)), a)->entity;
}

// ---------------------------------------------------------------------------
// Member builders: rows become records; the C++ builder runs without the
// interpreter lock until it creates entities, as on the driver's workers.

py::list CreateColumn(py::object ifcfile, py::handle column, py::handle stdFlr) {
    const IfcFile f(std::move(ifcfile));
    const kormand::ColumnRow row = kormand::ColumnRow::from_py(column);
    const kormand::StdFlrRow floor = kormand::StdFlrRow::from_py(stdFlr);
    ProductList products;
    {
        py::gil_scoped_release release;
        products = kormand::utils::CreateColumn(f, row, floor);
    }
    return kormand::entities(products);
}

}  // namespace

PYBIND11_MODULE(Utils, m) {
    m.doc() = "Element builders and member builders: IFC elements from the rows of a model database.";

    // What the builders rest on, loaded once here.
    py::module_ App = py::module_::import("App");
    m.attr("App") = App;
    m.attr("ifcopenshell") = py::module_::import("ifcopenshell");
    m.attr("makeProfiles") = py::module_::import("Sect").attr("makeProfiles");
    m.attr("DraftVecUtils") = App.attr("DraftVecUtils");
    m.attr("Vector") = App.attr("Vector");
    m.attr("config") = py::module_::import("config");

    m.def("create_guid", &kormand::create_guid, "A new 22-character IFC GlobalId from a new time-based UUID.");

    // --- Assemblies and materials ---------------------------------------------
    m.def(
        "AddMaterial",
        [](py::object ifcfile, py::handle element, py::handle mat) {
            kormand::utils::AddMaterial(IfcFile(std::move(ifcfile)), element);
        },
        py::arg("ifcfile"), py::arg("element"), py::arg("mat"),
        "Relates the element to a new material named \"Concrete\"; mat is not read.");
    m.def(
        "CreateAssembly",
        [](py::object ifcfile, const std::string& name, py::handle elements) {
            return kormand::utils::CreateAssembly(IfcFile(std::move(ifcfile)), name, elements);
        },
        py::arg("ifcfile"), py::arg("name"), py::arg("elements"),
        "A new IfcElementAssembly that aggregates the elements, in their order.");

    // --- Element builders ------------------------------------------------------
    m.def("CreateStraightStructure", &CreateStraightStructure, py::arg("ifcFile"), py::arg("structureType"),
          py::arg("Name"), py::arg("section"), py::arg("L"), py::arg("position"), py::arg("direction"),
          py::arg("refDirection"), py::arg("solid_position") = py::make_tuple(0.0, 0.0, 0.0),
          py::arg("solid_refDirection") = py::make_tuple(1.0, 0.0, 0.0),
          py::arg("solid_direction") = py::make_tuple(0.0, 0.0, 1.0), py::arg("clip_planes") = py::none(),
          py::arg("section2") = py::none(), py::arg("cut") = py::none(), py::arg("union") = py::none(),
          "A new element whose body is the section extruded (tapered, clipped, united, cut) in its member frame.");
    m.def("CreateArcStructure", &CreateArcStructure, py::arg("ifcFile"), py::arg("structureType"), py::arg("Name"),
          py::arg("section"), py::arg("axis"), py::arg("angle"), py::arg("position"), py::arg("direction"),
          py::arg("refDirection"), "A new element whose body is the section revolved about the axis by angle degrees.");

    // --- Offset centre lines, eccentric joints, beam joint trimming ---------------
    namespace host = kormand::utils::host;
    m.def("findIntersection", &host::findIntersection, py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"),
          py::arg("x3"), py::arg("y3"), py::arg("x4"), py::arg("y4"),
          "The crossing point (px, py) of the line through (x1, y1), (x2, y2) and the line through (x3, y3), (x4, y4).");
    m.def("getCentLineOffset", &host::getCentLineOffset, py::arg("element"), py::arg("type"),
          "The two ends of a member's reference line moved to the left by its eccentricity (type \"beam\" or a wall row).");
    m.def("reviseEcc", &host::reviseEcc, py::arg("target"), py::arg("reference"), py::arg("jt"), py::arg("type"),
          "Signed distance from target's end at joint jt to where the two offset centre lines cross.");
    m.def("adjustBeam", &host::adjustBeam, py::arg("beam"), py::arg("connectBeams"),
          "The beam's plan ends trimmed at its joints and the clip planes of its skew ends: "
          "(x1, y1, p_plane1, v_plane1, x2, y2, p_plane2, v_plane2).");

    // --- Section rules -----------------------------------------------------------
    m.def(
        "getHeightOfSect",
        [](double kind, py::handle paras) { return kormand::utils::getHeightOfSect(kind, parasArg(paras)); },
        py::arg("kind"), py::arg("paras"), "The depth of a section from its kind and parameter list.");
    m.def(
        "reviseDirection",
        [](const Vector& v, double kind, py::handle paras) {
            return kormand::utils::reviseDirection(v, kind, parasArg(paras));
        },
        py::arg("v"), py::arg("kind"), py::arg("paras"),
        "A tapered beam's extrusion vector tilted so that both end sections stay flush with its top.");
    m.def("CreateSubBeam", &host::CreateSubBeam, py::arg("ifcfile"), py::arg("beam"), py::arg("stdFlr"),
          "The elements of one secondary-beam row: one beam, or the assembly of a two-material one; empty when skipped.");
    m.def("CreateBeam", &host::CreateBeam, py::arg("ifcfile"), py::arg("beam"), py::arg("stdFlr"),
          py::arg("connectBeams"),
          "The products of one beam row, trimmed at its joints: one beam, or the assembly of a composite beam; "
          "empty when skipped.");
    m.def("IsTaper", &kormand::utils::IsTaper, py::arg("kind"), "Whether the section kind is tapered.");

    // --- Member builders ---------------------------------------------------------
    m.def("CreateColumn", &CreateColumn, py::arg("ifcfile"), py::arg("column"), py::arg("stdFlr"),
          "The elements of one column row: one column, or the assembly of a two-material column; empty when skipped.");
    m.def("CreateBrace", &host::CreateBrace, py::arg("ifcfile"), py::arg("brace"), py::arg("stdFlr"),
          "The elements of one brace row: one member, or the assembly of a two-material brace; empty when skipped.");
}
