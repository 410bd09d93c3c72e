// Module Sect: section profiles as the host calls them. Thin wrappers: each
// builder runs inside an IfcSection, so host threads that create profiles at
// the same time are serialised like the conversion's own workers.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>


#include "sect/sect.hpp"
#include "core/ifc.hpp"
#include "core/pyrow.hpp"

namespace py = pybind11;
namespace app = kormand::app;
namespace sect = kormand::sect;
using app::Vector;
using kormand::IfcFile;
using kormand::IfcSection;

namespace {

// A kind code as a number by the number rule (core/pyrow.hpp): None and nan
// equal no code, as a section row without a kind; a text is the ValueError
// naming it.
double kindCode(py::handle kind) { return kormand::hostNum(kind, "the kind code").v; }

// Binds a builder: the IFC file first, then its dimensions.
template <auto Builder, typename... Dims>
py::object build(py::object ifcfile, Dims... dims) {
    // Declared before the call, so it is held while the IfcFile wrapper is built, the builder runs
    // and its result is returned; the guard ends only when build returns.
    IfcSection section;
    // pybind11 converts each dimension to double before build is entered, so an argument that is
    // no number fails at the binding, before any section is taken.
    return Builder(IfcFile(std::move(ifcfile)), dims...);
}

}  // namespace

