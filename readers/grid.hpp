// Module Grid without its binding: a slab's bounding grid lines read as an
// outline (GridCords), and the outline put in chain order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/vector.hpp"
#include "core/pyrow.hpp"
#include "core/rows.hpp"

namespace kormand::readers::grid {

// A joint as an outline point: plan x, y and the joint's vertical offset, the
// numbers as stored (None for a joint that is missing). An arc centre is
// (X0, Y0, 0).
struct GridPoint {
    Num x, y, z;
    app::Vector vec() const { return {x.v, y.v, z.v}; }
};

// Outline points are the same point when all three components are equal,
// the vertical offset included; no tolerance.
bool samePoint(const GridPoint& a, const GridPoint& b);

// One outline edge: [P1, P2] for a straight grid line, [C, P1, P2] for an arc
// about C, P1 at the grid line's joint Jt1ID and P2 at its joint Jt2ID.
struct GridCord {
    std::string gridId;             // the grid line's id as the slab names it; "" when not known
    std::vector<GridPoint> points;  // 2 points: straight; otherwise an arc

    bool isArc() const { return points.size() != 2; }
    const GridPoint& start() const { return isArc() ? points[1] : points[0]; }
    const GridPoint& end() const { return isArc() ? points[2] : points[1]; }
    // The edge run the other way: [P2, P1], or [C, P2, P1] (the centre stays first).
    GridCord reversed() const;
};

// An outline as the host passes it (as getCordByGrids hands it over): entries
// of two points (a straight edge) or three (centre, start, end), each point
// (X, Y, HDiff). The host's entries carry no grid-line id. An entry or a point
// of another length is a ValueError that quotes it. A value is read as the
// readers hand it out (None for a missing joint, nan for one whose value is no
// number); a text is the number rule's ValueError naming it (core/pyrow.hpp).
std::vector<GridCord> hostOutline(py::handle entries);

// The slab's grid lines, one entry per id of `gridsID` (integers, each followed
// by a comma; a missing last comma drops no id), in that order. None, after
// the line "ID {}网格线未定义或有错误", when a grid line or its axis is missing.
// A `gridsID` that is None or not such a list is a ValueError naming `owner`
// (the host's argument "gridsID") and the text.
std::optional<std::vector<GridCord>> getCordByGrids(py::handle conn, const Text& gridsID, const std::string& owner);

// Every grid line of the model, read with one statement, for the outlines of
// many slabs: `cords` gives the same entries as getCordByGrids, without a
// statement per id.
class GridLines {
public:
    explicit GridLines(py::handle conn);
    // The entries of `slab`'s GridIDs; none, with `failed` set to the id's
    // text, when a grid line or its axis is missing. GridIDs that are None or
    // not a list of integer ids are a ValueError naming the slab ("Slab_12:
    // GridIDs") and the text.
    std::optional<std::vector<GridCord>> cords(const SlabRow& slab, std::string& failed) const;

private:
    // Each grid id's entry (from its lowest standard floor); none when its axis is missing.
    std::unordered_map<long long, std::optional<GridCord>> lines_;
};

// An outline's order as positions in the given list. `unchainable` is set when
// the entries do not form one closed chain: the position of the first entry
// that the chain leaves out (or, when it takes every entry and stays open, of
// the entry where it ends).
struct VertexRef {
    std::size_t entry;  // the entry the vertex is taken from
    int item;           // its point 0 or 1
};
struct VertexOrder {
    std::vector<VertexRef> vertices;
    std::optional<std::size_t> unchainable;
};
struct EdgeRef {
    std::size_t entry;
    bool reversed;  // the entry turned to continue the one before
};
struct EdgeOrder {
    std::vector<EdgeRef> edges;
    std::optional<std::size_t> unchainable;
};

// The vertices of a closed outline of straight entries (points 0 and 1 of
// each), in chain order from the first entry's first point.
VertexOrder orderVertices(const std::vector<GridCord>& grids);
// The entries of a closed outline of straight and arc entries in chain order,
// from the first entry, each turned where needed to start where the one
// before ends.
EdgeOrder orderEdges(const std::vector<GridCord>& cords);

// Prints the grid-line message "ID {}网格线未定义或有错误" with `id` in the braces.
void printGridLineError(const std::string& id);

// Plan points, for the auxiliary functions.
struct PlanPoint {
    double x, y, z;
};
// Plan distance below 1e-06; heights are ignored.
bool IsIdenticalPoint(const PlanPoint& p1, const PlanPoint& p2);
// The mean of the points' coordinates; `points` must not be empty.
PlanPoint centerXY(const std::vector<PlanPoint>& points);
// Positions of the points sorted clockwise about their centroid, from the
// direction of -x; points at equal angles keep their order.
std::vector<std::size_t> sortPoints(const std::vector<PlanPoint>& points);

}  // namespace kormand::readers::grid
