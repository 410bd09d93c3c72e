#include "utils/sections.hpp"

#include <pybind11/pybind11.h>

#include <cmath>
#include <numbers>

#include "core/pytext.hpp"

namespace kormand::utils {

namespace py = pybind11;

namespace {

std::string joined(const Paras& paras) {
    std::string s;
    for (std::size_t i = 0; i < paras.size(); ++i) s += (i ? "," : "") + paras[i];
    return s;
}

}  // namespace

Paras splitParas(const std::string& shapeValue) { return core::py_split(shapeValue, ','); }

double paraValue(const Paras& paras, std::size_t i) {
    if (i >= paras.size())
        throw py::index_error("section text '" + joined(paras) + "' has no item " + std::to_string(i));
    double v = 0.0;
    if (!core::py_parse_float(paras[i], v))
        throw py::value_error("item " + std::to_string(i) + " of section text '" + joined(paras) +
                              "' is not a number: '" + paras[i] + "'");
    return v;
}

bool IsTaper(double kind) {
    if (kind >= 21 && kind <= 23) return true;
    if (kind == 30) return true;
    if (kind == 50) return true;
    if (kind == 51) return true;
    return false;
}

double getHeightOfSect(double kind, const Paras& paras) {
    // Circular sections (of the first profile for the two-material kinds): the outer diameter.
    if (kind == 3 || kind == 8 || kind == 12 || kind == 103 || kind == 104 || kind == 105)
        return paraValue(paras, 1);
    // Regular polygon: twice the apothem of its circumscribed circle's diameter.
    if (kind == 4) {
        const double r = paraValue(paras, 1), n = paraValue(paras, 2);
        if (n == 0.0)
            throw py::value_error("regular polygon section '" + joined(paras) + "' has 0 sides (item 2)");
        return r * std::cos(std::numbers::pi / n);
    }
    // Tapered I-section: the start depth.
    if (kind == 22) return paraValue(paras, 3);
    // Every other kind.
    return paraValue(paras, 2);
}

Vector reviseDirection(const Vector& v, double kind, const Paras& paras) {
    double h1 = 0.0, h2 = 0.0;
    if (kind == 21 || kind == 23) {
        h1 = paraValue(paras, 2), h2 = paraValue(paras, 3);
    } else if (kind == 22) {
        h1 = paraValue(paras, 3), h2 = paraValue(paras, 4);
    } else {
        return v;
    }
    return v + Vector(0.0, 0.0, h1 * 0.5 - h2 * 0.5);
}

}  // namespace kormand::utils
