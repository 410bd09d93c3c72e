// Rows at the Python boundary: a database row (a tuple as the cursor returns it)
// becomes a C++ record with named fields. The record keeps the tuple itself, so
// a result that hands a row back to the host hands back the very same object.
//
// Records are move-only: they hold a Python reference, which may only be copied
// or released with the interpreter lock held. Worker threads see records only
// through const references or pointers.
#pragma once

#include <pybind11/pybind11.h>

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/finite.hpp"
#include "core/names.hpp"
#include "core/pytext.hpp"

namespace kormand {

namespace py = pybind11;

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
// are reals, None is null; anything else (a text or a BLOB in a numeric column)
// is no number (Num::NotNumber), which computes as NaN, equals no number and
// keeps its repr() for the error that names it.
Num to_num(py::handle h);
// The value of an id column (a member's own id, the id of its standard floor,
// joint, grid line or slab, a floor's number): none, or a whole number within
// the range of a 64-bit integer, an integer or a real such as 3.0 (which keeps
// its text, "3.0"). Anything else (a text, a BLOB, a fraction, nan, inf, an
// integer beyond that range) ends the conversion with a ValueError naming the
// table, the column (`column` may carry its table's alias, "s.ID") and the
// value as the host writes it:
//
//     tblBeamSeg: ID 'abc' is not an integer id
Num to_id(py::handle h, const char* table, const char* column);
Text to_text(py::handle h);
// The host's value of a number: an int, a float (NaN for no number), or None.
py::object to_py(const Num& n);

// float() of a host value: numbers, booleans, numeric scalars and decimal text
// (the constructor of the host's Vector type reads its components so).
double as_float(py::handle h);

// A number the host passes in an argument of its own (a coordinate of a point,
// a component of a vector), read by the number rule: an int, a float, a bool
// or a numeric scalar whose value is finite. Anything else (a text, None, nan,
// inf) is the ValueError naming `what` and the value as the host writes it
// (core/finite.hpp):
//
//     the x of a point is not a finite number: '0'
double hostNumber(py::handle h, std::string_view what);
// The same reader where a value may stand for a missing one, as the readers
// hand such values out (a point of a missing joint in an outline is None, of a
// joint whose value is no number nan): None and numbers as to_num reads them;
// a text or any other value that is no number is the error.
Num hostNum(py::handle h, std::string_view what);

// Reads the fields of one row by position, with a clear error when the row is
// shorter than the field asked for.
class RowReader {
public:
    RowReader(py::handle row, const char* rowName);
    Num num(std::size_t i) const;
    // Field i as an id of `column` in `table` (see to_id).
    Num id(std::size_t i, const char* table, const char* column) const;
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

// ---------------------------------------------------------------- row kinds
//
// Each kind of row lists its fields once, in the order of the tuple the host
// sees: for every field the SQL expression its reader selects and the record
// member it is read into. The reader's column list, the reading of a record,
// the host's value of a field and the field's name in errors all come from
// that one list.

// The table of an id field: the field's column holds ids of that table's rows
// or of rows it refers to, and is read as an id (see to_id).
struct IdIn {
    const char* table;
};

// The row a field is read from when it is not the member's own, as errors name
// it: "its joint" and the member's field that holds that row's id give "the X
// of its joint 4". `negated`: the row's id is the negation of that field (an
// arc's centre joint is joint -tblAxis.Jt1ID).
template <class Row>
struct Of {
    const char* what;
    Num Row::*ref = nullptr;
    bool negated = false;
};

// One field of a row kind. A field with no member is a placeholder (NULL) that
// the host sees in the row and nothing reads.
template <class Row>
struct Field {
    const char* sql;
    Num Row::*num = nullptr;
    Text Row::*text = nullptr;
    const char* idTable = nullptr;  // the table of an id field; null for other numbers
    Of<Row> of{nullptr};            // where a column of another row is read from
    constexpr Field(const char* expr) : sql(expr) {}
    constexpr Field(const char* expr, Num Row::*member) : sql(expr), num(member) {}
    constexpr Field(const char* expr, Num Row::*member, IdIn id) : sql(expr), num(member), idTable(id.table) {}
    constexpr Field(const char* expr, Text Row::*member) : sql(expr), text(member) {}
    constexpr Field(const char* expr, Num Row::*member, Of<Row> from) : sql(expr), num(member), of(from) {}
    constexpr Field(const char* expr, Num Row::*member, IdIn id, Of<Row> from)
        : sql(expr), num(member), idTable(id.table), of(from) {}
    constexpr Field(const char* expr, Text Row::*member, Of<Row> from) : sql(expr), text(member), of(from) {}
};

// A column a model-wide reader selects before a row's own fields to look the
// rows up by: an id column (its expression in the reader's statement) of `table`.
struct KeyColumn {
    const char* sql;
    const char* table;
};

// The fields of a row kind and the tables their expressions name. Every row
// struct has one, `static const RowLayout<Row> layout`.
template <class Row>
struct RowLayout {
    const char* name;               // the row kind in errors, e.g. "BeamRow"
    std::string from;               // the FROM clause of its readers (tables and their aliases)
    std::vector<Field<Row>> fields;  // in the order of the row's tuple
    // The member a row of this kind is, as errors name it: its kind and the
    // field of its id; none for rows that are no member of their own.
    MemberKind member = MemberKind::None;
    Num Row::*id = nullptr;
};

// "SELECT <keys, ><the fields' expressions> FROM <tables>": a reader's
// statement before its WHERE and ORDER BY. `keys` are columns a model-wide
// reader selects before the row's own to look rows up by (see keyedRecords).
template <class Row, std::size_t Keys = 0>
std::string selectRows(const std::array<KeyColumn, Keys>& keys = {}) {
    std::string q = "SELECT ";
    for (const KeyColumn& k : keys) q += std::string(k.sql) + ", ";
    const auto& fields = Row::layout.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) q += (i ? ", " : "") + std::string(fields[i].sql);
    return q + " FROM " + Row::layout.from;
}

// A record from a row as the host or a cursor gives it (a tuple, or any
// sequence). The record keeps the row object itself.
template <class Row>
Row record(py::handle row) {
    const RowReader r(row, Row::layout.name);
    Row out;
    out.py = PyRow(r.original());
    const auto& fields = Row::layout.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field<Row>& f = fields[i];
        if (f.num) out.*f.num = f.idTable ? r.id(i, f.idTable, f.sql) : r.num(i);
        if (f.text) out.*f.text = r.text(i);
    }
    return out;
}

