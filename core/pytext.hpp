// Numbers written as the Python host writes them, for names, cache keys and
// printed lines that must read exactly as the host would print them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kormand {

// repr() of a float: shortest round-trip digits, "3000.0", "1e-05", "1.5e+16", "nan", "inf".
std::string py_float_repr(double v);
// "{:0.0f}".format(v): rounded half to even on the exact binary value, "-0" kept.
std::string py_format_0f(double v);

// float() of a text, as the host reads it: blanks around the number, underscores
// between digits, "inf" and "nan" accepted. False when the text is not a number.
bool py_parse_float(const std::string& text, double& out);
// text.split(sep): every piece, empty ones included.
std::vector<std::string> py_split(const std::string& text, char sep);

// A number as a database row holds it: an integer, a real, or none (NULL).
// `v` is the value to compute with (NaN for none; an integer's nearest double);
// `kind` keeps how the host would write it; `i` is an integer's exact value, so
// an id beyond 2**53 keeps every digit in its text, its look-ups and its
// comparisons.
struct Num {
    enum Kind : std::uint8_t { Null, Int, Real };
    double v = std::numeric_limits<double>::quiet_NaN();
    Kind kind = Null;
    std::int64_t i = 0;

    static Num integer(std::int64_t n) { return Num{static_cast<double>(n), Int, n}; }
    static Num real(double d) { return Num{d, Real, 0}; }
    bool isNull() const { return kind == Null; }
    bool isInt() const { return kind == Int; }
    // The whole number the value is, exactly: an integer's own value, or a real
    // that is a whole number within the range of a 64-bit integer (3.0 is 3);
    // nothing for none, a fraction, nan, inf, or a real beyond that range.
    std::optional<std::int64_t> whole() const;
    // str() of the Python value: "300" for the integer, "300.0" for the real, "None" for none.
    std::string str() const;
};

}  // namespace kormand
