// Section areas read from profile definitions: parameterised profiles by their
// formulas, outlines as planar polygons (GEOS), derived profiles through the
// profile they copy.
#include <geos_c.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "sect/sect.hpp"

namespace kormand::sect {

namespace {

std::string typeName(const py::handle& entity) { return entity.attr("is_a")().cast<std::string>(); }

[[noreturn]] void notImplemented() {
    PyErr_SetString(PyExc_NotImplementedError, "Not Implemented");
    throw py::error_already_set();
}

// An attribute as a number; an unset one is a TypeError naming it.
double number(const py::object& profile, const char* attribute) {
    py::object value = profile.attr(attribute);
    if (value.is_none())
        throw py::type_error(typeName(profile) + "." + attribute + " is unset: no area can be computed");
    const double d = PyFloat_AsDouble(value.ptr());
    if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return d;
}

// Area of a planar polygon through the points in order (closed here when the
// first point is not repeated at the end), whatever the direction it runs in.
double polygonArea(std::vector<std::pair<double, double>> ring) {
    if (ring.empty()) return 0.0;
    if (ring.front() != ring.back()) ring.push_back(ring.front());
    if (ring.size() < 4) throw py::value_error("A linearring requires at least 4 coordinates.");

    double area = 0.0;
    std::string error;
    {
        py::gil_scoped_release release;  // pure computation
        GEOSContextHandle_t h = GEOS_init_r();
        GEOSContext_setErrorMessageHandler_r(
            h, [](const char* message, void* userdata) { *static_cast<std::string*>(userdata) = message; }, &error);
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(ring.size()), 2);
        for (unsigned i = 0; i < ring.size(); ++i) GEOSCoordSeq_setXY_r(h, seq, i, ring[i].first, ring[i].second);
        GEOSGeometry* shell = GEOSGeom_createLinearRing_r(h, seq);                          // owns seq
        GEOSGeometry* polygon = shell ? GEOSGeom_createPolygon_r(h, shell, nullptr, 0) : nullptr;  // owns shell
        if (!polygon || GEOSArea_r(h, polygon, &area) != 1) {
            if (error.empty()) error = "the outline is no valid polygon";
        }
        if (polygon) GEOSGeom_destroy_r(h, polygon);
        GEOS_finish_r(h);
    }
    if (!error.empty()) throw py::value_error(error);
    return area;
}

// The points (x, y) of an outline's outer curve: a polyline, or the polyline
// segments of a composite curve (a point shared by two segments is listed twice).
std::vector<std::pair<double, double>> outlineCoordinates(const py::object& profile) {
    std::vector<std::pair<double, double>> cords;
    auto addPoints = [&cords](const py::object& polyline) {
        for (py::handle p : polyline.attr("Points")) {
            py::object c = p.attr("Coordinates");
            cords.emplace_back(c[py::int_(0)].cast<double>(), c[py::int_(1)].cast<double>());
        }
    };
    py::object outer = profile.attr("OuterCurve");
    const std::string outerType = typeName(outer);
    if (outerType == "IfcPolyline") {
        addPoints(outer);
    } else if (outerType == "IfcCompositeCurve") {
        for (py::handle seg : outer.attr("Segments")) {
            py::object curve = seg.attr("ParentCurve");
            const std::string curveType = typeName(curve);
            if (curveType == "IfcPolyline") addPoints(curve);
            else if (curveType == "IfcTrimmedCurve") notImplemented();
            // segments of any other curve type are left out
        }
    } else {
        notImplemented();
    }
    return cords;
}

double Circle_Area(const py::object& p) {
    const double r = number(p, "Radius");
    return M_PI * r * r;
}
double Rec_Area(const py::object& p) { return number(p, "XDim") * number(p, "YDim"); }
double I_Area(const py::object& p) {
    const double W = number(p, "OverallWidth"), D = number(p, "OverallDepth");
    const double tw = number(p, "WebThickness"), tf = number(p, "FlangeThickness");
    return W * D - (W - tw) * (D - 2 * tf);
}
double L_Area(const py::object& p) {
    const double W = number(p, "Width"), D = number(p, "Depth"), t = number(p, "Thickness");
    return W * D - (W - t) * (D - t);
}
double T_Area(const py::object& p) {
    const double W = number(p, "FlangeWidth"), D = number(p, "Depth");
    const double tw = number(p, "WebThickness"), tf = number(p, "FlangeThickness");
    return W * D - (W - tw) * (D - tf);
}
double U_Area(const py::object& p) {
    const double W = number(p, "FlangeWidth"), D = number(p, "Depth");
    const double tw = number(p, "WebThickness"), tf = number(p, "FlangeThickness");
    return W * D - (W - tw) * (D - 2 * tf);
}
double Trap_Area(const py::object& p) {
    return 0.5 * number(p, "YDim") * (number(p, "BottomXDim") + number(p, "TopXDim"));
}
double RH_Area(const py::object& p) {
    const double X = number(p, "XDim"), Y = number(p, "YDim"), t = number(p, "WallThickness");
    return X * Y - (X - 2 * t) * (Y - 2 * t);
}
double CH_Area(const py::object& p) {
    const double r = number(p, "Radius"), t = number(p, "WallThickness");
    return M_PI * r * r - M_PI * (r - t) * (r - t);
}
double Arb_Area(const py::object& p) { return polygonArea(outlineCoordinates(p)); }

struct AreaRow {
    const char* type;
    double (*area)(const py::object&);
};

const AreaRow kAreas[] = {
    {"IfcCircleProfileDef", Circle_Area},
    {"IfcRectangleProfileDef", Rec_Area},
    {"IfcIShapeProfileDef", I_Area},
    {"IfcLShapeProfileDef", L_Area},
    {"IfcTShapeProfileDef", T_Area},
    {"IfcUShapeProfileDef", U_Area},
    {"IfcTrapeziumProfileDef", Trap_Area},
    {"IfcRectangleHollowProfileDef", RH_Area},
    {"IfcCircleHollowProfileDef", CH_Area},
    {"IfcArbitraryClosedProfileDef", Arb_Area},
};

// The first profile down the chain of parents that is not derived.
py::object originProfile(const py::object& derived) {
    py::object parent = derived.attr("ParentProfile");
    while (parent.attr("is_a")("IfcDerivedProfileDef").cast<bool>()) parent = parent.attr("ParentProfile");
    return parent;
}

}  // namespace

double get_Area(py::handle profileHandle) {
    py::object profile = py::reinterpret_borrow<py::object>(profileHandle);
    if (typeName(profile) == "IfcDerivedProfileDef") profile = originProfile(profile);
    const std::string type = typeName(profile);
    for (const AreaRow& row : kAreas)
        if (type == row.type) return row.area(profile);
    throw py::key_error(type);
}

}  // namespace kormand::sect
