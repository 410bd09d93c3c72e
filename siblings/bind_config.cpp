// Module config: the conversion context. A plain namespace; the driver sets
// origin, directionX, directionY, directionZ, placement and dict_profile at
// the start of every conversion.
#include <pybind11/pybind11.h>

PYBIND11_MODULE(config, m) {
    m.doc() = "Conversion context shared by the driver, the builders and the profile cache.";
}
