// The entities that the profile builders share: names, the 2-D placement of a
// parameterised profile, outlines as polylines, and transformation operators
// of derived profiles. Every point and direction of a profile has two
// coordinates: a profile lies in its own plane.
#pragma once

#include <pybind11/pybind11.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/vector.hpp"
#include "core/ifc.hpp"

namespace kormand::sect {

namespace py = pybind11;
using app::Vector;
using kormand::IfcFile;

// The profile type of every profile this module writes.
inline constexpr const char* kArea = "AREA";

// An outline: its corners in walking order, the first not repeated at the end.
// z of every corner is 0.
using Outline = std::vector<Vector>;

// Walks an outline step by step: every further corner is the previous corner
// plus a step, so the coordinates are exactly the sums of the steps.
class Walk {
public:
    Walk(double x, double y) { corners_.emplace_back(x, y, 0.0); }
    Walk& step(double dx, double dy) {
        corners_.push_back(corners_.back() + Vector(dx, dy, 0.0));
        return *this;
    }
    Walk& x(double dx) { return step(dx, 0.0); }
    Walk& y(double dy) { return step(0.0, dy); }
    Outline done() { return std::move(corners_); }

private:
    Outline corners_;
};

// Prefix and each value written as "{:0.0f}", joined by "*": "Rec_300*600".
std::string profileName(const char* prefix, std::initializer_list<double> values);

// A new IfcAxis2Placement2D at a new point (0.0, 0.0).
py::object placementAtOrigin(const IfcFile& f);

// One new point per corner, then one IfcPolyline through them.
py::object polyline(const IfcFile& f, const Outline& corners);

// How a copy of a profile is placed: a shift, and whether Axis1 (-1, 0) or
// Axis2 (0, -1) is written.
struct Placing {
    double x = 0.0, y = 0.0;
    bool axis1Reversed = false;
    bool axis2Reversed = false;
};

// A fillet or edge radius: IFC2X3 types it as a positive length, so a radius of
// 0 (no rounding) is left unset there; IFC4 takes 0.
py::object radius(const IfcFile& f, double r);

// A new IfcCartesianTransformationOperator2D for a placing.
py::object transformOperator(const IfcFile& f, const Placing& placing);

// A new IfcDerivedProfileDef of `parent` with a new operator; `name` None for an
// unnamed copy.
py::object derivedProfile(const IfcFile& f, const py::object& name, const py::object& parent, const Placing& placing);

}  // namespace kormand::sect
