// Module Project: the project's material setting.
#include "siblings/siblings.hpp"

PYBIND11_MODULE(Project, m) {
    m.def("IsConcrete", &kormand::siblings::IsConcrete, pybind11::arg("conn"),
          "True when the project is of reinforced concrete (or has no project row).");
}
