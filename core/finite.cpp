#include "core/finite.hpp"

#include <string>

#include <pybind11/pybind11.h>

namespace kormand {

void notFinite(std::string_view name, std::string_view field, std::string_view value) {
    std::string message;
    if (!name.empty()) message.append(name).append(": ");
    message.append(field).append(" is not a finite number");
    if (!value.empty()) message.append(": ").append(value);
    throw pybind11::value_error(message);
}

void notFinite(const Member& member, std::string_view field) { notFinite(member.name(), field); }

}  // namespace kormand
