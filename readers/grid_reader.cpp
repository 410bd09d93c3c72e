#include "readers/grid.hpp"
#include "core/sql.hpp"

namespace kormand::grid {

namespace {

// One grid line with its end joints and its axis; where the id occurs on
// several standard floors the lowest comes first. A missing joint gives None.
constexpr const char* gridQuery = R"(
SELECT g.StdFlrID AS FloorId, g.ID, g.Jt1ID, g.Jt2ID,
       (SELECT X FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT X FROM tblJoint WHERE ID = g.Jt2ID),
       (SELECT Y FROM tblJoint WHERE ID = g.Jt2ID),
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt1ID),
       (SELECT HDiff FROM tblJoint WHERE ID = g.Jt2ID),
       a.Jt1ID,
       (SELECT X FROM tblJoint WHERE ID = -a.Jt1ID),
       (SELECT Y FROM tblJoint WHERE ID = -a.Jt1ID)
FROM tblGrid g
LEFT JOIN tblAxis a ON g.AxisID = a.ID
WHERE g.ID = ?
ORDER BY FloorId
)";

// The ids of the text split at every comma, without the last item (the empty
// text after the trailing comma).
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        ids.push_back(text.substr(from, comma - from));
    return ids;
}

}  // namespace

std::optional<std::vector<GridCord>> getCordByGrids(py::handle conn, const Text& gridsID) {
    if (!gridsID) throw py::type_error("the slab's grid-line ids are None, not a text");
    std::vector<GridCord> cords;
    for (const std::string& idText : splitIds(*gridsID)) {
        // The id as the host's int() reads the text; anything else is a ValueError.
        const py::int_ id{py::str(idText)};
        const py::object row = sql::fetchOne(conn, gridQuery, py::make_tuple(id));
        if (row.is_none()) {
            printGridLineError(idText);
            return std::nullopt;
        }
        const RowReader r(row, "grid line");
        const Num marker = r.num(10);
        if (marker.isNull()) {
            printGridLineError(idText);
            return std::nullopt;
        }
        const GridPoint p1{r.num(4), r.num(5), r.num(8)}, p2{r.num(6), r.num(7), r.num(9)};
        if (marker.v < 0)
            cords.push_back({idText, {GridPoint{r.num(11), r.num(12), Num::integer(0)}, p1, p2}});
        else
            cords.push_back({idText, {p1, p2}});
    }
    return cords;
}

}  // namespace kormand::grid
