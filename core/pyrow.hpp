// Rows at the Python boundary: a database row (a tuple as the cursor returns it)
// becomes a C++ record with named fields. The record keeps the tuple itself, so
// a result that hands a row back to the host hands back the very same object.
//
// Records are move-only: they hold a Python reference, which may only be copied
// or released with the interpreter lock held. Worker threads see records only
// through const references or pointers.
#pragma once

#include <pybind11/pybind11.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/pytext.hpp"

namespace kormand {

namespace py = pybind11;
using core::Num;

// An optional text field (a TEXT column, or NULL).
using Text = std::optional<std::string>;

// The Python tuple a record was made from. Move-only.
struct PyRow {
    py::object obj;
    PyRow() = default;
    explicit PyRow(py::object o) : obj(std::move(o)) {}
    PyRow(const PyRow&) = delete;
    PyRow& operator=(const PyRow&) = delete;
    PyRow(PyRow&&) noexcept = default;
    PyRow& operator=(PyRow&&) noexcept = default;
};

// A value of a numeric field as Num: integers and booleans are integers, floats
// are reals, None is null; anything else (a text in a numeric column) is a real
// NaN, so it equals no number.
Num to_num(py::handle h);
Text to_text(py::handle h);
// The host's value of a number: an int, a float, or None.
py::object to_py(const Num& n);

// float() of a host value: numbers, booleans, numeric scalars and decimal text.
double as_float(py::handle h);

// Reads the fields of one row by position, with a clear error when the row is
// shorter than the field asked for.
class RowReader {
public:
    RowReader(py::handle row, const char* rowName);
    Num num(std::size_t i) const;
    Text text(std::size_t i) const;
    py::handle item(std::size_t i) const;
    // The row object as given (the record keeps it).
    py::object original() const { return original_; }
    std::size_t size() const { return size_; }

private:
    py::object original_;
    py::tuple row_;
    const char* name_;
    std::size_t size_;
};

// Rows as the host or a cursor gives them (any iterable of tuples) become records.
template <class Row>
std::vector<Row> records(py::handle rows) {
    std::vector<Row> out;
    if (py::hasattr(rows, "__len__")) out.reserve(py::len(rows));
    for (py::handle row : py::iter(rows)) out.push_back(Row::from_py(row));
    return out;
}

template <class Row>
std::vector<const Row*> pointers(const std::vector<Row>& rows) {
    std::vector<const Row*> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back(&r);
    return out;
}

// The row objects the records were made from, in a new list.
template <class Row>
py::list objects(const std::vector<Row>& rows) {
    py::list out(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) out[i] = rows[i].py.obj;
    return out;
}

// Equality of two numbers as the host compares them (an integer 3000 equals the real 3000.0;
// none equals only none).
inline bool same_value(const Num& a, const Num& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.v == b.v;
}

}  // namespace kormand
