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

// repr() of a str: 'text', or "text" when it holds a single quote and no double
// quote; backslashes, the quote and control characters escaped.
std::string py_str_repr(const std::string& text);

// A number as a database row holds it: an integer, a real, none (NULL), or a
// value in a numeric column that is no number (a text, a BLOB).
// `v` is the value to compute with (NaN for none and for no number; an
// integer's nearest double); `kind` keeps how the host would write it; `i` is
// an integer's exact value, so an id beyond 2**53 keeps every digit in its
// text, its look-ups and its comparisons; `text` is the host's repr() of a
// value that is no number ('abc', b'\x01'), kept for the error that names it.
struct Num {
    enum Kind : std::uint8_t { Null, Int, Real, NotNumber };
    double v = std::numeric_limits<double>::quiet_NaN();
    Kind kind = Null;
    union {
        std::int64_t i = 0;
        const std::string* text;  // NotNumber: lives as long as the process
    };

    static Num integer(std::int64_t n) { return Num{static_cast<double>(n), Int, {n}}; }
    static Num real(double d) { return Num{d, Real, {0}}; }
    static Num notNumber(const std::string* repr) {
        Num n;
        n.kind = NotNumber;
        n.text = repr;
        return n;
    }
    bool isNull() const { return kind == Null; }
    bool isInt() const { return kind == Int; }
    // A number that is finite: an integer, or a real that is neither nan nor inf.
    bool isFinite() const { return kind != Null && std::isfinite(v); }
    // The whole number the value is, exactly: an integer's own value, or a real
    // that is a whole number within the range of a 64-bit integer (3.0 is 3);
    // nothing for none, a fraction, nan, inf, no number, or a real beyond that range.
    std::optional<std::int64_t> whole() const;
    // str() of the Python value: "300" for the integer, "300.0" for the real,
    // "None" for none; a value that is no number writes as the NaN it computes
    // as, "nan".
    std::string str() const;
    // repr() of the Python value: as str(), but a value that is no number as
    // the host writes it ('abc').
    std::string repr() const;
};

// The sum and the difference of two numbers as the host computes them: of two
// integers an integer, of anything else a real.
Num add(const Num& a, const Num& b);
Num sub(const Num& a, const Num& b);

}  // namespace kormand
