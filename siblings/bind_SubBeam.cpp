// Module SubBeam: secondary beams.
#include "siblings/siblings.hpp"

PYBIND11_MODULE(SubBeam, m) { m.def("getBeams", &kormand::siblings::getSubBeams, pybind11::arg("conn")); }
