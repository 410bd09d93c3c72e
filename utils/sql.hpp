// Queries through the conversion's Python sqlite3 connection.
#pragma once

#include <pybind11/pybind11.h>

#include <vector>

namespace kormand {

namespace py = pybind11;

// Runs one statement on a new cursor of `conn` with bound parameters and
// returns every row as the cursor gives it (a list of tuples).
py::list fetch_all(py::handle conn, const char* sql, const py::tuple& params = py::tuple());

// The rows of a query as typed records (each keeping its tuple).
template <typename Row>
std::vector<Row> to_records(const py::list& rows) {
    std::vector<Row> out;
    out.reserve(py::len(rows));
    for (py::handle r : rows) out.push_back(Row::from_py(r));
    return out;
}

// The tuples kept by a list of records, for handing them back to the host.
template <typename Row>
py::list to_tuples(const std::vector<Row>& rows) {
    py::list out(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) out[i] = rows[i].py.obj;
    return out;
}

}  // namespace kormand
