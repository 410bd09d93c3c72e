#include "readers/beam.hpp"
#include "readers/joint_sql.hpp"
#include "utils/sql.hpp"

namespace kormand::beam {

namespace {

// One row per beam segment, left-joined to its grid line, section and axis;
// the joint values are looked up one by one, so a missing joint gives None.
// One row per beam segment, left-joined to its grid line, section and axis,
// with the values of its end joints and arc centre; rows of one standard floor
// come in the order of tblBeamSeg.
std::string beamQuery(bool joins) {
    readers::JointValues j(joins);
    std::string q = "SELECT s.StdFlrID AS FloorId, s.ID, s.Ecc, g.Jt1ID, g.Jt2ID, ";
    q += j.value("j1", "g.Jt1ID", "X") + ", " + j.value("j1", "g.Jt1ID", "Y") + ", ";
    q += j.value("j2", "g.Jt2ID", "X") + ", " + j.value("j2", "g.Jt2ID", "Y") + ", ";
    q += "c.ShapeVal, c.Mat, c.Kind, s.HDiff1, s.HDiff2, ";
    q += j.value("j1", "g.Jt1ID", "HDiff") + ", " + j.value("j2", "g.Jt2ID", "HDiff") + ", a.Jt1ID, ";
    q += j.value("j0", "-a.Jt1ID", "X") + ", " + j.value("j0", "-a.Jt1ID", "Y");
    q += " FROM tblBeamSeg s LEFT JOIN tblGrid g ON s.GridID = g.ID LEFT JOIN tblBeamSect c ON c.ID = s.SectID"
         " LEFT JOIN tblAxis a ON g.AxisID = a.ID";
    return q + j.joins() + " ORDER BY FloorId, s.rowid";
}

}  // namespace

std::vector<BeamRow> getBeams(py::handle conn) {
    const py::list rows = sql::fetchAll(conn, beamQuery(readers::jointIdsUnique(conn)).c_str());
    std::vector<BeamRow> beams;
    beams.reserve(rows.size());
    for (py::handle row : rows) beams.push_back(BeamRow::from_py(row));
    return beams;
}

}  // namespace kormand::beam
