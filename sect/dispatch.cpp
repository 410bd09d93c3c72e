// From a section's kind code and parameter text to its profiles, cached per
// conversion in config.dict_profile under the kind and the text together.
#include <cmath>
#include <string>
#include <vector>

#include "core/pytext.hpp"
#include "sect/kinds.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

py::list makeProfiles(const IfcFile& f, double kind, const std::string& shapeValue) {
    const SectionKind* row = sectionKind(kind);
    // A kind without a row has no profile; nothing to share, nothing stored.
    if (!row) return py::list();
    // Held from the look-up to the store: a section is built once, whoever asks.
    kormand::IfcSection section;
    py::object cache = py::module_::import("config").attr("dict_profile");
    // The row's code, so that 1, 1.0 and True are one kind; the text compared exactly.
    const py::tuple key = py::make_tuple(row->code, shapeValue);
    if (cache.contains(key)) {
        py::object cached = cache[key];
        if (!PyList_Check(cached.ptr()))
            throw py::type_error("config.dict_profile holds no profile list under kind " +
                                 std::to_string(row->code) + " and " + kormand::py_str_repr(shapeValue));
        return py::reinterpret_borrow<py::list>(cached);
    }
    if (row->tapered && f.isIfc2x3()) return py::list();  // not stored
    double p[kMostItems + 1] = {};
    readItems(*row, shapeValue, p);
    py::list profiles;
    for (py::object& profile : row->build(f, p)) profiles.append(std::move(profile));
    cache[key] = profiles;
    return profiles;
}

}  // namespace kormand::sect
