#include "core/pyrow.hpp"

#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace kormand {

namespace {

// The host's repr() of a value that is no number, kept for the life of the
// process, so that a Num stays a plain value that any thread may copy and an
// error may name the value long after the row was read. A model holds few
// distinct such values; each is kept once.
const std::string* keptRepr(py::handle h) {
    static std::mutex lock;
    static std::unordered_set<std::string> kept;
    std::string text = py::repr(h).cast<std::string>();
    const std::lock_guard<std::mutex> hold(lock);
    return &*kept.insert(std::move(text)).first;
}

}  // namespace

Num to_num(py::handle h) {
    PyObject* o = h.ptr();
    if (o == Py_None) return Num{};
    if (PyLong_Check(o)) {
        const long long n = PyLong_AsLongLong(o);
        if (n == -1 && PyErr_Occurred()) {
            PyErr_Clear();
            return Num::real(PyLong_AsDouble(o));
        }
        return Num::integer(n);
    }
    if (PyFloat_Check(o)) return Num::real(PyFloat_AS_DOUBLE(o));
    return Num::notNumber(keptRepr(h));
}

Num to_id(py::handle h, const char* table, const char* column) {
    PyObject* o = h.ptr();
    if (o == Py_None) return Num{};
    if (PyLong_Check(o)) {
        int overflow = 0;
        const long long n = PyLong_AsLongLongAndOverflow(o, &overflow);
        if (!overflow && !(n == -1 && PyErr_Occurred())) return Num::integer(n);
        PyErr_Clear();
    } else if (PyFloat_Check(o)) {
        const Num real = Num::real(PyFloat_AS_DOUBLE(o));
        if (real.whole()) return real;
    }
    // The column as the database names it: the field's expression without its table's alias.
    const std::string_view name = columnOf(column);
    throw py::value_error(std::string(table) + ": " + std::string(name) + " " + py::repr(h).cast<std::string>() +
                          " is not an integer id");
}

py::object to_py(const Num& n) {
    switch (n.kind) {
        case Num::Int: return py::int_(n.i);
        case Num::Real:
        case Num::NotNumber: return py::float_(n.v);
        default: return py::none();
    }
}

double as_float(py::handle h) {
    PyObject* f = PyNumber_Float(h.ptr());
    if (!f) throw py::error_already_set();
    const double d = PyFloat_AS_DOUBLE(f);
    Py_DECREF(f);
    return d;
}

Num hostNum(py::handle h, std::string_view what) {
    PyObject* o = h.ptr();
    if (o == Py_None || PyLong_Check(o) || PyFloat_Check(o)) return to_num(h);
    // A numeric scalar (numpy's, a Decimal) reads as float() reads it; a text
    // is no number here, though float() would read one.
    if (PyNumber_Check(o) && !PyUnicode_Check(o) && !PyBytes_Check(o)) {
        if (PyObject* f = PyNumber_Float(o)) {
            const double d = PyFloat_AS_DOUBLE(f);
            Py_DECREF(f);
            return Num::real(d);
        }
        PyErr_Clear();
    }
    notFinite(std::string_view{}, what, py::repr(h).cast<std::string>());
}

double hostNumber(py::handle h, std::string_view what) {
    const Num n = hostNum(h, what);
    if (!n.isFinite()) notFinite(std::string_view{}, what, py::repr(h).cast<std::string>());
    return n.v;
}

Text to_text(py::handle h) {
    if (h.is_none()) return std::nullopt;
    if (PyUnicode_Check(h.ptr())) {
        Py_ssize_t n = 0;
        const char* s = PyUnicode_AsUTF8AndSize(h.ptr(), &n);
        if (!s) throw py::error_already_set();
        return std::string(s, static_cast<std::size_t>(n));
    }
    return py::str(h).cast<std::string>();
}

RowReader::RowReader(py::handle row, const char* rowName)
    : original_(py::reinterpret_borrow<py::object>(row)),
      row_(PyTuple_Check(row.ptr()) ? py::reinterpret_borrow<py::tuple>(row) : py::tuple(original_)),
      name_(rowName),
      size_(static_cast<std::size_t>(PyTuple_GET_SIZE(row_.ptr()))) {}

py::handle RowReader::item(std::size_t i) const {
    if (i >= size_)
        throw py::index_error(std::string(name_) + " has " + std::to_string(size_) + " fields; field " +
                              std::to_string(i) + " is missing");
    return PyTuple_GET_ITEM(row_.ptr(), static_cast<Py_ssize_t>(i));
}

Num RowReader::num(std::size_t i) const { return to_num(item(i)); }

Num RowReader::id(std::size_t i, const char* table, const char* column) const {
    return to_id(item(i), table, column);
}

Text RowReader::text(std::size_t i) const { return to_text(item(i)); }

std::string_view columnOf(const char* sql) {
    std::string_view name(sql);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    return name;
}

Num negated(const Num& id) {
    if (id.isInt() && id.i != std::numeric_limits<std::int64_t>::min()) return Num::integer(-id.i);
    if (id.isInt() || id.kind == Num::Real) return Num::real(-id.v);
    return id;
}

}  // namespace kormand
