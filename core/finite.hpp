// Finite numbers. A number the geometry computes with or the IFC file takes
// must be finite: the file has no inf or nan, and a value that overflowed on
// the way would otherwise fail deep inside the IFC library. Every such check
// ends the conversion with a ValueError in one form, naming the member and
// the field:
//
//     <name>: <field> is not a finite number
//     <name>: <field> is not a finite number: <value>
//
// the second where the value as read says more than the field does (the text
// 'nan' in a text column, the three coordinates of a point).
//
// The error is a plain C++ exception that needs no interpreter lock: builders
// raise it on the pool's workers, and pybind11 turns it into the host's
// ValueError when it reaches the host.
#pragma once

#include <cmath>
#include <limits>
#include <string_view>

#include "core/names.hpp"
#include "core/pytext.hpp"

namespace kormand {

// Throws the error. `name` is the member as messages name it ("Beam_1",
// "floor 2"); empty where the caller puts the member's name in front (the item
// of a section text that many members share). `value` is left out when empty.
[[noreturn]] void notFinite(std::string_view name, std::string_view field, std::string_view value = {});
// The same naming `member`, its name put together only when the error is raised.
[[noreturn]] void notFinite(const Member& member, std::string_view field);

// `v` when it is finite; the error otherwise.
inline double finite(double v, std::string_view name, std::string_view field) {
    if (!std::isfinite(v)) notFinite(name, field);
    return v;
}
inline double finite(double v, const Member& member, std::string_view field) {
    if (!std::isfinite(v)) notFinite(member, field);
    return v;
}

// The value of a row's number when it is finite; none counts as not finite.
inline double finite(const Num& n, std::string_view name, std::string_view field) {
    return finite(n.isNull() ? std::numeric_limits<double>::quiet_NaN() : n.v, name, field);
}
inline double finite(const Num& n, const Member& member, std::string_view field) {
    return finite(n.isNull() ? std::numeric_limits<double>::quiet_NaN() : n.v, member, field);
}

}  // namespace kormand
