#include "readers/wall_holes.hpp"

#include <functional>
#include <optional>

#include "core/sql.hpp"

namespace kormand::readers::vandrel {

std::size_t WallHoleIndex::KeyHash::operator()(const std::pair<std::int64_t, std::int64_t>& k) const noexcept {
    const std::size_t a = std::hash<std::int64_t>()(k.first), b = std::hash<std::int64_t>()(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

std::span<const WallHoleRow* const> WallHoleIndex::of(const Num& stdFlrID, const Num& gridID) const {
    // Keys compare as the database compares them, exactly (3 matches 3.0);
    // none, or a number that is no whole number, matches nothing.
    const std::optional<std::int64_t> floor = stdFlrID.whole(), grid = gridID.whole();
    if (!floor || !grid) return {};
    const auto it = groups_.find({*floor, *grid});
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
    // Rows first, then the groups: the rows no longer move once pointed to.
    std::vector<std::optional<std::pair<std::int64_t, std::int64_t>>> keys;
    keys.reserve(fetched.size());
    for (Keyed<WallHoleRow, 2>& f : fetched) {
        index.rows_.push_back(std::move(f.row));
        const std::optional<std::int64_t> floor = f.key[0].whole(), grid = f.key[1].whole();
        keys.push_back(floor && grid ? std::optional(std::pair{*floor, *grid}) : std::nullopt);
    }
    for (std::size_t i = 0; i < index.rows_.size(); ++i)
        if (keys[i]) index.groups_[*keys[i]].push_back(&index.rows_[i]);
    return index;
}

}  // namespace kormand::readers::vandrel
