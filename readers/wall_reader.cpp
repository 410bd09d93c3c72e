#include "core/sql.hpp"
#include "readers/vandrel.hpp"

namespace kormand::vandrel {

std::vector<WallRow> getVandrels(py::handle conn) {
    // The segments of one standard floor in the order of the table.
    return records<WallRow>(sql::fetchAll(conn, selectRows<WallRow>() + " ORDER BY s.StdFlrID, s.rowid"));
}

std::vector<WallHoleRow> getWallHoles(py::handle conn, py::handle stdFlrID, py::handle gridID) {
    // The openings of one grid line of one standard floor, with their sizes.
    const std::string query = selectRows<WallHoleRow>() + " WHERE h.StdFlrID = ? AND h.GridID = ?";
    return records<WallHoleRow>(sql::fetchAll(conn, query, py::make_tuple(stdFlrID, gridID)));
}

}  // namespace kormand::vandrel
