// The section kinds, one row each: how many profiles a kind gives and how it
// builds them, whether it is tapered, and what the items of its parameter text
// mean (which one is its width, its depth, its end depth). Every place that
// asks about a kind asks this table.
//
// The rows themselves are plain values: a member builder reads them without
// the interpreter lock. Only `build` creates entities.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/finite.hpp"
#include "core/ifc.hpp"
#include "core/names.hpp"

namespace kormand::sect {

namespace py = pybind11;

// The most items any kind reads (items 1 to 10; item 0 is the kind code).
inline constexpr int kMostItems = 10;

struct SectionKind {
    using Build = std::vector<py::object> (*)(const kormand::IfcFile&, const double* items);
    using Fits = bool (*)(const double* items);

    int code;
    bool tapered;       // start and end section of a member; only IFC4 can express it
    int items;          // reads items 1 to `items` of the text
    int profiles;       // how many profiles it gives: the start and end section, or two materials, the outer first
    int width;          // item of its overall width (0: none)
    int depth;          // item of its depth (0: the regular polygon's, worked out from its diameter)
    int endDepth;       // item of a tapered kind's depth at the end (0: none)
    bool levelTop;      // a tapered beam whose top stays level: its axis tilts by half the change of depth
    Build build;
    // Whether the items give profiles that `build` can draw soundly in either
    // schema (sect/sizes.hpp: the rules of each profile it makes, on the sizes
    // it passes); plain values, no lock.
    Fits fits;
};

// The row of a kind code, compared by value (21.0 is kind 21); none for a code
// that has no row (NaN matches none).
const SectionKind* sectionKind(double kind);

// Every row, in table order.
const std::vector<SectionKind>& sectionKinds();

// Whether the kind is tapered.
bool isTapered(double kind);

// How many profiles makeProfiles gives for the kind: 0 for a kind without a
// row or a profile, and for a tapered kind under IFC2X3.
std::size_t profileCount(double kind, bool ifc4);

// Items 1 to kind.items of a section text as numbers (p[1] ...; p[0] is not
// read). A missing item, one that is not a number or one that is not finite
// is the error of a list item (core/finite.hpp) naming `member`, the item and
// the text.
void readItems(const SectionKind& kind, const std::string& shapeValue, double* p,
               const kormand::Member& member = {});

// A section text as errors name it: the ShapeVal of `member`'s section, or
// plain ShapeVal where no member is named.
kormand::FieldName shapeValueField(const kormand::Member& member);

}  // namespace kormand::sect
