// Module Property: members marked no-IFC, and the fold properties of slabs.
#include "siblings/siblings.hpp"

namespace py = pybind11;

PYBIND11_MODULE(Property, m) {
    m.def("getExcludeIds", &kormand::siblings::getExcludeIds, py::arg("conn"));
    m.def("getSlabFoldProps", &kormand::siblings::getSlabFoldProps, py::arg("conn"), py::arg("slabID"));
}
