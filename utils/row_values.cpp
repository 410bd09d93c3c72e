#include "utils/row_values.hpp"

namespace kormand::utils {

std::vector<std::string> sectionItems(const std::string& shapeValue) {
    std::vector<std::string> items;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = shapeValue.find(',', start);
        if (comma == std::string::npos) {
            items.push_back(shapeValue.substr(start));
            return items;
        }
        items.push_back(shapeValue.substr(start, comma - start));
        start = comma + 1;
    }
}

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    return text;
}

}  // namespace

double sectionNumber(const std::vector<std::string>& items, std::size_t i, const std::string& member) {
    if (i >= items.size())
        throw py::index_error(member + ": section text '" + joined(items) + "' has no item " + std::to_string(i));
    // float() of the item, exactly as the host reads it (blanks around the
    // number, exponents, "inf"); a worker thread takes the interpreter lock for it.
    py::gil_scoped_acquire gil;
    PyObject* number = PyFloat_FromString(py::str(items[i]).ptr());
    if (!number) {
        PyErr_Clear();
        throw py::value_error(member + ": item " + std::to_string(i) + " of section text '" + joined(items) +
                              "' is not a number: '" + items[i] + "'");
    }
    const double d = PyFloat_AS_DOUBLE(number);
    Py_DECREF(number);
    return d;
}

}  // namespace kormand::utils
