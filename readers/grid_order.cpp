// Putting a slab's outline entries head to tail.
//
// The entries of a valid outline form one closed chain: every joint of it is
// the end of exactly two entries. Anything else (a gap, a single line, a line
// leading away from a joint where three lines meet) is a fault in one slab's
// data: the order names the entry that cannot be chained, and the slab gets no
// outline. A straight line and an arc between the same two joints (a half
// disc), or two half circles (a disc), chain like any other outline.
#include <algorithm>

#include "core/names.hpp"
#include "readers/grid.hpp"

namespace kormand::readers::grid {

bool samePoint(const GridPoint& a, const GridPoint& b) {
    return same_value(a.x, b.x) && same_value(a.y, b.y) && same_value(a.z, b.z);
}

GridCord GridCord::reversed() const {
    GridCord r{gridId, points};
    if (isArc())
        std::swap(r.points[1], r.points[2]);
    else
        std::swap(r.points[0], r.points[1]);
    return r;
}

void printGridLineError(const std::string& id) { py::print(gridLineLine(id)); }

namespace {

// Marks the entries whose two points are the ends of a side of the closed
// chain (either way round), each entry for one side at most.
std::vector<bool> entriesOnSides(const std::vector<GridCord>& grids, const std::vector<const GridPoint*>& chain) {
    std::vector<bool> used(grids.size(), false);
    for (std::size_t s = 0; s < chain.size(); ++s) {
        const GridPoint& a = *chain[s];
        const GridPoint& b = *chain[(s + 1) % chain.size()];
        for (std::size_t i = 0; i < grids.size(); ++i) {
            const GridPoint &p = grids[i].points[0], &q = grids[i].points[1];
            if (!used[i] && ((samePoint(p, a) && samePoint(q, b)) || (samePoint(p, b) && samePoint(q, a)))) {
                used[i] = true;
                break;
            }
        }
    }
    return used;
}

}  // namespace

VertexOrder orderVertices(const std::vector<GridCord>& grids) {
    VertexOrder order;
    const std::size_t n = grids.size();
    std::vector<const GridPoint*> chain;
    const auto inChain = [&](const GridPoint& p) {
        return std::any_of(chain.begin(), chain.end(), [&](const GridPoint* v) { return samePoint(*v, p); });
    };
    const auto append = [&](std::size_t entry, int item) {
        order.vertices.push_back({entry, item});
        chain.push_back(&grids[entry].points[item]);
    };
    // Each scan from the first line appends one vertex; a scan that finds
    // nothing to append means the chain ends before the outline closes.
    bool stalled = false;
    while (chain.size() != n) {
        bool appended = false;
        for (std::size_t i = 0; i < n && !appended; ++i) {
            const GridPoint &p = grids[i].points[0], &q = grids[i].points[1];
            if (chain.empty()) {
                append(i, 0), append(i, 1);
                appended = true;
            } else if (inChain(p) && inChain(q)) {
                continue;
            } else if (samePoint(p, *chain.back())) {
                append(i, 1), appended = true;
            } else if (samePoint(q, *chain.back())) {
                append(i, 0), appended = true;
            }
        }
        if (!appended) {
            stalled = true;
            break;
        }
    }
    if (n == 0) return order;
    if (stalled) {
        // The chain ends at a joint where no further line continues it: name
        // the first line it did not reach, or the line it ends with.
        for (std::size_t i = 0; i < n && !order.unchainable; ++i)
            if (!inChain(grids[i].points[0]) || !inChain(grids[i].points[1])) order.unchainable = i;
        if (!order.unchainable) order.unchainable = order.vertices.back().entry;
        return order;
    }
    // As many vertices as lines: they close the outline when the lines are exactly its sides.
    const std::vector<bool> used = entriesOnSides(grids, chain);
    const auto left = std::find(used.begin(), used.end(), false);
    if (left != used.end()) order.unchainable = static_cast<std::size_t>(left - used.begin());
    return order;
}

namespace {

// The entry that continues `current` (entry `self`, start s, end e): the first
// that starts at e wins at once; otherwise the last that ends at e, turned.
// Only `current`'s own entry is passed over, so an edge with the same two ends
// (a straight line and an arc between the same joints, two half circles) can
// continue it.
std::optional<EdgeRef> findNext(const std::vector<GridCord>& array, std::size_t self, const GridPoint& e) {
    std::optional<EdgeRef> remembered;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i == self) continue;
        const GridPoint &si = array[i].start(), &ei = array[i].end();
        if (samePoint(si, e)) return EdgeRef{i, false};
        if (samePoint(ei, e)) remembered = EdgeRef{i, true};
    }
    return remembered;
}

}  // namespace

EdgeOrder orderEdges(const std::vector<GridCord>& cords) {
    EdgeOrder order;
    const std::size_t n = cords.size();
    if (n == 0) return order;
    const auto startOf = [&](const EdgeRef& r) -> const GridPoint& {
        return r.reversed ? cords[r.entry].end() : cords[r.entry].start();
    };
    const auto endOf = [&](const EdgeRef& r) -> const GridPoint& {
        return r.reversed ? cords[r.entry].start() : cords[r.entry].end();
    };
    order.edges.push_back({0, false});
    while (order.edges.size() < n) {
        const EdgeRef current = order.edges.back();
        const std::optional<EdgeRef> next = findNext(cords, current.entry, endOf(current));
        if (!next) break;
        order.edges.push_back(*next);
    }
    // A closed chain takes every entry once and ends where it starts.
    std::vector<bool> used(n, false);
    for (const EdgeRef& r : order.edges) used[r.entry] = true;
    const auto left = std::find(used.begin(), used.end(), false);
    if (left != used.end())
        order.unchainable = static_cast<std::size_t>(left - used.begin());
    else if (!samePoint(endOf(order.edges.back()), startOf(order.edges.front())))
        order.unchainable = order.edges.back().entry;
    return order;
}

}  // namespace kormand::readers::grid
