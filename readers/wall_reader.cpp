#include "utils/sql.hpp"
#include "readers/vandrel.hpp"

namespace kormand::vandrel {

namespace {

// One row per wall segment, left-joined to its grid line, section and axis;
// the joint values are looked up one by one, so a missing joint gives None.
constexpr const char* wallQuery = R"(
SELECT s.StdFlrID AS FloorId, s.ID, s.Ecc, s.GridID, g.Jt1ID, g.Jt2ID,
       (SELECT X FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT X FROM tblJoint WHERE ID = g.Jt2ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt2ID),
       c.B, c.Kind, c.Mat, s.HDiff1, s.HDiff2, s.HDiffB,
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt2ID),
       a.Jt1ID,
       (SELECT X FROM tblJoint WHERE ID = -a.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = -a.Jt1ID)
FROM tblWallSeg s
LEFT JOIN tblGrid g ON s.GridID = g.ID
LEFT JOIN tblWallSect c ON c.ID = s.SectID
LEFT JOIN tblAxis a ON g.AxisID = a.ID
ORDER BY FloorId
)";

// The openings of one grid line of one standard floor, with their sizes.
constexpr const char* wallHoleQuery = R"(
SELECT h.Ecc, h.HDiff, d.B, d.H
FROM tblWallHole h
LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID
WHERE h.StdFlrID = ? AND h.GridID = ?
)";

}  // namespace

std::vector<WallRow> getVandrels(py::handle conn) {
    const py::list rows = sql::fetchAll(conn, wallQuery);
    std::vector<WallRow> walls;
    walls.reserve(rows.size());
    for (py::handle row : rows) walls.push_back(WallRow::from_py(row));
    return walls;
}

std::vector<WallHoleRow> getWallHoles(py::handle conn, py::handle stdFlrID, py::handle gridID) {
    const py::list rows = sql::fetchAll(conn, wallHoleQuery, py::make_tuple(stdFlrID, gridID));
    std::vector<WallHoleRow> holes;
    holes.reserve(rows.size());
    for (py::handle row : rows) holes.push_back(WallHoleRow::from_py(row));
    return holes;
}

}  // namespace kormand::vandrel
