#include "readers/wall_holes.hpp"

#include <cmath>
#include <functional>

#include "core/sql.hpp"

namespace kormand::vandrel {

namespace {

// Every opening with its size, then its standard floor and grid line. The
// opening table is the outer loop of the left join, so rows come in the order
// that a statement filtered on one floor and grid line yields them.
constexpr const char* allWallHolesQuery = R"(
SELECT h.Ecc, h.HDiff, d.B, d.H, h.StdFlrID, h.GridID
FROM tblWallHole h
LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID
)";

// A key value as the database compares it; none (or a text) matches nothing.
bool keyOf(const Num& n, double& out) {
    if (n.isNull() || std::isnan(n.v)) return false;
    out = n.v + 0.0;  // -0.0 and 0.0 are one key
    return true;
}

}  // namespace

std::size_t WallHoleIndex::KeyHash::operator()(const std::pair<double, double>& k) const noexcept {
    const std::size_t a = std::hash<double>()(k.first), b = std::hash<double>()(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

std::span<const WallHoleRow* const> WallHoleIndex::of(const Num& stdFlrID, const Num& gridID) const {
    std::pair<double, double> key;
    if (!keyOf(stdFlrID, key.first) || !keyOf(gridID, key.second)) return {};
    const auto it = groups_.find(key);
    if (it == groups_.end()) return {};
    return it->second;
}

WallHoleIndex readAllWallHoles(py::handle conn) {
    const py::list fetched = sql::fetchAll(conn, allWallHolesQuery);
    WallHoleIndex index;
    index.rows_.reserve(fetched.size());
    std::vector<std::pair<double, double>> keys;
    std::vector<bool> keyed;
    keys.reserve(fetched.size());
    keyed.reserve(fetched.size());
    for (py::handle h : fetched) {
        const py::tuple t = py::isinstance<py::tuple>(h) ? py::reinterpret_borrow<py::tuple>(h)
                                                         : py::tuple(py::reinterpret_borrow<py::object>(h));
        // The row as getWallHoles returns it: its first four fields.
        index.rows_.push_back(WallHoleRow::from_py(py::reinterpret_steal<py::tuple>(PyTuple_GetSlice(t.ptr(), 0, 4))));
        std::pair<double, double> key;
        keyed.push_back(keyOf(to_num(t[4]), key.first) && keyOf(to_num(t[5]), key.second));
        keys.push_back(key);
    }
    for (std::size_t i = 0; i < index.rows_.size(); ++i)
        if (keyed[i]) index.groups_[keys[i]].push_back(&index.rows_[i]);
    return index;
}

}  // namespace kormand::vandrel
