// Outlines as the host passes them, read into outline entries.
#include <string>

#include "readers/grid.hpp"

namespace kormand::readers::grid {

namespace {

py::object item(py::handle seq, std::size_t i) { return py::reinterpret_borrow<py::object>(seq)[py::int_(i)]; }

GridCord hostEntry(py::handle entry) {
    const std::size_t n = py::len(entry);
    if (n != 2 && n != 3)
        throw py::value_error("an outline entry holds two points (a straight edge) or three (centre and two ends), not " +
                              std::to_string(n) + ": " + py::str(entry).cast<std::string>());
    GridCord c;
    for (std::size_t k = 0; k < n; ++k) {
        const py::object p = item(entry, k);
        if (py::len(p) != 3)
            throw py::value_error("an outline point is (X, Y, HDiff): " + py::str(p).cast<std::string>());
        // The values as the outline readers hand them out: None for a missing
        // joint, nan for one whose value is no number; a text is the number
        // rule's error.
        const Num x = hostNum(item(p, 0), "the X of an outline point");
        const Num y = hostNum(item(p, 1), "the Y of an outline point");
        c.points.push_back({x, y, hostNum(item(p, 2), "the HDiff of an outline point")});
    }
    return c;
}

}  // namespace

std::vector<GridCord> hostOutline(py::handle entries) {
    std::vector<GridCord> out;
    for (py::handle e : py::iter(entries)) out.push_back(hostEntry(e));
    return out;
}

}  // namespace kormand::readers::grid
