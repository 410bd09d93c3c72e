// Module Brace: braces.
#include "siblings/siblings.hpp"

PYBIND11_MODULE(Brace, m) { m.def("getBraces", &kormand::siblings::getBraces, pybind11::arg("conn")); }
