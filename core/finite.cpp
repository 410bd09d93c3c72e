/*
 * Builds the ValueError texts for non-finite numbers, missing plan points and missing grid lines.
 * Each throwing function assembles the member name, a field or place phrase from FieldName::text,
 * gridLineOf or endOfGridLine, and the value, then throws. finiteItem is the only one that returns
 * a value, and builds no text when the item is sound.
 */
#include "core/finite.hpp"

#include <pybind11/pybind11.h>

namespace kormand {

std::string FieldName::text() const {
    // With an empty `of` the field is the bare column, such as "Ecc". Otherwise it becomes, for
    // example, "the HDiff of its joint 4", with the ref left out when it is none.
    if (of.empty()) return std::string(column);
    std::string out = "the ";
    out.append(column).append(" of ").append(of);
    if (!ref.isNull()) out.append(" ").append(ref.str());
    return out;
}

void notFinite(std::string_view name, std::string_view field, std::string_view value) {
    std::string message;
    // An empty name drops the "<name>: " prefix, and an empty value drops the trailing ":
    // <value>".
    if (!name.empty()) message.append(name).append(": ");
    message.append(field).append(" is not a finite number");
    if (!value.empty()) message.append(": ").append(value);
    throw pybind11::value_error(message);
}

void notFinite(const Member& member, const FieldName& field, const Num& value) {
    notFinite(member.name(), field.text(), value.repr());
}

std::optional<double> finiteItem(const std::vector<std::string>& items, std::size_t k) {
    double v = 0.0;
    // A k past the last item, text that does not parse, and an inf or nan all give none alike.
    if (k < items.size() && py_parse_float(items[k], v) && std::isfinite(v)) return v;
    return std::nullopt;
}

void notFiniteItem(const Member& member, const FieldName& field, const std::string* text,
                   const std::vector<std::string>& items, std::size_t k) {
    // Item 2 of "1,300,abc" gives the field text "item 2 of the ShapeVal of its section
    // '1,300,abc'" and the value "'abc'". A NULL text or a missing item shows as None.
    notFinite(member.name(),
              "item " + std::to_string(k) + " of " + field.text() + " " + (text ? py_str_repr(*text) : "None"),
              k < items.size() ? py_str_repr(items[k]) : "None");
}

void noPlanPoint(const Member& member, const Num& joint, std::string_view place) {
    const std::string which = joint.isNull() ? "the joint at " + std::string(place)
                                             : "joint " + joint.str() + " (" + std::string(place) + ")";
    throw pybind11::value_error(member.name() + ": " + which + " has no plan point (X, Y)");
}

std::string gridLineOf(const Num& gridID) {
    // A grid line with no id is named "its grid line".
    return gridID.isNull() ? "its grid line" : "its grid line " + gridID.str();
}

std::string endOfGridLine(int end, const Num& gridID) {
    return "end " + std::to_string(end) + " of " + gridLineOf(gridID);
}

void missingGridLine(const Member& member, const Num& gridID) {
    throw pybind11::value_error(member.name() + ": " + gridLineOf(gridID) + " is missing");
}

}  // namespace kormand
