// The wall openings of a whole model, read once and looked up by standard floor
// and grid line: what Vandrel's getWallHoles answers for one (floor, grid line),
// without a statement per wall.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "readers/rows.hpp"

namespace kormand::readers::vandrel {

class WallHoleIndex {
public:
    WallHoleIndex() = default;
    WallHoleIndex(WallHoleIndex&&) noexcept = default;
    WallHoleIndex& operator=(WallHoleIndex&&) noexcept = default;

    // The openings stored for grid line `gridID` of standard floor `stdFlrID`, in
    // the order the database yields them; empty for an unknown or null key. Keys
    // compare by value, as the database does (3 matches 3.0).
    std::span<const WallHoleRow* const> of(const Num& stdFlrID, const Num& gridID) const;

    // Every opening of the model, in the order the database yields them.
    const std::vector<WallHoleRow>& rows() const { return rows_; }

private:
    friend WallHoleIndex readAllWallHoles(py::handle conn);

    struct KeyHash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& k) const noexcept;
    };
    std::vector<WallHoleRow> rows_;
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<const WallHoleRow*>, KeyHash> groups_;
};

// Reads every wall opening of the model in one statement, each with its size
// definition (as getWallHoles reads them: an opening without its definition row
// has none for its width and height), grouped by (standard floor, grid line).
// Each row is the same 4-field tuple that getWallHoles returns. A model without
// the opening tables fails here as getWallHoles would: read it when the first
// wall is built, not for a model without walls.
WallHoleIndex readAllWallHoles(py::handle conn);

}  // namespace kormand::readers::vandrel
