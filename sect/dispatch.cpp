// From a section's kind code and parameter text to its profiles, cached per
// conversion in config.dict_profile under the text.
#include <cmath>
#include <string>
#include <vector>

#include "core/pytext.hpp"
#include "sect/sect.hpp"

namespace sect {

namespace {

using Profiles = std::vector<py::object>;
// Items 1 to N of the parameter text as numbers; p[0] is not read.
using Items = const double*;
using Build = Profiles (*)(const IfcFile&, Items);

enum Shape : bool { Plain = false, Tapered = true };

struct KindRow {
    int code;
    Shape shape;   // a tapered kind has no profile in an IFC2X3 file
    int items;     // reads items 1 to `items` of the text
    Build build;
};

// The section kinds, one row each. Tapered kinds give the start and the end
// section of the member; composite kinds (12 to 15, 101 to 105) the parts of
// the two materials, the outer one first.
const KindRow kKinds[] = {
    // rectangle
    {1, Plain, 2, [](const IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2])}; }},
    // I-section
    {2, Plain, 4, [](const IfcFile& f, Items p) -> Profiles { return {I_Section(f, p[3], p[2], p[1], p[4], 0.0)}; }},
    // circle
    {3, Plain, 1, [](const IfcFile& f, Items p) -> Profiles { return {Circle_Section(f, p[1])}; }},
    // regular polygon
    {4, Plain, 2, [](const IfcFile& f, Items p) -> Profiles { return {NGon_Section(f, p[1], p[2])}; }},
    // channel: the standard shape when both flanges are equal
    {5, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         if (p[3] == p[5] && p[4] == p[6]) return {U_Section(f, p[3], p[2], p[1], p[4], 0.0)};
         return {U_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6])};
     }},
    // cross of two plates
    {6, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles { return {HV_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; }},
    // hollow rectangle: the standard shape when all four walls are equal
    {7, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         if (p[3] == p[4] && p[4] == p[5] && p[5] == p[6]) return {RH_Section(f, p[1], p[2], p[3])};
         return {RH_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6])};
     }},
    // hollow circle
    {8, Plain, 2, [](const IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2])}; }},
    // two channels; item 4 is the thickness of both flanges
    {9, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Double_U_Section(f, p[1], p[2], p[3], p[4], p[5], p[4], p[6])};
     }},
    // cross of two I-sections, each as web, height, flange, width
    {10, Plain, 8,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Double_I_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8])};
     }},
    // symmetric trapezium: item 3 extends the top edge on both sides
    {11, Plain, 3,
     [](const IfcFile& f, Items p) -> Profiles { return {Trap_Section(f, p[1], p[2], p[3], p[3])}; }},
    // hollow circle and the circle that fills it
    {12, Plain, 2,
     [](const IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2]), Circle_Section(f, p[2])}; }},
    // rectangle and I-section
    {13, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), I_Section(f, p[5], p[4], p[3], p[6], 0.0)};
     }},
    // rectangle and hollow rectangle; a rectangle of the tube's outer size
    // becomes its inside (item 5 the side walls, item 6 top and bottom)
    {14, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         double b = p[1], h = p[2];
         if (p[1] == p[3] && p[2] == p[4]) {
             b = p[1] - 2 * p[5];
             h = p[2] - 2 * p[6];
         }
         py::object inner = Rect_Section(f, b, h);
         if (p[5] == p[6]) return {inner, RH_Section(f, p[3], p[4], p[5])};
         return {inner, RH_Section_Ex(f, p[3], p[4], p[6], p[5], p[6], p[5])};
     }},
    // rectangle and cross of two equal I-sections
    {15, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), Double_I_Section(f, p[6], p[5], p[3], p[4])};
     }},
    // tapered rectangle: heights items 2 and 3
    {21, Tapered, 3,
     [](const IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2]), Rect_Section(f, p[1], p[3])}; }},
    // tapered I-section: depths items 3 and 4; the standard shape when the flanges are equal
    {22, Tapered, 7,
     [](const IfcFile& f, Items p) -> Profiles {
         if (p[1] == p[2] && p[6] == p[7])
             return {I_Section(f, p[2], p[3], p[5], p[7], 0.0), I_Section(f, p[2], p[4], p[5], p[7], 0.0)};
         return {I_Section_Ex(f, p[5], p[3], p[1], p[2], p[6], p[7]),
                 I_Section_Ex(f, p[5], p[4], p[1], p[2], p[6], p[7])};
     }},
    // tapered hollow rectangle: heights items 2 and 3, item 4 the side walls, item 5 top and bottom
    {23, Tapered, 5,
     [](const IfcFile& f, Items p) -> Profiles {
         return {RH_Section_Ex(f, p[1], p[2], p[5], p[4], p[5], p[4]),
                 RH_Section_Ex(f, p[1], p[3], p[5], p[4], p[5], p[4])};
     }},
    // built-up section of six plates
    {24, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles { return {Comp1_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; }},
    // built-up section of eight plates
    {25, Plain, 6,
     [](const IfcFile& f, Items p) -> Profiles { return {Comp2_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; }},
    // no profile
    {26, Plain, 0, [](const IfcFile&, Items) -> Profiles { return {}; }},
    // angle: the standard shape when both legs are equally thick
    {28, Plain, 4,
     [](const IfcFile& f, Items p) -> Profiles {
         if (p[1] == p[4]) return {L_Section(f, p[3], p[2], p[1], 0.0)};
         return {L_Section_Ex(f, p[3], p[2], p[1], p[4])};
     }},
    // T-section
    {29, Plain, 4, [](const IfcFile& f, Items p) -> Profiles { return {T_Section(f, p[3], p[2], p[1], p[4], 0.0)}; }},
    // tapered hollow circle
    {30, Tapered, 4,
     [](const IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2]), CH_Section(f, p[3], p[4])}; }},
    // tapered cross of two I-sections: the vertical I's height is item 9 at the
    // start and item 2 at the end
    {50, Tapered, 9,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Double_I_Section_Ex(f, p[1], p[9], p[3], p[4], p[5], p[6], p[7], p[8]),
                 Double_I_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8])};
     }},
    // tapered T-shaped I-section: depth of the T item 6 at the start, item 7 at the end
    {51, Tapered, 9,
     [](const IfcFile& f, Items p) -> Profiles {
         return {TI_Section(f, p[1], p[2], p[3], p[4], p[5], p[6], p[8], p[9]),
                 TI_Section(f, p[1], p[2], p[3], p[4], p[5], p[7], p[8], p[9])};
     }},
    // rectangle and cross of two I-sections, each as web, flange, height, width
    {101, Plain, 10,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), Double_I_Section_Ex(f, p[3], p[5], p[4], p[6], p[7], p[9], p[8], p[10])};
     }},
    // rectangle and hollow circle
    {102, Plain, 4,
     [](const IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2]), CH_Section(f, p[3], p[4])}; }},
    // circle and I-section
    {103, Plain, 5,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Circle_Section(f, p[1]), I_Section(f, p[4], p[3], p[2], p[5], 0.0)};
     }},
    // circle and hollow circle
    {104, Plain, 3,
     [](const IfcFile& f, Items p) -> Profiles { return {Circle_Section(f, p[1]), CH_Section(f, p[2], p[3])}; }},
    // circle and cross of two I-sections, each as web, flange, height, width
    {105, Plain, 9,
     [](const IfcFile& f, Items p) -> Profiles {
         return {Circle_Section(f, p[1]), Double_I_Section_Ex(f, p[2], p[4], p[3], p[5], p[6], p[8], p[7], p[9])};
     }},
    // no profile
    {301, Plain, 0, [](const IfcFile&, Items) -> Profiles { return {}; }},
    {302, Plain, 0, [](const IfcFile&, Items) -> Profiles { return {}; }},
    {303, Plain, 0, [](const IfcFile&, Items) -> Profiles { return {}; }},
    {405, Plain, 0, [](const IfcFile&, Items) -> Profiles { return {}; }},
};

