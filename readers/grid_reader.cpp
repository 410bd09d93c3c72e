#include <algorithm>

#include "readers/grid.hpp"
#include "core/pytext.hpp"
#include "core/sql.hpp"

namespace kormand::readers::grid {

namespace {

// One grid line with its end joints and its axis; where the id occurs on
// several standard floors the lowest comes first. A missing joint gives None.
// Each joint value comes from a sub-query, which finds the first joint of a
// duplicated id as sql::firstJoint does; for the one grid line of a statement
// that is cheaper than the joins, which index the whole joint table first.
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

// What the errors of a grid-line id text name: the host's argument, or a
// slab's GridIDs, put together only when an error is raised.
struct Owner {
    const SlabRow* slab = nullptr;
    const char* argument = "gridsID";
    std::string text() const { return slab ? memberOf(*slab).name() + ": GridIDs" : argument; }
};

// The items of a grid-line id text: the texts between its commas, the last one
// dropped when it is empty (the text after the trailing comma). None is an
// error naming `owner`.
std::vector<std::string> gridIdItems(const Text& gridsID, const Owner& owner) {
    if (!gridsID) throw py::value_error(owner.text() + " is NULL, not a list of grid-line ids");
    std::vector<std::string> items = py_split(*gridsID, ',');
    if (items.back().empty()) items.pop_back();
    return items;
}

// The id of one item as the host's int() reads a text (blanks around it
// allowed). An item that is not an integer, or one too large for an id, is an
// error naming `owner` and the whole text.
long long gridIdOf(const std::string& item, const std::string& text, const Owner& owner) {
    const bool plain = !item.empty() && item.size() < 18 &&
                       std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (plain) return std::stoll(item);
    auto fail = [&](const std::string& why) {
        throw py::value_error(owner.text() + " '" + text +
                              "' is not a list of grid-line ids (integers, each followed by a comma): '" + item +
                              "' " + why);
    };
    const py::object value = py::reinterpret_steal<py::object>(PyLong_FromUnicodeObject(py::str(item).ptr(), 10));
    if (!value) {
        PyErr_Clear();
        fail("is not an integer");
    }
    int overflow = 0;
    const long long id = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow) fail("is too large for a grid-line id");
    return id;
}

// The entry of one grid line from the row of its query (columns from X1 on at
// `at`); none when its axis is missing.
std::optional<GridCord> entryOf(const RowReader& r, std::size_t at, const std::string& idText) {
    const Num marker = r.id(at + 6, "tblAxis", "Jt1ID");
    if (marker.isNull()) return std::nullopt;
    const GridPoint p1{r.num(at), r.num(at + 1), r.num(at + 4)}, p2{r.num(at + 2), r.num(at + 3), r.num(at + 5)};
    if (marker.v < 0) return GridCord{idText, {GridPoint{r.num(at + 7), r.num(at + 8), Num::integer(0)}, p1, p2}};
    return GridCord{idText, {p1, p2}};
}

}  // namespace

GridLines::GridLines(py::handle conn) {
    const std::string q = "SELECT g.ID, g.StdFlrID AS FloorId, j1.X, j1.Y, j2.X, j2.Y, j1.HDiff, j2.HDiff, a.Jt1ID, "
                          "j0.X, j0.Y FROM tblGrid g LEFT JOIN tblAxis a ON g.AxisID = a.ID" +
                          sql::firstJoint("j1", "g.Jt1ID") + sql::firstJoint("j2", "g.Jt2ID") +
                          sql::firstJoint("j0", "-a.Jt1ID") + " ORDER BY g.ID, FloorId";
    for (py::handle row : sql::fetchAll(conn, q)) {
        const RowReader r(row, "grid line");
        const Num id = r.id(0, "tblGrid", "ID");
        if (id.isNull()) continue;
        const long long key = *id.whole();
        // The first row of an id is its lowest standard floor's.
        if (!lines_.contains(key)) lines_.emplace(key, entryOf(r, 2, ""));
    }
}

std::optional<std::vector<GridCord>> GridLines::cords(const SlabRow& slab, std::string& failed) const {
    const Text& gridsID = slab.GridIDs;
    const Owner owner{&slab};
    std::vector<GridCord> out;
    for (const std::string& idText : gridIdItems(gridsID, owner)) {
        const auto line = lines_.find(gridIdOf(idText, *gridsID, owner));
        if (line == lines_.end() || !line->second) {
            failed = idText;
            return std::nullopt;
        }
        out.push_back(*line->second);
        out.back().gridId = idText;
    }
    return out;
}

std::optional<std::vector<GridCord>> getCordByGrids(py::handle conn, const Text& gridsID,
                                                    const std::string& argument) {
    const Owner owner{nullptr, argument.c_str()};
    std::vector<GridCord> cords;
    // Each id is read when its turn comes: the ids after a missing grid line are not read.
    for (const std::string& idText : gridIdItems(gridsID, owner)) {
        const long long id = gridIdOf(idText, *gridsID, owner);
        const py::object row = sql::fetchOne(conn, gridQuery, py::make_tuple(id));
        if (row.is_none()) {
            printGridLineError(idText);
            return std::nullopt;
        }
        const std::optional<GridCord> entry = entryOf(RowReader(row, "grid line"), 4, idText);
        if (!entry) {
            printGridLineError(idText);
            return std::nullopt;
        }
        cords.push_back(*entry);
    }
    return cords;
}

}  // namespace kormand::readers::grid
