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

}  // namespace kormand::sql
