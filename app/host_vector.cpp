/*
 * Turns what the host passes as a point into a Vector, either by indexing it with 0, 1 and 2 or by
 * reading its x, y, z or X, Y, Z attributes. Each component goes through hostNumber, which gets
 * the label its errors use.
 */
#include "app/host_vector.hpp"

#include "core/pyrow.hpp"

namespace kormand::app {

Vector as_vector(py::handle h) {
    // A Vector is copied as it is and its components are not checked again. Anything else is
    // indexed with host integers, and x is read first, so a bad x is the error reported even when
    // y is also bad.
    if (py::isinstance<Vector>(h)) return h.cast<Vector>();
    const double x = hostNumber(h[py::int_(0)], "the x of a point");
    const double y = hostNumber(h[py::int_(1)], "the y of a point");
    const double z = hostNumber(h[py::int_(2)], "the z of a point");
    return Vector(x, y, z);
}

Vector xyzAttributes(py::handle h) {
    // Only the attributes are read, never indexing, so an object that has x, y and z attributes
    // but no items still gives a point.
    const double x = hostNumber(h.attr("x"), "the x of a point");
    const double y = hostNumber(h.attr("y"), "the y of a point");
    const double z = hostNumber(h.attr("z"), "the z of a point");
    return Vector(x, y, z);
}

Vector upperXYZAttributes(py::handle h) {
    // Upper-case attributes get a "vertex" label instead of "point", so errors show which form the
    // host passed.
    const double x = hostNumber(h.attr("X"), "the X of a vertex");
    const double y = hostNumber(h.attr("Y"), "the Y of a vertex");
    const double z = hostNumber(h.attr("Z"), "the Z of a vertex");
    return Vector(x, y, z);
}

}  // namespace kormand::app
