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
#include <string>
#include <utility>
#include <vector>

#include "app/vector.hpp"

namespace kormand {

namespace py = pybind11;
using app::Vector;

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

// An ifcopenshell.file with a cached entity constructor.
class IfcFile {
public:
    explicit IfcFile(py::object file);

    const py::object& file() const { return file_; }
    std::string schema() const;
    bool isIfc2x3() const;

    // create_entity(type, *args): the positional attributes, in order.
    template <typename... Args>
    py::object create(const char* type, Args&&... args) const {
        return create_(type, std::forward<Args>(args)...);
    }
    // create_entity with the attributes given as a tuple.
    py::object createArgs(const char* type, const py::tuple& args) const;

    // The file's first entity of a type (by_type order), e.g. its IfcOwnerHistory.
    py::object first(const char* type) const;
    py::object ownerHistory() const { return first("IfcOwnerHistory"); }
    py::object modelContext() const { return first("IfcGeometricRepresentationContext"); }

    py::object point(const Vector& p) const;
    py::object point(double x, double y, double z) const;
    py::object point2(double x, double y) const;
    py::object direction(const Vector& d) const;
    py::object direction2(double x, double y) const;
    // A list of new 2-D points, e.g. for the corners of an outline.
    py::list points2(const std::vector<std::pair<double, double>>& pts) const;

private:
    py::object file_;
    py::object create_;
};

// Tuple of coordinates as the IFC library takes them.
inline py::tuple coords(const Vector& v) { return py::make_tuple(v.x, v.y, v.z); }
inline py::tuple coords(double x, double y) { return py::make_tuple(x, y); }

}  // namespace kormand
