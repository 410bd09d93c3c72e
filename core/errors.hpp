// Errors of the host's own kinds that pybind11 has no C++ type for. They are
// made without the interpreter lock, so pure computations on worker threads
// may raise them; pybind11 turns them into the host's exception when they
// reach it.
#pragma once

#include <pybind11/pybind11.h>

namespace kormand {

namespace py = pybind11;

// ZeroDivisionError.
class zero_division_error : public py::builtin_exception {
public:
    using py::builtin_exception::builtin_exception;
    void set_error() const override { PyErr_SetString(PyExc_ZeroDivisionError, what()); }
};

}  // namespace kormand