// Rows as the host or a cursor gives them (any iterable of tuples) become records.
template <class Row>
std::vector<Row> records(py::handle rows) {
    std::vector<Row> out;
    if (py::hasattr(rows, "__len__")) out.reserve(py::len(rows));
    for (py::handle row : py::iter(rows)) out.push_back(record<Row>(row));
    return out;
}

// A record and the values it is looked up by.
template <class Row, std::size_t Keys>
struct Keyed {
    std::array<Num, Keys> key;
    Row row;
};

// The rows of a model-wide reader: each tuple its key columns `keys` (read as
// ids) followed by the row's own fields. The record keeps just its own fields,
// as a tuple of their own: the row the reader for one key gives.
template <class Row, std::size_t Keys>
std::vector<Keyed<Row, Keys>> keyedRecords(py::handle rows, const std::array<KeyColumn, Keys>& keys) {
    std::vector<Keyed<Row, Keys>> out;
    if (py::hasattr(rows, "__len__")) out.reserve(py::len(rows));
    for (py::handle h : py::iter(rows)) {
        const py::tuple t = PyTuple_Check(h.ptr()) ? py::reinterpret_borrow<py::tuple>(h)
                                                   : py::tuple(py::reinterpret_borrow<py::object>(h));
        if (t.size() < Keys) throw py::index_error(std::string(Row::layout.name) + " without its look-up keys");
        Keyed<Row, Keys> k;
        for (std::size_t i = 0; i < Keys; ++i) k.key[i] = to_id(t[i], keys[i].table, keys[i].sql);
        k.row = record<Row>(py::reinterpret_steal<py::tuple>(PyTuple_GetSlice(t.ptr(), Keys, PY_SSIZE_T_MAX)));
        out.push_back(std::move(k));
    }
    return out;
}

// The position of a member's field in the row's tuple.
template <class Row, class T>
std::size_t fieldIndex(T Row::*member) {
    const auto& fields = Row::layout.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if constexpr (std::is_same_v<T, Num>) {
            if (fields[i].num == member) return i;
        } else {
            if (fields[i].text == member) return i;
        }
    }
    throw std::logic_error(std::string(Row::layout.name) + ": a member that is not one of its fields");
}

