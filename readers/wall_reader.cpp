#include "core/sql.hpp"
#include "readers/vandrel.hpp"

namespace kormand::readers::vandrel {

std::vector<WallRow> getVandrels(py::handle conn) {
    // The segments of one standard floor in the order of the table.
    return records<WallRow>(sql::fetchAll(conn, selectRows<WallRow>() + " ORDER BY s.StdFlrID, s.rowid"));
}

std::vector<WallHoleRow> getWallHoles(py::handle conn, py::handle stdFlrID, py::handle gridID) {
    // The openings of one grid line of one standard floor, with their sizes.
    const std::string query = selectRows<WallHoleRow>() + " WHERE h.StdFlrID = ? AND h.GridID = ?";
    return records<WallHoleRow>(sql::fetchAll(conn, query, py::make_tuple(stdFlrID, gridID)));
}

void requireEnds(const WallRow& w) {
    if (!w.X1.isNull() && !w.Y1.isNull() && !w.X2.isNull() && !w.Y2.isNull()) return;
    const Member member = memberOf(w);
    if (w.Jt1ID.isNull() && w.Jt2ID.isNull()) missingGridLine(member, w.GridID);
    const struct {
        const Num &joint, &x, &y;
    } ends[] = {{w.Jt1ID, w.X1, w.Y1}, {w.Jt2ID, w.X2, w.Y2}};
    for (int end = 1; end <= 2; ++end) {
        const auto& e = ends[end - 1];
        if (!e.x.isNull() && !e.y.isNull()) continue;
        const std::string place = endOfGridLine(end, w.GridID);
        if (e.joint.isNull()) throw py::value_error(member.name() + ": " + place + " has no joint");
        noPlanPoint(member, e.joint, place);
    }
}

}  // namespace kormand::readers::vandrel
