#include "readers/wall_holes.hpp"

#include <cmath>
#include <functional>

#include "core/sql.hpp"

namespace kormand::vandrel {

namespace {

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
    // Every opening with its size, keyed by its standard floor and grid line.
    // The opening table is the outer loop of the left join, so rows come in the
    // order that the statement of one floor and grid line yields them.
    std::vector<Keyed<WallHoleRow, 2>> fetched =
        keyedRecords<WallHoleRow, 2>(sql::fetchAll(conn, selectRows<WallHoleRow>("h.StdFlrID, h.GridID")));
    WallHoleIndex index;
    index.rows_.reserve(fetched.size());
    std::vector<std::pair<double, double>> keys;
    std::vector<bool> keyed;
    keys.reserve(fetched.size());
    keyed.reserve(fetched.size());
    for (Keyed<WallHoleRow, 2>& f : fetched) {
        index.rows_.push_back(std::move(f.row));
        std::pair<double, double> key;
        keyed.push_back(keyOf(f.key[0], key.first) && keyOf(f.key[1], key.second));
        keys.push_back(key);
    }
    for (std::size_t i = 0; i < index.rows_.size(); ++i)
        if (keyed[i]) index.groups_[keys[i]].push_back(&index.rows_[i]);
    return index;
}

}  // namespace kormand::vandrel
