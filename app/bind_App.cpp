// Module App: the Vector type and DraftVecUtils, as the host sees them.
#include <pybind11/pybind11.h>
#include <pybind11/numpy.h>

#include "core/pytext.hpp"
#include "app/vector.hpp"
#include "core/pyrow.hpp"

namespace py = pybind11;
namespace app = kormand::app;
using app::Vector;

namespace {

// A Vector, or any indexable whose items 0, 1 and 2 float() reads: the Vector
// type takes its components as its constructor does.
Vector floatVector(py::handle h) {
    // Anything that is not a Vector is indexed with host integers 0, 1 and 2, so lists, tuples and
    // arrays all work. Each item is read by kormand::as_float.
    if (py::isinstance<Vector>(h)) return h.cast<Vector>();
    return Vector(kormand::as_float(h[py::int_(0)]), kormand::as_float(h[py::int_(1)]),
                  kormand::as_float(h[py::int_(2)]));
}

double item(const Vector& v, py::handle index) {
    for (int i = 0; i < 3; ++i) {
        // The index is matched by host equality, so any object equal to 0, 1 or 2 picks a
        // component, such as True or 1.0. If the comparison itself raises, that error propagates.
        const int eq = PyObject_RichCompareBool(index.ptr(), py::int_(i).ptr(), Py_EQ);
        if (eq < 0) throw py::error_already_set();
        if (eq) return v[i];
    }
    // Any other index, including -1 and 3, raises the plain Exception "illegal index".
    PyErr_SetString(PyExc_Exception, "illegal index");
    throw py::error_already_set();
}

// The unit axis a non-Vector `axis` equals, for DraftVecUtils.rotate.
Vector axis_argument(py::handle axis) {
    // A Vector axis is used unchanged, even when it is not a unit vector.
    if (py::isinstance<Vector>(axis)) return axis.cast<Vector>();
    // Other input must equal a unit axis within tolerance, and the exact unit is then returned.
    // For example [0, 0, 1.001] gives (0, 0, 1), while [0, 1, 1] raises AttributeError.
    const Vector given = floatVector(axis);
    for (const Vector& unit : {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)})
        if (unit == given) return unit;
    throw py::attribute_error("axis must be a Vector or a unit axis");
}

}  // namespace

