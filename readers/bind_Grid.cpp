// Module Grid: a slab's bounding grid lines read as an outline, the outline
// put in chain order, and the auxiliary point functions.
#include <pybind11/pybind11.h>

#include "readers/grid.hpp"

namespace py = pybind11;
using namespace kormand;
using namespace kormand::readers;
using grid::GridCord;
using grid::GridPoint;
using grid::PlanPoint;

namespace {


// Coordinates go back through to_py. An entry becomes a list with one tuple per point.
py::tuple hostPoint(const GridPoint& p) { return py::make_tuple(to_py(p.x), to_py(p.y), to_py(p.z)); }

py::list hostEntry(const GridCord& c) {
    py::list entry;
    for (const GridPoint& p : c.points) entry.append(hostPoint(p));
    return entry;
}

// Indexing goes through the host, so any sequence the host can index works, including lists and
// tuples.
py::object item(py::handle seq, std::size_t i) {
    return py::reinterpret_borrow<py::object>(seq)[py::int_(i)];
}

py::list listOf(std::initializer_list<py::object> items) {
    py::list out;
    for (const py::object& o : items) out.append(o);
    return out;
}

// A point as the host passes it: its coordinates are numbers by the number rule (core/pyrow.hpp).
PlanPoint planOf(py::handle p) {
    // Only items 0 and 1 are read, and z is set to 0. A point with a third item is therefore
    // compared in plan only.
    const double x = hostNumber(item(p, 0), "the x of a point");
    return {x, hostNumber(item(p, 1), "the y of a point"), 0.0};
}

// Unlike planOf, every point needs a third item here.
PlanPoint spaceOf(py::handle p) {
    const PlanPoint plan = planOf(p);
    return {plan.x, plan.y, hostNumber(item(p, 2), "the z of a point")};
}

}  // namespace

PYBIND11_MODULE(Grid, m) {
    m.doc() = "Slab outlines from the model database's grid lines, and their ordering.";

    m.def(
        "getCordByGrids",
        [](py::object conn, py::object gridsID) -> py::object {
            // Only a text is accepted. Any other value is a TypeError that shows its repr.
            if (!PyUnicode_Check(gridsID.ptr()))
                throw py::type_error("gridsID must be a text of grid-line ids, not " +
                                     py::repr(gridsID).cast<std::string>());
            // If the reader cannot build the outline, the result is None rather than an empty
            // list.
            const auto cords = grid::getCordByGrids(conn, to_text(gridsID), "gridsID");
            if (!cords) return py::none();
            py::list out;
            for (const GridCord& c : *cords) out.append(hostEntry(c));
            return out;
        },
        py::arg("conn"), py::arg("gridsID"));

    // The host's entries have no grid-line id: an entry that cannot be chained
    // is named in the message by its own text (its points).
    m.def(
        "sortGrids",
        [](py::object grids) -> py::object {
            // The order is computed on converted copies. The output then takes the host's own
            // point objects from the given entries, so nothing is rebuilt.
            const std::vector<GridCord> entries = grid::hostOutline(grids);
            const grid::VertexOrder order = grid::orderVertices(entries);
            const py::list given(grids);
            // When an entry cannot be chained, the error is printed with the entry's own text, and
            // the result is None.
            if (order.unchainable) {
                grid::printGridLineError(py::str(given[*order.unchainable]).cast<std::string>());
                return py::none();
            }
            py::list out;
            for (const grid::VertexRef& v : order.vertices) out.append(item(given[v.entry], v.item));
            return out;
        },
        py::arg("grids"));

    m.def(
        "sortCords",
        [](py::object cords) -> py::object {
            const std::vector<GridCord> entries = grid::hostOutline(cords);
            const grid::EdgeOrder order = grid::orderEdges(entries);
            const py::list given(cords);
            if (order.unchainable) {
                grid::printGridLineError(py::str(given[*order.unchainable]).cast<std::string>());
                return py::none();
            }
            py::list out;
            // An edge in its given direction keeps the host's entry object. A reversed line entry
            // becomes a new list with its two items swapped. A reversed arc entry keeps item 0
            // first and swaps items 1 and 2.
            for (const grid::EdgeRef& e : order.edges) {
                const py::object entry = given[e.entry];
                if (!e.reversed)
                    out.append(entry);
                else if (entries[e.entry].isArc())
                    out.append(listOf({item(entry, 0), item(entry, 2), item(entry, 1)}));
                else
                    out.append(listOf({item(entry, 1), item(entry, 0)}));
            }
            return out;
        },
        py::arg("cords"));

    m.def(
        "IsIdenticalPoint", [](py::object p1, py::object p2) { return grid::IsIdenticalPoint(planOf(p1), planOf(p2)); },
        py::arg("p1"), py::arg("p2"));

    m.def(
        "IsPointInList",
        [](py::object p, py::object ll) {
            const PlanPoint q = planOf(p);
            // The search stops at the first point identical in plan. An empty list gives False.
            for (py::handle other : py::iter(ll))
                if (grid::IsIdenticalPoint(q, planOf(other))) return true;
            return false;
        },
        py::arg("p"), py::arg("ll"));

    m.def(
        "centerXY",
        [](py::object xyzlist) {
            std::vector<PlanPoint> points;
            for (py::handle p : py::iter(xyzlist)) points.push_back(spaceOf(p));
            // The centre comes back as a new tuple of three numbers.
            const PlanPoint c = grid::centerXY(points);
            return py::make_tuple(c.x, c.y, c.z);
        },
        py::arg("xyzlist"));

    m.def(
        "sortPoints",
        [](py::object xylist) {
            const py::list given(xylist);
            std::vector<PlanPoint> points;
            // sortPoints returns indices into the given list. The result holds the caller's own
            // point objects in the new order.
            for (py::handle p : given) points.push_back(spaceOf(p));
            py::list out;
            for (std::size_t i : grid::sortPoints(points)) out.append(given[i]);
            return out;
        },
        py::arg("xylist"));
}
