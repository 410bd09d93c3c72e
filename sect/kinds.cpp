#include "sect/kinds.hpp"

#include <cmath>
#include <utility>

#include "core/finite.hpp"
#include "core/pytext.hpp"
#include "sect/sect.hpp"
#include "sect/sizes.hpp"

namespace kormand::sect {

namespace {

using Profiles = std::vector<py::object>;
using Items = const double*;

// A kind without a profile has no sizes to fit.
bool none(Items) { return true; }

// Kind 14's rectangle: the tube's inside when it has the tube's outer size
// (item 5 the side walls, item 6 top and bottom), else items 1 by 2.
std::pair<double, double> tubeInside(Items p) {
    if (p[1] == p[3] && p[2] == p[4]) return {p[1] - 2 * p[5], p[2] - 2 * p[6]};
    return {p[1], p[2]};
}

// The section kinds, one row each:
//   code, tapered, items read, profiles, width item, depth item, end-depth item, level top,
//   how it is built, and which sizes it can build (the same calls, to sect/sizes.hpp).
// Tapered kinds give the start and the end section of the member; composite
// kinds (12 to 15, 101 to 105) the parts of the two materials, the outer one first.
const std::vector<SectionKind> kKinds = {
    // rectangle
    {1, false, 2, 1, 1, 2, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2])}; },
     [](Items p) { return sizes::Rect_Section(p[1], p[2]); }},
    // I-section
    {2, false, 4, 1, 3, 2, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {I_Section(f, p[3], p[2], p[1], p[4], 0.0)}; },
     [](Items p) { return sizes::I_Section(p[3], p[2], p[1], p[4]); }},
    // circle
    {3, false, 1, 1, 1, 1, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {Circle_Section(f, p[1])}; },
     [](Items p) { return sizes::Circle_Section(p[1]); }},
    // regular polygon: a whole number of edges, 3 to sizes::kMostPolygonEdges
    {4, false, 2, 1, 1, 0, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {NGon_Section(f, p[1], p[2])}; },
     [](Items p) { return sizes::NGon_Section(p[1], p[2]); }},
    // channel: the standard shape when both flanges are equal
    {5, false, 6, 1, 3, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         if (p[3] == p[5] && p[4] == p[6]) return {U_Section(f, p[3], p[2], p[1], p[4], 0.0)};
         return {U_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6])};
     },
     [](Items p) {
         if (p[3] == p[5] && p[4] == p[6]) return sizes::U_Section(p[3], p[2], p[1], p[4]);
         return sizes::U_Section_Ex(p[1], p[2], p[3], p[4], p[5], p[6]);
     }},
    // cross of two plates
    {6, false, 6, 1, 0, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {HV_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; },
     [](Items p) { return sizes::HV_Section(p[1], p[2], p[3], p[4], p[5], p[6]); }},
    // hollow rectangle: the standard shape when all four walls are equal
    {7, false, 6, 1, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         if (p[3] == p[4] && p[4] == p[5] && p[5] == p[6]) return {RH_Section(f, p[1], p[2], p[3])};
         return {RH_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6])};
     },
     [](Items p) {
         if (p[3] == p[4] && p[4] == p[5] && p[5] == p[6]) return sizes::RH_Section(p[1], p[2], p[3]);
         return sizes::RH_Section_Ex(p[1], p[2], p[3], p[4], p[5], p[6]);
     }},
    // hollow circle
    {8, false, 2, 1, 1, 1, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2])}; },
     [](Items p) { return sizes::CH_Section(p[1], p[2]); }},
    // two channels; item 4 is the thickness of both flanges
    {9, false, 6, 1, 3, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Double_U_Section(f, p[1], p[2], p[3], p[4], p[5], p[4], p[6])};
     },
     [](Items p) { return sizes::Double_U_Section(p[1], p[2], p[3], p[4], p[5], p[4], p[6]); }},
    // cross of two I-sections, each as web, height, flange, width
    {10, false, 8, 1, 4, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Double_I_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8])};
     },
     [](Items p) { return sizes::Double_I_Section_Ex(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]); }},
    // symmetric trapezium: item 3 extends the top edge on both sides
    {11, false, 3, 1, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Trap_Section(f, p[1], p[2], p[3], p[3])}; },
     [](Items p) { return sizes::Trap_Section(p[1], p[2], p[3], p[3]); }},
    // hollow circle and the circle that fills it
    {12, false, 2, 2, 1, 1, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2]), Circle_Section(f, p[2])}; },
     [](Items p) { return sizes::CH_Section(p[1], p[2]) && sizes::Circle_Section(p[2]); }},
    // rectangle and I-section
    {13, false, 6, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), I_Section(f, p[5], p[4], p[3], p[6], 0.0)};
     },
     [](Items p) { return sizes::Rect_Section(p[1], p[2]) && sizes::I_Section(p[5], p[4], p[3], p[6]); }},
    // rectangle and hollow rectangle; a rectangle of the tube's outer size
    // becomes its inside (item 5 the side walls, item 6 top and bottom)
    {14, false, 6, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         const auto [b, h] = tubeInside(p);
         py::object inner = Rect_Section(f, b, h);
         if (p[5] == p[6]) return {inner, RH_Section(f, p[3], p[4], p[5])};
         return {inner, RH_Section_Ex(f, p[3], p[4], p[6], p[5], p[6], p[5])};
     },
     [](Items p) {
         const auto [b, h] = tubeInside(p);
         if (p[5] == p[6]) return sizes::Rect_Section(b, h) && sizes::RH_Section(p[3], p[4], p[5]);
         return sizes::Rect_Section(b, h) && sizes::RH_Section_Ex(p[3], p[4], p[6], p[5], p[6], p[5]);
     }},
    // rectangle and cross of two equal I-sections
    {15, false, 6, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), Double_I_Section(f, p[6], p[5], p[3], p[4])};
     },
     [](Items p) { return sizes::Rect_Section(p[1], p[2]) && sizes::Double_I_Section(p[6], p[5], p[3], p[4]); }},
    // tapered rectangle: heights items 2 and 3
    {21, true, 3, 2, 1, 2, 3, true,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2]), Rect_Section(f, p[1], p[3])}; },
     [](Items p) { return sizes::Rect_Section(p[1], p[2]) && sizes::Rect_Section(p[1], p[3]); }},
    // tapered I-section: depths items 3 and 4; the standard shape when the flanges are equal
    {22, true, 7, 2, 2, 3, 4, true,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         if (p[1] == p[2] && p[6] == p[7])
             return {I_Section(f, p[2], p[3], p[5], p[7], 0.0), I_Section(f, p[2], p[4], p[5], p[7], 0.0)};
         return {I_Section_Ex(f, p[5], p[3], p[1], p[2], p[6], p[7]),
                 I_Section_Ex(f, p[5], p[4], p[1], p[2], p[6], p[7])};
     },
     [](Items p) {
         if (p[1] == p[2] && p[6] == p[7])
             return sizes::I_Section(p[2], p[3], p[5], p[7]) && sizes::I_Section(p[2], p[4], p[5], p[7]);
         return sizes::I_Section_Ex(p[5], p[3], p[1], p[2], p[6], p[7]) &&
                sizes::I_Section_Ex(p[5], p[4], p[1], p[2], p[6], p[7]);
     }},
    // tapered hollow rectangle: heights items 2 and 3, item 4 the side walls, item 5 top and bottom
    {23, true, 5, 2, 1, 2, 3, true,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {RH_Section_Ex(f, p[1], p[2], p[5], p[4], p[5], p[4]),
                 RH_Section_Ex(f, p[1], p[3], p[5], p[4], p[5], p[4])};
     },
     [](Items p) {
         return sizes::RH_Section_Ex(p[1], p[2], p[5], p[4], p[5], p[4]) &&
                sizes::RH_Section_Ex(p[1], p[3], p[5], p[4], p[5], p[4]);
     }},
    // built-up section of six plates
    {24, false, 6, 1, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Comp1_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; },
     [](Items p) { return sizes::Comp1_Section(p[1], p[2], p[3], p[4], p[5], p[6]); }},
    // built-up section of eight plates
    {25, false, 6, 1, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Comp2_Section(f, p[1], p[2], p[3], p[4], p[5], p[6])}; },
     [](Items p) { return sizes::Comp2_Section(p[1], p[2], p[3], p[4], p[5], p[6]); }},
    // no profile
    {26, false, 0, 0, 0, 2, 0, false, [](const kormand::IfcFile&, Items) -> Profiles { return {}; }, none},
    // angle: the standard shape when both legs are equally thick
    {28, false, 4, 1, 3, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         if (p[1] == p[4]) return {L_Section(f, p[3], p[2], p[1], 0.0)};
         return {L_Section_Ex(f, p[3], p[2], p[1], p[4])};
     },
     [](Items p) {
         if (p[1] == p[4]) return sizes::L_Section(p[3], p[2], p[1]);
         return sizes::L_Section_Ex(p[3], p[2], p[1], p[4]);
     }},
    // T-section
    {29, false, 4, 1, 3, 2, 0, false, [](const kormand::IfcFile& f, Items p) -> Profiles { return {T_Section(f, p[3], p[2], p[1], p[4], 0.0)}; },
     [](Items p) { return sizes::T_Section(p[3], p[2], p[1], p[4]); }},
    // tapered hollow circle
    {30, true, 4, 2, 1, 1, 3, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {CH_Section(f, p[1], p[2]), CH_Section(f, p[3], p[4])}; },
     [](Items p) { return sizes::CH_Section(p[1], p[2]) && sizes::CH_Section(p[3], p[4]); }},
    // tapered cross of two I-sections: the vertical I's height is item 9 at the
    // start and item 2 at the end
    {50, true, 9, 2, 0, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Double_I_Section_Ex(f, p[1], p[9], p[3], p[4], p[5], p[6], p[7], p[8]),
                 Double_I_Section_Ex(f, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8])};
     },
     [](Items p) {
         return sizes::Double_I_Section_Ex(p[1], p[9], p[3], p[4], p[5], p[6], p[7], p[8]) &&
                sizes::Double_I_Section_Ex(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
     }},
    // tapered T-shaped I-section: depth of the T item 6 at the start, item 7 at the end
    {51, true, 9, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {TI_Section(f, p[1], p[2], p[3], p[4], p[5], p[6], p[8], p[9]),
                 TI_Section(f, p[1], p[2], p[3], p[4], p[5], p[7], p[8], p[9])};
     },
     [](Items p) {
         return sizes::TI_Section(p[1], p[2], p[3], p[4], p[5], p[6], p[8], p[9]) &&
                sizes::TI_Section(p[1], p[2], p[3], p[4], p[5], p[7], p[8], p[9]);
     }},
    // rectangle and cross of two I-sections, each as web, flange, height, width
    {101, false, 10, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Rect_Section(f, p[1], p[2]), Double_I_Section_Ex(f, p[3], p[5], p[4], p[6], p[7], p[9], p[8], p[10])};
     },
     [](Items p) {
         return sizes::Rect_Section(p[1], p[2]) &&
                sizes::Double_I_Section_Ex(p[3], p[5], p[4], p[6], p[7], p[9], p[8], p[10]);
     }},
    // rectangle and hollow circle
    {102, false, 4, 2, 1, 2, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Rect_Section(f, p[1], p[2]), CH_Section(f, p[3], p[4])}; },
     [](Items p) { return sizes::Rect_Section(p[1], p[2]) && sizes::CH_Section(p[3], p[4]); }},
    // circle and I-section
    {103, false, 5, 2, 1, 1, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Circle_Section(f, p[1]), I_Section(f, p[4], p[3], p[2], p[5], 0.0)};
     },
     [](Items p) { return sizes::Circle_Section(p[1]) && sizes::I_Section(p[4], p[3], p[2], p[5]); }},
    // circle and hollow circle
    {104, false, 3, 2, 1, 1, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles { return {Circle_Section(f, p[1]), CH_Section(f, p[2], p[3])}; },
     [](Items p) { return sizes::Circle_Section(p[1]) && sizes::CH_Section(p[2], p[3]); }},
    // circle and cross of two I-sections, each as web, flange, height, width
    {105, false, 9, 2, 1, 1, 0, false,
     [](const kormand::IfcFile& f, Items p) -> Profiles {
         return {Circle_Section(f, p[1]), Double_I_Section_Ex(f, p[2], p[4], p[3], p[5], p[6], p[8], p[7], p[9])};
     },
     [](Items p) {
         return sizes::Circle_Section(p[1]) &&
                sizes::Double_I_Section_Ex(p[2], p[4], p[3], p[5], p[6], p[8], p[7], p[9]);
     }},
    // no profile
    {301, false, 0, 0, 0, 2, 0, false, [](const kormand::IfcFile&, Items) -> Profiles { return {}; }, none},
    {302, false, 0, 0, 0, 2, 0, false, [](const kormand::IfcFile&, Items) -> Profiles { return {}; }, none},
    {303, false, 0, 0, 0, 2, 0, false, [](const kormand::IfcFile&, Items) -> Profiles { return {}; }, none},
    {405, false, 0, 0, 0, 2, 0, false, [](const kormand::IfcFile&, Items) -> Profiles { return {}; }, none},
};


}  // namespace

