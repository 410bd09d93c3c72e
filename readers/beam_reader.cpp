#include "core/sql.hpp"
#include "readers/beam.hpp"

namespace kormand::readers::beam {

std::vector<BeamRow> getBeams(py::handle conn) {
    // The segments of one standard floor in the order of the table.
    return records<BeamRow>(sql::fetchAll(conn, selectRows<BeamRow>() + " ORDER BY s.StdFlrID, s.rowid"));
}

}  // namespace kormand::readers::beam