PYBIND11_MODULE(Sect, m) {
    // Imported first so that the App module's types, among them the Vector that Polygon_Section
    // takes, are registered with pybind11 before any call converts them.
    py::module_::import("App");
    m.doc() = "Section profiles: IFC profile definitions of the section kinds, the tapered-section test and section areas.";

    // kind and shapeValue come in as raw handles so that they are checked here rather than by
    // pybind11's own conversions: kind by the number rule through kindCode, shapeValue by the test
    // below.
    m.def(
        "makeProfiles",
        [](py::object ifcfile, py::handle kind, py::handle shapeValue) {
            // Only a Python str passes; bytes or None are a TypeError naming the type, e.g. None
            // gives "makeProfiles: shapeValue must be a text, not NoneType".
            if (!PyUnicode_Check(shapeValue.ptr()))
                throw py::type_error(std::string("makeProfiles: shapeValue must be a text, not ") +
                                     Py_TYPE(shapeValue.ptr())->tp_name);
            return sect::makeProfiles(IfcFile(std::move(ifcfile)), kindCode(kind), shapeValue.cast<std::string>());
        },
        py::arg("ifcfile"), py::arg("kind"), py::arg("shapeValue"),
        "The profile list of a section kind and parameter text, cached per kind and text in config.dict_profile.");

    // These two take a connection and no IFC file, so they are bound directly, without build and
    // without an IfcSection.
    m.def("TaperSects", &sect::TaperSects, py::arg("conn"), py::arg("table"),
          "True when the section table holds a tapered kind (21, 22, 23, 30, 50, 51).");
    m.def("hasTaperSects", &sect::hasTaperSects, py::arg("conn"),
          "True when the beam, column or brace section table holds a tapered kind.");

    // Each build instantiation lists the builder's dimension types after the file. pybind11 takes
    // the parameter count from build's signature, so there must be one py::arg for the file plus
    // one per listed type: here ifcfile, b and h.
    m.def("Rect_Section", &build<sect::Rect_Section, double, double>, py::arg("ifcfile"), py::arg("b"), py::arg("h"));
    m.def("Circle_Section", &build<sect::Circle_Section, double>, py::arg("ifcfile"), py::arg("D"));
    m.def("CH_Section", &build<sect::CH_Section, double, double>, py::arg("ifcfile"), py::arg("outD"),
          py::arg("inD"));
    m.def("RH_Section", &build<sect::RH_Section, double, double, double>, py::arg("ifcfile"), py::arg("b"),
          py::arg("h"), py::arg("t"));
    m.def("Trap_Section", &build<sect::Trap_Section, double, double, double, double>, py::arg("ifcfile"),
          py::arg("bot_width"), py::arg("height"), py::arg("l_extend"), py::arg("r_extend"));
    m.def("I_Section", &build<sect::I_Section, double, double, double, double, double>, py::arg("ifcfile"),
          py::arg("W"), py::arg("D"), py::arg("tw"), py::arg("tf"), py::arg("r"));

    m.def("T_Section", &build<sect::T_Section, double, double, double, double, double>, py::arg("ifcfile"),
          py::arg("W"), py::arg("D"), py::arg("tw"), py::arg("tf"), py::arg("r"));
    m.def("U_Section", &build<sect::U_Section, double, double, double, double, double>, py::arg("ifcfile"),
          py::arg("W"), py::arg("D"), py::arg("tw"), py::arg("tf"), py::arg("r"));
    m.def("L_Section", &build<sect::L_Section, double, double, double, double>, py::arg("ifcfile"), py::arg("W_"),
          py::arg("D_"), py::arg("t"), py::arg("r"));
    m.def("L_Section_Ex", &build<sect::L_Section_Ex, double, double, double, double>, py::arg("ifcfile"),
          py::arg("W_"), py::arg("D_"), py::arg("tw"), py::arg("tf"));

    m.def("RH_Section_Ex", &build<sect::RH_Section_Ex, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("b"), py::arg("h"), py::arg("tt"), py::arg("tl"), py::arg("tb"), py::arg("tr"));
    m.def("I_Section_Ex", &build<sect::I_Section_Ex, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("web"), py::arg("height"), py::arg("bot_width"), py::arg("top_width"),
          py::arg("bot_thick"), py::arg("top_thick"));
    m.def("Double_I_Section", &build<sect::Double_I_Section, double, double, double, double>, py::arg("ifcfile"),
          py::arg("width"), py::arg("height"), py::arg("web"), py::arg("flange"));
    m.def("Double_I_Section_Ex",
          &build<sect::Double_I_Section_Ex, double, double, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("v_web"), py::arg("v_height"), py::arg("v_flange"), py::arg("v_width"),
          py::arg("h_web"), py::arg("h_height"), py::arg("h_flange"), py::arg("h_width"));
    // A documentation string that begins with a Chinese line keeps that line as
    // the host has always read it; the line after it says it in English.
    m.def("HV_Section", &build<sect::HV_Section, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("web"), py::arg("height"), py::arg("top_height"), py::arg("flange_tk"),
          py::arg("flange_l_width"), py::arg("flange_r_width"),
          "十字型\nA cross: an upright plate crossed by a flat plate top_height below its top.");
    m.def("TI_Section", &build<sect::TI_Section, double, double, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("B"), py::arg("H"), py::arg("T"), py::arg("F"), py::arg("U"), py::arg("D"),
          py::arg("L"), py::arg("P"),
          "T型工截面\nA T-type I-section: an I-section lying on its side with a T hanging below its web.");
    m.def("U_Section_Ex", &build<sect::U_Section_Ex, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("web"), py::arg("height"), py::arg("top_width"), py::arg("top_thick"),
          py::arg("bot_width"), py::arg("bot_thick"),
          "坐标原点可能须调整\nA channel whose flanges may differ; its origin may need adjusting.");
    // edgeCount is listed as double, so a host integer such as 6 reaches the builder as 6.0
    // through pybind11's numeric conversion.
    m.def("NGon_Section", &build<sect::NGon_Section, double, double>, py::arg("ifcfile"), py::arg("diameter"),
          py::arg("edgeCount"), "正多边形\nA regular polygon.");

    m.def("Comp1_Section", &build<sect::Comp1_Section, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("B"), py::arg("H"), py::arg("U"), py::arg("T"), py::arg("D"), py::arg("F"));
    m.def("Comp2_Section", &build<sect::Comp2_Section, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("B"), py::arg("H"), py::arg("U"), py::arg("T"), py::arg("D"), py::arg("F"));
    m.def("Double_U_Section", &build<sect::Double_U_Section, double, double, double, double, double, double, double>,
          py::arg("ifcfile"), py::arg("web"), py::arg("height"), py::arg("top_width"), py::arg("top_thick"),
          py::arg("bot_width"), py::arg("bot_thick"), py::arg("dist"));

    // A lambda rather than build, since its arguments are a Vector and a list of Vectors;
    // pybind11/stl.h lets the host pass a Python list for the vector. It takes the same IfcSection
    // around the call.
    m.def(
        "Polygon_Section",
        [](py::object ifcfile, const Vector& v0, const std::vector<Vector>& points) {
            IfcSection section;
            return sect::Polygon_Section(IfcFile(std::move(ifcfile)), v0, points);
        },
        py::arg("ifcfile"), py::arg("v0"), py::arg("points"),
        "A planar polygon profile that takes sloped faces into account; v0 is the normal vector of the face.");

    // Bound directly, without an IfcSection. get_Area walks a derived profile down to its first
    // non-derived parent and picks the area formula by entity type. A type it has no formula for
    // raises KeyError with the type name.
    m.def("get_Area", &sect::get_Area, py::arg("profile"), "The area of a profile definition.");
}