// The host's value of a field: the item of the row object the record keeps, as
// the host or the cursor gave it (an int stays an int).
template <class Row, class T>
py::object hostValue(const Row& row, T Row::*member) {
    return py::reinterpret_borrow<py::object>(row.py.obj)[py::int_(fieldIndex(member))];
}

// The member a row is, as its layout tells (none for a row kind without one).
template <class Row>
Member memberOf(const Row& row) {
    if (!Row::layout.id) return {};
    return {Row::layout.member, row.*Row::layout.id};
}

// The database column of a field's expression: "s.Ecc" is Ecc, c."Drop" is Drop.
std::string_view columnOf(const char* sql);
// The negation of an id, as the row it names is looked up (joint -3 of an axis is joint 3).
Num negated(const Num& id);

// A field of a row as errors name it: its column, and for a column of another
// row where it is read from ("the HDiff of its joint 4").
template <class Row, class T>
FieldName fieldName(const Row& row, T Row::*member) {
    const Field<Row>& f = Row::layout.fields[fieldIndex(member)];
    FieldName name{columnOf(f.sql)};
    if (f.of.what) name.of = f.of.what;
    if (f.of.ref) name.ref = f.of.negated ? negated(row.*f.of.ref) : row.*f.of.ref;
    return name;
}

// The value of a numeric field of a member's row when it is a finite number;
// otherwise the error naming `member`, the field and the value (see
// core/finite.hpp). Without `member`, the member is the row's own.
template <class Row>
double finite(const Row& row, Num Row::*field, const Member& member) {
    const Num& v = row.*field;
    if (v.isFinite()) return v.v;
    notFinite(member, fieldName(row, field), v);
}
template <class Row>
double finite(const Row& row, Num Row::*field) {
    const Num& v = row.*field;
    if (v.isFinite()) return v.v;
    notFinite(memberOf(row), fieldName(row, field), v);
}

// Item `k` of a list text field of a member's row (`items`: the text split
// at its commas, none for NULL) as a finite number, or as it is written; the
// error naming the member, the field, the text and the item otherwise (see
// core/finite.hpp).
template <class Row>
double finiteItem(const Row& row, Text Row::*field, const std::vector<std::string>& items, std::size_t k) {
    return itemValue(items, k, memberOf(row), fieldName(row, field), [&] { return row.*field; });
}
template <class Row>
const std::string& listItem(const Row& row, Text Row::*field, const std::vector<std::string>& items, std::size_t k) {
    if (k < items.size()) return items[k];
    const Text& text = row.*field;
    notFiniteItem(memberOf(row), fieldName(row, field), text ? &*text : nullptr, items, k);
}

// The text of a list text field that is read at all: NULL has none of its
// items, and is the error of item `first`, the first item read (None).
template <class Row>
const std::string& requireText(const Row& row, Text Row::*field, std::size_t first) {
    const Text& text = row.*field;
    if (!text) notFiniteItem(memberOf(row), fieldName(row, field), nullptr, {}, first);
    return *text;
}
// The items of a list text field, split at its commas; none for NULL, whose
// every item is then missing.
template <class Row>
std::vector<std::string> listItems(const Row& row, Text Row::*field) {
    const Text& text = row.*field;
    return text ? py_split(*text, ',') : std::vector<std::string>();
}

// Two records with equal values in every field (numbers compared as the host
// compares them, texts by their characters).
template <class Row>
bool sameFields(const Row& a, const Row& b);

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

// Equality of two numbers as the host compares them, exactly (an integer 3000
// equals the real 3000.0, 2**53 + 1 does not equal 2**53; none equals only none).
inline bool same_value(const Num& a, const Num& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.isInt() && b.isInt()) return a.i == b.i;
    if (a.isInt() || b.isInt()) {
        const Num& integer = a.isInt() ? a : b;
        const std::optional<std::int64_t> other = (a.isInt() ? b : a).whole();
        return other && *other == integer.i;
    }
    return a.v == b.v;
}

template <class Row>
bool sameFields(const Row& a, const Row& b) {
    for (const Field<Row>& f : Row::layout.fields) {
        if (f.num && !same_value(a.*f.num, b.*f.num)) return false;
        if (f.text && a.*f.text != b.*f.text) return false;
    }
    return true;
}

}  // namespace kormand