constexpr int kMostItems = 10;

const KindRow* findKind(double kind) {
    for (const KindRow& row : kKinds)
        if (kind == row.code) return &row;  // NaN equals no code
    return nullptr;
}

std::string quoted(const std::string& text) { return py::repr(py::str(text)).cast<std::string>(); }

// Items 1 to row.items of the text as the host's float() reads them (white
// space around a number is accepted); each must be finite.
void readItems(const KindRow& row, const std::string& shapeValue, double* p) {
    const std::vector<std::string> items = core::py_split(shapeValue, ',');
    for (int i = 1; i <= row.items; ++i) {
        if (static_cast<std::size_t>(i) >= items.size())
            throw py::index_error("section text " + quoted(shapeValue) + " has no item " + std::to_string(i) +
                                  ": kind " + std::to_string(row.code) + " reads items 1 to " +
                                  std::to_string(row.items));
        if (!core::py_parse_float(items[i], p[i]))
            throw py::value_error("item " + std::to_string(i) + " of section text " + quoted(shapeValue) +
                                  " is not a number: " + quoted(items[i]));
        // "nan" and "inf" read as numbers, but no IFC attribute or coordinate
        // takes them: refused here, before any entity is made.
        if (!std::isfinite(p[i]))
            throw py::value_error("item " + std::to_string(i) + " of section text " + quoted(shapeValue) +
                                  " is not a finite number: " + quoted(items[i]));
    }
}

}  // namespace

py::list makeProfiles(const IfcFile& f, double kind, const std::string& shapeValue) {
    // Held from the look-up to the store: a text is built once, whoever asks.
    kormand::IfcSection section;
    py::object cache = py::module_::import("config").attr("dict_profile");
    py::str key(shapeValue);
    if (cache.contains(key)) {
        py::object cached = cache[key];
        if (!PyList_Check(cached.ptr()))
            throw py::type_error("config.dict_profile holds no profile list under " + quoted(shapeValue));
        return py::reinterpret_borrow<py::list>(cached);
    }
    py::list profiles;
    if (const KindRow* row = findKind(kind)) {
        if (row->shape == Tapered && f.isIfc2x3()) return py::list();  // not stored
        double p[kMostItems + 1] = {};
        readItems(*row, shapeValue, p);
        for (py::object& profile : row->build(f, p)) profiles.append(std::move(profile));
    }
    cache[key] = profiles;
    return profiles;
}

}  // namespace sect
