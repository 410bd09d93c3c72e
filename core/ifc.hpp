// The one small layer through which the system creates IFC entities in the
// conversion's ifcopenshell.file. Geometry is computed into plain C++ values
// elsewhere; here those values become entities.
//
// Every function here needs the interpreter lock. Builders that may run on
// worker threads create their entities inside an IfcSection, which serialises
// them with every other builder and with the profile cache.
#pragma once

#include <pybind11/pybind11.h>

#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>


namespace kormand {

namespace py = pybind11;

// A new 22-character IFC GlobalId from a new time-based (version 1) UUID,
// compressed by the IFC library. Distinct across threads.
std::string create_guid();

// Holds the IFC-creation lock and the interpreter lock for its lifetime.
// The lock order is always: IFC-creation lock first, then the interpreter
// lock, so a thread waiting for one never holds the other in the wrong order.
// Re-entrant on one thread.
class IfcSection {
public:
    IfcSection();
    ~IfcSection();
    IfcSection(const IfcSection&) = delete;
    IfcSection& operator=(const IfcSection&) = delete;

private:
    std::unique_lock<std::recursive_mutex> lock_;
    PyGILState_STATE gil_;
};

// The shared geometry entities and the profile cache of the current conversion,
// as the driver put them into module `config`.
struct SharedEntities {
    py::object origin, directionX, directionY, directionZ, placement;
    py::object dict_profile;
    static SharedEntities load();
};

// An ifcopenshell.file with a cached entity constructor. Its owner history,
// model context, schema and the conversion's shared entities are looked up once
// per IfcFile (the driver holds one for the whole conversion; a host call makes
// its own) and then only read, always under an IfcSection.

class IfcFile {
public:
    explicit IfcFile(py::object file);

    const py::object& file() const { return file_; }
    const std::string& schema() const;
    bool isIfc2x3() const { return schema() == "IFC2X3"; }

    // create_entity(type, *args): the positional attributes, in order.
    template <typename... Args>
    py::object create(const char* type, Args&&... args) const {
        return create_(type, std::forward<Args>(args)...);
    }

    // The file's first entity of a type (by_type order), e.g. its IfcOwnerHistory.
    py::object first(const char* type) const;
    const py::object& ownerHistory() const;
    const py::object& modelContext() const;
    // The shared entities and profile cache that the conversion put into `config`.
    const SharedEntities& shared() const;
    // The shared entities as the conversion made them (instead of reading them back from `config`).
    void setShared(SharedEntities shared) { shared_ = std::move(shared); }

    // A point or direction from anything with x, y and z (a Vector).
    template <class V>
    py::object point(const V& p) const {
        return point(p.x, p.y, p.z);
    }
    py::object point(double x, double y, double z) const;
    py::object point2(double x, double y) const;
    template <class V>
    py::object direction(const V& d) const {
        return direction(d.x, d.y, d.z);
    }
    py::object direction(double x, double y, double z) const;
    py::object direction2(double x, double y) const;
    // A list of new 2-D points, e.g. for the corners of an outline.
    py::list points2(const std::vector<std::pair<double, double>>& pts) const;

private:
    py::object file_;
    py::object create_;
    mutable std::optional<std::string> schema_;
    mutable py::object ownerHistory_, modelContext_;
    mutable std::optional<SharedEntities> shared_;
};

// Tuple of coordinates as the IFC library takes them.
template <class V>
inline py::tuple coords(const V& v) {
    return py::make_tuple(v.x, v.y, v.z);
}
inline py::tuple coords(double x, double y) { return py::make_tuple(x, y); }

}  // namespace kormand
