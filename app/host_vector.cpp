#include "app/host_vector.hpp"

#include "core/pyrow.hpp"

namespace kormand {

app::Vector as_vector(py::handle h) {
    if (py::isinstance<app::Vector>(h)) return h.cast<app::Vector>();
    return app::Vector(as_float(h[py::int_(0)]), as_float(h[py::int_(1)]), as_float(h[py::int_(2)]));
}

}  // namespace kormand