PYBIND11_MODULE(App, m) {
    m.doc() = "Vector geometry: the Vector type and DraftVecUtils.";
    // The equality threshold is exposed to the host as App.tolerance.
    m.attr("tolerance") = app::tolerance;

    // Vector is registered first because the DraftVecUtils defaults below are built by calling
    // this class.
    py::class_<Vector> vec(m, "Vector");
    vec.def(py::init([](py::handle x, py::handle y, py::handle z) {
                return Vector(kormand::as_float(x), kormand::as_float(y), kormand::as_float(z));
            }),
            py::arg("x"), py::arg("y"), py::arg("z"))
        .def_readwrite("x", &Vector::x)
        .def_readwrite("y", &Vector::y)
        .def_readwrite("z", &Vector::z)
        .def_readwrite("_cur_index", &Vector::_cur_index)
        .def("to_np",
             [](const Vector& v) {
                 // Builds a new array holding copies, so writing to the array does not change the
                 // vector.
                 py::array_t<double> a(3);
                 auto r = a.mutable_unchecked<1>();
                 r(0) = v.x, r(1) = v.y, r(2) = v.z;
                 return a;
             })
        .def_static("from_np", [](py::handle n) { return floatVector(n); }, py::arg("n"))
        .def_property_readonly("Length", &Vector::Length)
        .def("dot", &Vector::dot, py::arg("v"))
        .def("multiply", [](Vector& v, double m) -> Vector& { return v.multiply(m); },
             py::arg("m"), py::return_value_policy::reference_internal)
        .def("getAngle", &Vector::getAngle, py::arg("v"))
        .def("cross", &Vector::cross, py::arg("v"))
        .def("normalize", [](Vector& v) -> Vector& { return v.normalize(); },
             py::return_value_policy::reference_internal)
        .def("distanceToPlane", &Vector::distanceToPlane, py::arg("v"), py::arg("n"))
        .def("projectToPlane", [](const Vector& self, const Vector& v, Vector& n) { return self.projectToPlane(v, n); },
             py::arg("v"), py::arg("n"))
        .def("__len__", [](const Vector&) { return 3; })
        .def("__bool__", [](const Vector&) { return true; })
        .def("__mul__", [](const Vector& v, double m) { return v * m; }, py::arg("m"), py::is_operator())
        .def("__truediv__", [](const Vector& v, double m) { return v / m; }, py::arg("m"), py::is_operator())
        .def("__sub__", [](const Vector& a, const Vector& b) { return a - b; }, py::arg("v"), py::is_operator())
        .def("__add__", [](const Vector& a, const Vector& b) { return a + b; }, py::arg("v"), py::is_operator())
        .def("__neg__", [](const Vector& a) { return -a; })
        .def("__eq__",
             [](const Vector& a, py::object v) {
                 // Equality uses tolerance against any indexable, so Vector(0,0,0) == [0,0,0.001]
                 // is true, because 1e-6 is under 1e-5.
                 return a == floatVector(v);
             },
             py::arg("v"))
        .def("__ne__",
             [](const Vector& a, py::object v) {
                 return !(a == floatVector(v));
             },
             py::arg("v"))
        .def("__reduce__",
             [](py::object self) {
                 const Vector& v = self.cast<const Vector&>();
                 // Pickles as the object's own type with its three components. _cur_index is not
                 // kept, so an unpickled vector starts at the default cursor of 0.
                 return py::make_tuple(py::type::of(self), py::make_tuple(v.x, v.y, v.z));
             })
        .def("__getitem__", [](const Vector& v, py::handle index) { return item(v, index); }, py::arg("index"))
        .def("__iter__",
             [](const Vector& v) {
                 // Iteration works over a snapshot list, so it does not depend on _cur_index or on
                 // later writes to the vector.
                 py::list items;
                 items.append(v.x), items.append(v.y), items.append(v.z);
                 return py::iter(items);
             })
        .def("__next__",
             [](Vector& v) {
                 // After items 0 to 2, every further call raises StopIteration. Only writing
                 // _cur_index through its attribute moves the cursor back.
                 if (v._cur_index > 2) throw py::stop_iteration();
                 return v[v._cur_index++];
             })
        .def("__repr__",
             [](const Vector& v) {
                 // Gives for example "(1.0, 2.5, -0.0)": the three components in parentheses, each
                 // formatted by kormand::py_float_repr. __str__ gives the same text.
                 return "(" + kormand::py_float_repr(v.x) + ", " + kormand::py_float_repr(v.y) + ", " +
                        kormand::py_float_repr(v.z) + ")";
             })
        .def("__str__", [](const Vector& v) {
            return "(" + kormand::py_float_repr(v.x) + ", " + kormand::py_float_repr(v.y) + ", " + kormand::py_float_repr(v.z) +
                   ")";
        });
    // Equality is tolerance-based and not transitive, so instances are made unhashable.
    vec.attr("__hash__") = py::none();

    // Both operations are called on the class itself; the defaults are made once, at load.
    py::class_<app::DraftVecUtils_holder> dvu(m, "DraftVecUtils");
    // These objects are made once, at load, and shared by every call that leaves out the argument.
    // Neither operation changes them.
    py::object defaultZ = vec(0, 0, 1), defaultX = vec(1, 0, 0);
    dvu.def_static(
        "rotate",
        [](const Vector& v, double angle, py::handle axis) {
            return app::DraftVecUtils::rotate(v, angle, axis_argument(axis));
        },
        py::arg("v"), py::arg("angle"), py::arg("axis") = defaultZ);
    dvu.def_static(
        "angle",
        [](const Vector& u, const Vector& v, const Vector& normal) -> py::object {
            // A zero-length input returns the host int 0 instead of a float. Other inputs get
            // app::DraftVecUtils::angle's float.
            if (u.Length() * v.Length() == 0.0) return py::int_(0);
            return py::float_(app::DraftVecUtils::angle(u, v, normal));
        },
        py::arg("u"), py::arg("v") = defaultX, py::arg("normal") = defaultZ);
}
