// From a section's kind code and parameter text to its profiles, cached per
// conversion in config.dict_profile under the text.
#include <cmath>
#include <string>
#include <vector>

#include "core/pytext.hpp"
#include "sect/kinds.hpp"
#include "sect/sect.hpp"

namespace sect {

py::list makeProfiles(const IfcFile& f, double kind, const std::string& shapeValue) {
    // Held from the look-up to the store: a text is built once, whoever asks.
    kormand::IfcSection section;
    py::object cache = py::module_::import("config").attr("dict_profile");
    py::str key(shapeValue);
    if (cache.contains(key)) {
        py::object cached = cache[key];
        if (!PyList_Check(cached.ptr()))
            throw py::type_error("config.dict_profile holds no profile list under " + quoted(shapeValue));
        return py::reinterpret_borrow<py::list>(cached);
    }
    py::list profiles;
    if (const SectionKind* row = sectionKind(kind)) {
        if (row->tapered && f.isIfc2x3()) return py::list();  // not stored
        double p[kMostItems + 1] = {};
        readItems(*row, shapeValue, p);
        for (py::object& profile : row->build(f, p)) profiles.append(std::move(profile));
    }
    cache[key] = profiles;
    return profiles;
}

}  // namespace sect
