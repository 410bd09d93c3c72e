// Module Column: columns.
#include "siblings/siblings.hpp"

PYBIND11_MODULE(Column, m) { m.def("getColumns", &kormand::siblings::getColumns, pybind11::arg("conn")); }