const std::vector<SectionKind>& sectionKinds() { return kKinds; }

const SectionKind* sectionKind(double kind) {
    for (const SectionKind& row : kKinds)
        if (kind == row.code) return &row;  // NaN equals no code
    return nullptr;
}

bool isTapered(double kind) {
    const SectionKind* row = sectionKind(kind);
    return row && row->tapered;
}

std::size_t profileCount(double kind, bool ifc4) {
    const SectionKind* row = sectionKind(kind);
    if (!row || (row->tapered && !ifc4)) return 0;
    return static_cast<std::size_t>(row->profiles);
}

kormand::FieldName shapeValueField(const kormand::Member& member) {
    // A member's section text is the ShapeVal of its section; the host's own
    // call of a section names no member.
    return {"ShapeVal", member.kind == kormand::MemberKind::None ? "" : "its section"};
}

void readItems(const SectionKind& row, const std::string& shapeValue, double* p, const kormand::Member& member) {
    const std::vector<std::string> items = kormand::py_split(shapeValue, ',');
    // "nan" and "inf" read as numbers, but no IFC attribute or coordinate
    // takes them: refused here, before any entity is made.
    for (int i = 1; i <= row.items; ++i)
        p[i] = kormand::itemValue(items, static_cast<std::size_t>(i), member, shapeValueField(member),
                                  [&] { return std::optional<std::string>(shapeValue); });
}

}  // namespace kormand::sect
