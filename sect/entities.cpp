/*
 * Builds the shared entities of profiles through the file's create calls: names from sizes, a
 * placement at the origin, polylines from outlines, and derived profiles whose transformation
 * operators carry a Placing's shift and axis flips.
 */
#include "sect/entities.hpp"

#include "core/pytext.hpp"

namespace kormand::sect {

// The separator goes before every value but the first, so "Rec_" with 300 and 600 gives
// "Rec_300*600"; no values leave the prefix alone.
std::string profileName(const char* prefix, std::initializer_list<double> values) {
    std::string name = prefix;
    bool first = true;
    for (double v : values) {
        if (!first) name += '*';
        name += kormand::py_format_0f(v);
        first = false;
    }
    return name;
}

py::object placementAtOrigin(const IfcFile& f) {
    py::object location = f.point2(0.0, 0.0);
    return f.create("IfcAxis2Placement2D", location);
}

py::object polyline(const IfcFile& f, const Outline& corners) {
    py::list points;
    for (const Vector& c : corners) points.append(f.point2(c.x, c.y));
    return f.create("IfcPolyline", points);
}

py::object transformOperator(const IfcFile& f, const Placing& placing) {
    py::object localOrigin = f.point2(placing.x, placing.y);
    // With no axis reversed, only the origin is written and both axes keep IFC's defaults.
    if (!placing.axis1Reversed && !placing.axis2Reversed)
        return f.create("IfcCartesianTransformationOperator2D", py::none(), py::none(), localOrigin);
    // Both axes are written: an operator with one reversed axis and the other
    // left to IFC's default reads as a half turn, not as the mirror meant here.
    py::object axis1 = f.direction2(placing.axis1Reversed ? -1.0 : 1.0, 0.0);
    py::object axis2 = f.direction2(0.0, placing.axis2Reversed ? -1.0 : 1.0);
    return f.create("IfcCartesianTransformationOperator2D", axis1, axis2, localOrigin);
}

py::object radius(const IfcFile& f, double r) {
    if (r == 0.0 && f.isIfc2x3()) return py::none();
    return py::float_(r);
}

py::object derivedProfile(const IfcFile& f, const py::object& name, const py::object& parent,
                          const Placing& placing) {
    // Each copy gets its own operator, so copies of one parent share only the parent.
    py::object op = transformOperator(f, placing);
    return f.create("IfcDerivedProfileDef", kArea, name, parent, op);
}

}  // namespace kormand::sect
