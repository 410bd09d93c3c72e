#include "readers/wall_holes.hpp"

#include <functional>

#include "core/sql.hpp"

namespace kormand::vandrel {

namespace {

// A key value as the database compares it, exactly (3 matches 3.0); none (or
// a number that is no whole number) matches nothing.
bool keyOf(const Num& n, std::int64_t& out) {
    const std::optional<std::int64_t> whole = n.whole();
    if (!whole) return false;
    out = *whole;
    return true;
}

}  // namespace

std::size_t WallHoleIndex::KeyHash::operator()(const std::pair<std::int64_t, std::int64_t>& k) const noexcept {
    const std::size_t a = std::hash<std::int64_t>()(k.first), b = std::hash<std::int64_t>()(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

std::span<const WallHoleRow* const> WallHoleIndex::of(const Num& stdFlrID, const Num& gridID) const {
    std::pair<std::int64_t, std::int64_t> key;
    if (!keyOf(stdFlrID, key.first) || !keyOf(gridID, key.second)) return {};
    const auto it = groups_.find(key);
    if (it == groups_.end()) return {};
    return it->second;
}

WallHoleIndex readAllWallHoles(py::handle conn) {
    // Every opening with its size, keyed by its standard floor and grid line.
    // The opening table is the outer loop of the left join, so rows come in the
    // order that the statement of one floor and grid line yields them.
    constexpr std::array<KeyColumn, 2> keyColumns{{{"h.StdFlrID", "tblWallHole"}, {"h.GridID", "tblWallHole"}}};
    std::vector<Keyed<WallHoleRow, 2>> fetched =
        keyedRecords<WallHoleRow>(sql::fetchAll(conn, selectRows<WallHoleRow>(keyColumns)), keyColumns);
    WallHoleIndex index;
    index.rows_.reserve(fetched.size());
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
    std::vector<bool> keyed;
    keys.reserve(fetched.size());
    keyed.reserve(fetched.size());
    for (Keyed<WallHoleRow, 2>& f : fetched) {
        index.rows_.push_back(std::move(f.row));
        std::pair<std::int64_t, std::int64_t> key;
        keyed.push_back(keyOf(f.key[0], key.first) && keyOf(f.key[1], key.second));
        keys.push_back(key);
    }
    for (std::size_t i = 0; i < index.rows_.size(); ++i)
        if (keyed[i]) index.groups_[keys[i]].push_back(&index.rows_[i]);
    return index;
}

}  // namespace kormand::vandrel
