/*
 * Formats doubles as the host writes them: py_float_repr rebuilds the host's float repr from the
 * shortest round-trip digits, py_format_0f rounds to a whole number, and Num::str uses one or the
 * other by the value's kind.
 */
#include "app/pytext.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

std::string py_float_repr(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0.0) return std::signbit(v) ? "-0.0" : "0.0";

    // Shortest round-trip digits in scientific form, e.g. "1.2345e+03".
    char buf[64];
    // The scientific form is used only to get the shortest digits and the exponent, for example
    // 1234.5 gives "1.2345e+03". The code below lays them out again.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    const auto epos = sci.find('e');
    const int exp10 = std::stoi(sci.substr(epos + 1));
    std::string digits;
    for (char c : sci.substr(0, epos))
        if (c != '.') digits += c;
    // For 1234.5, exp10 is 3, digits is "12345" and decpt is 4.
    const int decpt = exp10 + 1;  // value = 0.DIGITS * 10^decpt

    std::string out;
    // Fixed notation is used only for decpt from -3 to 16, and exponent form otherwise. So 0.00012
    // (decpt -3) stays fixed, while 1e-05 (decpt -4) and 1e17 (decpt 18) take an exponent.
    if (decpt > -4 && decpt <= 16) {
        if (decpt <= 0) {
            // With decpt -3, 0.00012 becomes "0." + "000" + "12".
            out = "0." + std::string(-decpt, '0') + digits;
        } else if (decpt >= static_cast<int>(digits.size())) {
            // Digits that end before the decimal point are padded with zeros and get ".0", so
            // 100.0 ("1e+02", decpt 3) becomes "100.0".
            out = digits + std::string(decpt - digits.size(), '0') + ".0";
        } else {
            // For 1234.5 the point goes after the first decpt digits: "1234" + "." + "5".
            out = digits.substr(0, decpt) + "." + digits.substr(decpt);
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int e = decpt - 1;
        char ebuf[16];
        // The exponent keeps at least two digits, so 1e17 becomes "1e+17" and 1e-05 becomes
        // "1e-05".
        std::snprintf(ebuf, sizeof ebuf, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += ebuf;
    }
    return sign + out;
}

std::string py_format_0f(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[512];
    // Rounds to an integer with no decimal point. A 512-byte buffer holds every finite double,
    // whose widest form has 309 digits plus a sign.
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string Num::str() const {
    switch (kind) {
        // An Int goes through long long, so it prints with no ".0". Any kind other than Int or
        // Real prints as "None".
        case Int: return std::to_string(static_cast<long long>(v));
        case Real: return py_float_repr(v);
        default: return "None";
    }
}

}  // namespace app
