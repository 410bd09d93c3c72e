// Statements on the conversion's database connection (a Python sqlite3
// connection opened by the driver, text decoded as GBK). Every value reaches
// a statement as a bound parameter; the statements themselves are fixed texts.
#pragma once

#include <pybind11/pybind11.h>

namespace kormand::sql {

namespace py = pybind11;

// Runs `statement` on a new cursor of `conn` and returns every row it yields.
py::list fetchAll(py::handle conn, const char* statement, const py::tuple& params = py::tuple());

// Runs `statement` on a new cursor of `conn` and returns its first row, or None.
py::object fetchOne(py::handle conn, const char* statement, const py::tuple& params = py::tuple());

}  // namespace kormand::sql
