// Conversions at the host boundary of modules Beam and Vandrel: rows the host
// passes become records, results become the very row objects it passed.
#pragma once

#include <pybind11/pybind11.h>

#include <vector>

#include "readers/joints.hpp"
#include "readers/rows.hpp"
#include "core/rows.hpp"

namespace kormand::readers {

// A standard floor as the host passes it (its beams, columns and walls) and its
// joint index, built for one call.
struct HostFloor {
    std::vector<BeamRow> beams;
    std::vector<ColumnRow> columns;
    std::vector<WallRow> walls;
    FloorJoints joints;

    HostFloor(py::handle f_beams, py::handle f_columns, py::handle f_walls)
        : beams(records<BeamRow>(f_beams)),
          columns(records<ColumnRow>(f_columns)),
          walls(records<WallRow>(f_walls)),
          joints(pointers(beams), pointers(columns), pointers(walls)) {}
    HostFloor(const HostFloor&) = delete;
    HostFloor& operator=(const HostFloor&) = delete;
};

// The joint id of end `end` of a link's member, as the host gave it in the row.
template <class Row>
py::object hostJoint(const Row& row, int end) {
    return hostValue(row, endJoint<Row>(end));
}

// A member's links as the host sees them: (joint id, partner) pairs, end 1
// first, `partner(link)` the host's object of what the link joins it to.
template <class Row, class Link, class Partner>
py::list hostLinks(const Row& member, const std::vector<Link>& links, Partner&& partner) {
    py::list out;
    for (const Link& l : links) out.append(py::make_tuple(hostJoint(member, l.end), partner(l)));
    return out;
}

}  // namespace kormand::readers
