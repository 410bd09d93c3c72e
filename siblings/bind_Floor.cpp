// Module Floor: standard floors and floors.
#include "siblings/siblings.hpp"

namespace py = pybind11;

PYBIND11_MODULE(Floor, m) {
    m.def("getStdFlrs", &kormand::siblings::getStdFlrs, py::arg("conn"));
    m.def("getFloors", &kormand::siblings::getFloors, py::arg("conn"));
}
