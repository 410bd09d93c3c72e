#include "readers/beam.hpp"
#include "utils/sql.hpp"

namespace kormand::beam {

namespace {

// One row per beam segment, left-joined to its grid line, section and axis;
// the joint values are looked up one by one, so a missing joint gives None.
constexpr const char* beamQuery = R"(
SELECT s.StdFlrID AS FloorId, s.ID, s.Ecc, g.Jt1ID, g.Jt2ID,
       (SELECT X FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT X FROM tblJoint WHERE ID = g.Jt2ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt2ID),
       c.ShapeVal, c.Mat, c.Kind, s.HDiff1, s.HDiff2,
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt2ID),
       a.Jt1ID,
       (SELECT X FROM tblJoint WHERE ID = -a.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = -a.Jt1ID)
FROM tblBeamSeg s
LEFT JOIN tblGrid g ON s.GridID = g.ID
LEFT JOIN tblBeamSect c ON c.ID = s.SectID
LEFT JOIN tblAxis a ON g.AxisID = a.ID
ORDER BY FloorId
)";

}  // namespace

std::vector<BeamRow> getBeams(py::handle conn) {
    const py::list rows = sql::fetchAll(conn, beamQuery);
    std::vector<BeamRow> beams;
    beams.reserve(rows.size());
    for (py::handle row : rows) beams.push_back(BeamRow::from_py(row));
    return beams;
}

}  // namespace kormand::beam
