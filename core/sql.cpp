/*
 * Runs one fixed statement with bound parameters on a fresh cursor of the given Python sqlite3
 * connection and returns all of its rows or only the first. firstJoint builds join text that ends,
 * for ("j", "c.JtID"), in " j ON j.ID = c.JtID".
 */
#include "core/sql.hpp"

namespace kormand::sql {

py::list fetchAll(py::handle conn, const char* statement, const py::tuple& params) {
    py::object cursor = conn.attr("cursor")();
    cursor.attr("execute")(statement, params);
    return cursor.attr("fetchall")();
}

py::object fetchOne(py::handle conn, const char* statement, const py::tuple& params) {
    py::object cursor = conn.attr("cursor")();
    cursor.attr("execute")(statement, params);
    return cursor.attr("fetchone")();
}

std::string firstJoint(const char* alias, const char* idExpr) {
    return std::string(" LEFT JOIN (SELECT * FROM tblJoint WHERE rowid IN ") +
           "(SELECT MIN(rowid) FROM tblJoint GROUP BY ID)) " + alias + " ON " + alias + ".ID = " + idExpr;
}

}  // namespace kormand::sql
