// Finite numbers. A number the geometry computes with or the IFC file takes
// must be finite: the file has no inf or nan, and a value that overflowed on
// the way would otherwise fail deep inside the IFC library. Every such check
// ends the conversion with a ValueError in one form, naming the member and
// the field:
//
//     <name>: <field> is not a finite number: <value>
//     <name>: <field> is not a finite number
//
// A number read from the model is read in one of two ways, and its error
// always names the value as the host writes it (None for NULL, 'abc' for a
// text, nan, inf):
//
//   - a numeric field of a member's row (finite(row, &Row::Field), in
//     core/pyrow.hpp, which names the field from the row's layout):
//         Beam_1: Ecc is not a finite number: None
//         Beam_1: the HDiff of its joint 4 is not a finite number: inf
//   - an item of a list text, the items separated by commas and counted from 0
//     (itemValue, or finiteItem(row, &Row::Field, ...) in core/pyrow.hpp): a
//     section's ShapeVal, a slab's Xs, a fold property's Value; a missing
//     item (or a NULL text) is None:
//         Beam_1: item 2 of the ShapeVal of its section '1,300,abc' is not a finite number: 'abc'
//         Beam_3: item 1 of the ShapeVal of its section '26' is not a finite number: None
//
// A number the conversion computes (a length or a point that overflowed) is
// named by what it is for: a number in the second form, without a value
// (finite(v, name, field) below); a point or a direction with its three
// coordinates as the value.
//
// The error is a plain C++ exception that needs no interpreter lock: builders
// raise it on the pool's workers, and pybind11 turns it into the host's
// ValueError when it reaches the host. Reading a sound value builds no text.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/names.hpp"
#include "core/pytext.hpp"

namespace kormand {

// A field as errors name it: a column of the member's own row by its name
// ("Ecc"), or a column of a row the member refers to as "the <column> of
// <of> <ref>" ("the HDiff of its joint 4", "the B of its section"); `ref`, that
// row's id, is left out when it is none.
struct FieldName {
    std::string_view column;  // the database column's own name
    std::string_view of = {};
    Num ref = {};

    std::string text() const;
};

// Throws the error for a value as read (the first form).
[[noreturn]] void notFinite(const Member& member, const FieldName& field, const Num& value);
// Throws the error for a computed value. `name` is the member as messages name
// it ("Beam_1", "floor 2"); `value` is left out when empty.
[[noreturn]] void notFinite(std::string_view name, std::string_view field, std::string_view value = {});

// A computed value when it is finite; the error without a value otherwise.
inline double finite(double v, std::string_view name, std::string_view field) {
    if (!std::isfinite(v)) notFinite(name, field);
    return v;
}

// Item `k` of a list text as a number (float() of the item, as the host reads
// a text: blanks around it, underscores between digits), when the list has
// that item and it is a finite number; none otherwise. `items` is the text
// split at its commas (less what the list does not count, such as a trailing
// comma).
std::optional<double> finiteItem(const std::vector<std::string>& items, std::size_t k);
// Throws the error for item `k` of `items` (the list's value None when it has
// no item `k`); `text` is the text as the row holds it, null for NULL.
[[noreturn]] void notFiniteItem(const Member& member, const FieldName& field, const std::string* text,
                                const std::vector<std::string>& items, std::size_t k);

// Item `k` of a list text (`items`: the text split at its commas) as a finite
// number; otherwise the error naming `member`, `field`, the text and the item.
// `text()` gives the text as the row holds it (none for NULL), asked only for
// the error: the one reader of a list item.
template <class TextOf>
double itemValue(const std::vector<std::string>& items, std::size_t k, const Member& member, const FieldName& field,
                 TextOf&& text) {
    if (const std::optional<double> v = finiteItem(items, k)) return *v;
    const std::optional<std::string> t = text();
    notFiniteItem(member, field, t ? &*t : nullptr, items, k);
}

// A member that stands on joints of its grid line (a wall's or a cantilever
// slab's two ends, an arc beam's centre) needs each to have a plan point. The
// error for one that has none (its X or Y NULL, as for a joint missing from
// tblJoint) names the member, the joint and where it stands (`place`, such as
// "end 1 of its grid line 88"); a joint whose id the row does not give is
// named by its place alone:
//
//     Wall_5: joint 77 (end 1 of its grid line 88) has no plan point (X, Y)
//     CantiSlab_5: the joint at end 1 of its grid line 88 has no plan point (X, Y)
//     Beam_1: joint 99 (the centre of its arc) has no plan point (X, Y)
[[noreturn]] void noPlanPoint(const Member& member, const Num& joint, std::string_view place);
// A member's grid line as its errors name it: "its grid line 88", or "its grid
// line" when the row gives no id.
std::string gridLineOf(const Num& gridID);
// "end 1 of its grid line 88".
std::string endOfGridLine(int end, const Num& gridID);
// The error for a grid line that is not there: "Wall_5: its grid line 99 is missing".
[[noreturn]] void missingGridLine(const Member& member, const Num& gridID);

}  // namespace kormand
