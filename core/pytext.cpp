/*
 * Reads and writes numbers and strings the way the Python host does, so that names, keys and
 * printed lines match it character for character. Parsing strips the blanks and the underscores
 * between digits, then hands the rest to std::from_chars. Writing takes the shortest round-trip
 * digits from std::to_chars and lays them out in the host's fixed or exponent form. Num::str()
 * reuses py_float_repr for reals, and add and sub choose an integer or a real result from the
 * kinds of their operands.
 */
#include "core/pytext.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <cmath>
#include <cstdio>

namespace kormand {

namespace {

// Blanks are the ASCII whitespace from tab to carriage return, the space, and the four separator
// controls 0x1c to 0x1f; every other byte counts as part of the number.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only `a` is folded to lower case, so `b` must already be lower case, as every literal passed
// here is.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

bool py_parse_float(const std::string& text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    // Underscores are allowed only between two digits, and are then dropped.
    std::string s;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] == '_') {
            // An underscore needs a digit on each side: "1_000" becomes "1000", while "_1", "1_",
            // "1__0" and "1._5" are refused.
            if (i == b || i + 1 == e || !isDigit(text[i - 1]) || !isDigit(text[i + 1])) return false;
            continue;
        }
        s += text[i];
    }
    double sign = 1.0;
    std::string_view body(s);
    // One leading sign is taken off here because from_chars accepts no '+'; the sign is applied at
    // the end, to infinity as well, but never to nan.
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
    // Any character left unread, as in "1.5x" or "1e", makes the whole text no number.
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


// Every separator cuts, so n separators give n+1 pieces: "a,,b," gives "a", "", "b", "", and an
// empty text gives one empty piece.
std::vector<std::string> py_split(const std::string& text, char sep) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(sep, start);
        items.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) return items;
        start = pos + 1;
    }
}

std::string py_float_repr(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0.0) return std::signbit(v) ? "-0.0" : "0.0";

    // Shortest round-trip digits in scientific form, e.g. "1.2345e+03".
    char buf[64];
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
    const int decpt = exp10 + 1;  // value = 0.DIGITS * 10^decpt

    std::string out;
    // Fixed notation is used for decpt from -3 to 16, exponent form otherwise. For example, 1234.5
    // gives "1.2345e+03", digits "12345" and decpt 4, so "1234.5"; 3000.0 gives "3e+03" and decpt
    // 4, past the single digit, so "3000.0"; 1e-05 has decpt -4 and takes exponent form.
    if (decpt > -4 && decpt <= 16) {
        if (decpt <= 0) {
            out = "0." + std::string(-decpt, '0') + digits;
        } else if (decpt >= static_cast<int>(digits.size())) {
            out = digits + std::string(decpt - digits.size(), '0') + ".0";
        } else {
            out = digits.substr(0, decpt) + "." + digits.substr(decpt);
        }
    } else {
        // The exponent has at least two digits and a sign: 1.5e16 has decpt 17 and e 16, giving
        // "1.5e+16"; a single digit gets no point, as in "1e-05".
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int e = decpt - 1;
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += ebuf;
    }
    return sign + out;
}

std::string py_format_0f(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // 512 bytes hold any %.0f result, since the largest finite double has 309 integer digits, plus
    // a sign and the terminator.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::optional<std::int64_t> Num::whole() const {
    if (kind == Int) return i;
    // Reals from -2**63 up to below 2**63 (both bounds exact doubles) convert exactly.
    constexpr double limit = 9223372036854775808.0;
    // NaN fails the floor comparison and infinity fails the range check, so neither converts; the
    // upper bound is exclusive because 2**63 itself does not fit an int64.
    if (kind == Real && v == std::floor(v) && v >= -limit && v < limit) return static_cast<std::int64_t>(v);
    return std::nullopt;
}

std::string Num::str() const {
    switch (kind) {
        case Int: return std::to_string(i);
        case Real:
        case NotNumber: return py_float_repr(v);
        default: return "None";
    }
}

std::string Num::repr() const { return kind == NotNumber ? *text : str(); }

Num add(const Num& a, const Num& b) {
    // Of two integers, the result is the sum of their double values rounded to the nearest
    // integer; any other pair gives a real, which is NaN when either value is NaN.
    return a.isInt() && b.isInt() ? Num::integer(std::llround(a.v + b.v)) : Num::real(a.v + b.v);
}

Num sub(const Num& a, const Num& b) {
    return a.isInt() && b.isInt() ? Num::integer(std::llround(a.v - b.v)) : Num::real(a.v - b.v);
}

std::string py_str_repr(const std::string& text) {
    // The string is quoted with double quotes only when it holds a single quote and no double
    // quote, so it's is written in double quotes; a text holding both keeps single quotes and
    // escapes each one.
    const char q = text.find('\'') != std::string::npos && text.find('"') == std::string::npos ? '"' : '\'';
    std::string out(1, q);
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c == q) {
                    out += '\\';
                    out += c;
                } else if (const auto u = static_cast<unsigned char>(c); u < 0x20 || u == 0x7f) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\x";
                    out += hex[u >> 4];
                    out += hex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + q;
}

}  // namespace kormand
