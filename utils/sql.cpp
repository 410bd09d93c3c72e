/*
 * Executes a parameterised statement on a fresh cursor and returns its rows.
 */
#include "utils/sql.hpp"

namespace kormand {

py::list fetch_all(py::handle conn, const char* sql, const py::tuple& params) {
    py::object cursor = conn.attr("cursor")();
    cursor.attr("execute")(sql, params);
    return cursor.attr("fetchall")();
}

}  // namespace kormand
