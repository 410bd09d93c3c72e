// Module Beam: the beam reader, the beam predicates and the beam joint topology.
#include <pybind11/pybind11.h>

#include "readers/beam.hpp"
#include "readers/boundary.hpp"

namespace py = pybind11;
using namespace kormand;
using namespace kormand::readers;

namespace {

// The links as the host sees them: (joint id, partner row), or None for an arc beam.
py::object hostLinks(const BeamRow& beam, const std::optional<std::vector<beam::BeamLink>>& links) {
    // An arc beam gets no link list at all, and the host sees None. An empty list is different: it
    // means a straight beam with no partner at either end.
    if (!links) return py::none();
    // Each link goes to the host as a pair, through readers::hostLinks. The partner in each pair
    // is the host object held by the partner's row.
    return readers::hostLinks(beam, *links, [](const beam::BeamLink& l) { return l.partner->py.obj; });
}

}  // namespace

PYBIND11_MODULE(Beam, m) {
    py::module_::import("App");
    m.doc() = "Beams of the model database: the reader, the beam predicates and the joint topology.";

    m.def("getBeams", [](py::object conn) { return objects(beam::getBeams(conn)); }, py::arg("conn"));

    m.def("isHorizontal", [](py::object b) { return beam::isHorizontal(record<BeamRow>(b)); }, py::arg("beam"));

    m.def("isColinear", &beam::isColinear, py::arg("v0"), py::arg("v1"));

    m.def(
        "isTwoPerp",
        [](py::object b, py::object beams) {
            // isTwoPerp returns false unless exactly two rows are given. The pointers refer to
            // `rows`, which lives until the call returns.
            const BeamRow row = record<BeamRow>(b);
            const std::vector<BeamRow> rows = records<BeamRow>(beams);
            return beam::isTwoPerp(row, pointers(rows));
        },
        py::arg("beam"), py::arg("beams"));

    m.def("isRigid", [](py::object b) { return beam::isRigid(record<BeamRow>(b)); }, py::arg("beam"));

    m.def(
        "getConnectBeams",
        [](py::object b, py::object f_beams, py::object f_columns, py::object f_walls) {
            const BeamRow row = record<BeamRow>(b);
            // The links point at rows owned by `floor`. They must therefore be turned into host
            // objects here, while `floor` still exists.
            const HostFloor floor(f_beams, f_columns, f_walls);
            return hostLinks(row, beam::getConnectBeams(row, floor.joints));
        },
        py::arg("beam"), py::arg("f_beams"), py::arg("f_columns"), py::arg("f_walls"));
}
