// Module Slab: slabs, cantilever slabs, slab openings and adjacent beams.
#include "siblings/siblings.hpp"

namespace py = pybind11;

PYBIND11_MODULE(Slab, m) {
    m.def("getSlabs", &kormand::siblings::getSlabs, py::arg("conn"));
    m.def("getCantiSlabs", &kormand::siblings::getCantiSlabs, py::arg("conn"));
    m.def("getSlabHoles", &kormand::siblings::getSlabHoles, py::arg("conn"), py::arg("stdFlrID"), py::arg("slabID"));
    m.def("getAdjacentBeams", &kormand::siblings::getAdjacentBeams, py::arg("conn"), py::arg("slabID"));
}
