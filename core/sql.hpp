// Statements on the conversion's database connection (a Python sqlite3
// connection opened by the driver, text decoded as GBK). Every value reaches
// a statement as a bound parameter; the statements themselves are fixed texts.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace kormand::sql {

namespace py = pybind11;

// Runs `statement` on a new cursor of `conn` and returns every row it yields.
py::list fetchAll(py::handle conn, const char* statement, const py::tuple& params = py::tuple());
inline py::list fetchAll(py::handle conn, const std::string& statement, const py::tuple& params = py::tuple()) {
    return fetchAll(conn, statement.c_str(), params);
}

// Runs `statement` on a new cursor of `conn` and returns its first row, or None.
py::object fetchOne(py::handle conn, const char* statement, const py::tuple& params = py::tuple());

// " LEFT JOIN <the joint whose id is idExpr> alias": a member's joint as every
// reader takes it. Where an id occurs more than once the first such joint (the
// lowest rowid, as a look-up by id finds it) stands for the id, so a duplicated
// id neither doubles a member's row nor changes its values. The join is served
// by an index SQLite builds for the statement, one statement for the whole table.
std::string firstJoint(const char* alias, const char* idExpr);

}  // namespace kormand::sql
