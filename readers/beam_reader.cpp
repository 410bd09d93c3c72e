#include "readers/beam.hpp"
#include "readers/joint_sql.hpp"
#include "core/sql.hpp"

namespace kormand::beam {

std::vector<BeamRow> getBeams(py::handle conn) {
    const std::string query = readers::segmentQuery(conn, "tblBeamSeg", "tblBeamSect", "",
                                                    "c.ShapeVal, c.Mat, c.Kind, s.HDiff1, s.HDiff2, ");
    return records<BeamRow>(sql::fetchAll(conn, query.c_str()));
}

}  // namespace kormand::beam
