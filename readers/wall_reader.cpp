#include "readers/joint_sql.hpp"
#include "utils/sql.hpp"
#include "readers/vandrel.hpp"

namespace kormand::vandrel {

namespace {

// One row per wall segment, left-joined to its grid line, section and axis,
// with the values of its end joints and arc centre; rows of one standard floor
// come in the order of tblWallSeg.
std::string wallQuery(bool joins) {
    readers::JointValues j(joins);
    std::string q = "SELECT s.StdFlrID AS FloorId, s.ID, s.Ecc, s.GridID, g.Jt1ID, g.Jt2ID, ";
    q += j.value("j1", "g.Jt1ID", "X") + ", " + j.value("j1", "g.Jt1ID", "Y") + ", ";
    q += j.value("j2", "g.Jt2ID", "X") + ", " + j.value("j2", "g.Jt2ID", "Y") + ", ";
    q += "c.B, c.Kind, c.Mat, s.HDiff1, s.HDiff2, s.HDiffB, ";
    q += j.value("j1", "g.Jt1ID", "HDiff") + ", " + j.value("j2", "g.Jt2ID", "HDiff") + ", a.Jt1ID, ";
    q += j.value("j0", "-a.Jt1ID", "X") + ", " + j.value("j0", "-a.Jt1ID", "Y");
    q += " FROM tblWallSeg s LEFT JOIN tblGrid g ON s.GridID = g.ID LEFT JOIN tblWallSect c ON c.ID = s.SectID"
         " LEFT JOIN tblAxis a ON g.AxisID = a.ID";
    return q + j.joins() + " ORDER BY FloorId, s.rowid";
}

// The openings of one grid line of one standard floor, with their sizes.
constexpr const char* wallHoleQuery = R"(
SELECT h.Ecc, h.HDiff, d.B, d.H
FROM tblWallHole h
LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID
WHERE h.StdFlrID = ? AND h.GridID = ?
)";

}  // namespace

std::vector<WallRow> getVandrels(py::handle conn) {
    const py::list rows = sql::fetchAll(conn, wallQuery(readers::jointIdsUnique(conn)).c_str());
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
