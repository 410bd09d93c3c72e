#include "utils/sections.hpp"

#include <pybind11/pybind11.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace kormand::utils {

namespace py = pybind11;

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// float() of a text; false when the text is not a number.
bool parseFloat(const std::string& text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    // Underscores are allowed only between two digits, and are then dropped.
    std::string s;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] == '_') {
            if (i == b || i + 1 == e || !isDigit(text[i - 1]) || !isDigit(text[i + 1])) return false;
            continue;
        }
        s += text[i];
    }
    double sign = 1.0;
    std::string_view body(s);
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        if (body[0] == '-') sign = -1.0;
        body.remove_prefix(1);
    }
    if (equalsNoCase(body, "inf") || equalsNoCase(body, "infinity")) {
        out = sign * std::numeric_limits<double>::infinity();
        return true;
    }
    if (equalsNoCase(body, "nan")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (body.empty() || !(isDigit(body[0]) || body[0] == '.')) return false;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (end != body.data() + body.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: infinity or zero, as the host reads it.
        v = std::strtod(std::string(body).c_str(), nullptr);
    } else if (ec != std::errc()) {
        return false;
    }
    out = sign * v;
    return true;
}

std::string joined(const Paras& paras) {
    std::string s;
    for (std::size_t i = 0; i < paras.size(); ++i) s += (i ? "," : "") + paras[i];
    return s;
}

}  // namespace

Paras splitParas(const std::string& shapeValue) {
    Paras paras;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = shapeValue.find(',', start);
        paras.push_back(shapeValue.substr(start, comma - start));
        if (comma == std::string::npos) return paras;
        start = comma + 1;
    }
}

double paraValue(const Paras& paras, std::size_t i) {
    if (i >= paras.size())
        throw py::index_error("section text '" + joined(paras) + "' has no item " + std::to_string(i));
    double v = 0.0;
    if (!parseFloat(paras[i], v))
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
