#include "readers/vandrel.hpp"

#include "readers/joint_sql.hpp"
#include "core/sql.hpp"

namespace kormand::vandrel {

namespace {

// The openings of one grid line of one standard floor, with their sizes.
constexpr const char* wallHoleQuery = R"(
SELECT h.Ecc, h.HDiff, d.B, d.H
FROM tblWallHole h
LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID
WHERE h.StdFlrID = ? AND h.GridID = ?
)";

}  // namespace

std::vector<WallRow> getVandrels(py::handle conn) {
    const std::string query = readers::segmentQuery(conn, "tblWallSeg", "tblWallSect", "s.GridID, ",
                                                    "c.B, c.Kind, c.Mat, s.HDiff1, s.HDiff2, s.HDiffB, ");
    return records<WallRow>(sql::fetchAll(conn, query.c_str()));
}

std::vector<WallHoleRow> getWallHoles(py::handle conn, py::handle stdFlrID, py::handle gridID) {
    return records<WallHoleRow>(sql::fetchAll(conn, wallHoleQuery, py::make_tuple(stdFlrID, gridID)));
}

}  // namespace kormand::vandrel
