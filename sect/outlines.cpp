// Sections drawn as outlines, corner by corner: hollow rectangles with walls of
// their own thicknesses, I-sections with unequal flanges, crosses of two
// I-sections, the plate cross, the T-type I-section, channels with unequal
// flanges and regular polygons. The corners are computed first; then the
// points, one polyline and the profile are created.
#include <cmath>

#include "sect/entities.hpp"
#include "core/pytext.hpp"
#include "sect/sect.hpp"
#include "sect/sizes.hpp"

namespace kormand::sect {

namespace {

// The closed outline profile of one polyline, named.
py::object closedProfile(const IfcFile& f, const std::string& name, const Outline& corners) {
    py::object outline = polyline(f, corners);
    return f.create("IfcArbitraryClosedProfileDef", kArea, name, outline);
}

// The cross of a vertical I-section (web along y) and a horizontal one (web
// along x), both centred on the origin: 28 corners, counter-clockwise from the
// lower left corner of the vertical I's lower flange.
Outline doubleICross(double v_web, double v_height, double v_flange, double v_width, double h_web, double h_height,
                     double h_flange, double h_width) {
    return Walk(-v_width / 2, -v_height / 2)                       // 1
        .x(+v_width)                                                // 2
        .y(+v_flange)                                               // 3
        .x(-(v_width / 2 - v_web / 2))                              // 4
        .y(+(v_height / 2 - v_flange - h_web / 2))                  // 5
        .x(+(h_height / 2 - v_web / 2 - h_flange))                  // 6
        .y(-(h_width / 2 - h_web / 2))                              // 7
        .x(+h_flange)                                               // 8
        .y(+h_width)                                                // 9
        .x(-h_flange)                                               // 10
        .y(-(h_width / 2 - h_web / 2))                              // 11
        .x(-(h_height / 2 - h_flange - v_web / 2))                  // 12
        .y(+(v_height / 2 - h_web / 2 - v_flange))                  // 13
        .x(+(v_width / 2 - v_web / 2))                              // 14
        .y(+v_flange)                                               // 15
        .x(-v_width)                                                // 16
        .y(-v_flange)                                               // 17
        .x(+(v_width / 2 - v_web / 2))                              // 18
        .y(-(v_height / 2 - v_flange - h_web / 2))                  // 19
        .x(-(h_height / 2 - h_flange - v_web / 2))                  // 20
        .y(+(h_width / 2 - h_web / 2))                              // 21
        .x(-h_flange)                                               // 22
        .y(-h_width)                                                // 23
        .x(+h_flange)                                               // 24
        .y(+(h_width / 2 - h_web / 2))                              // 25
        .x(+(h_height / 2 - h_flange - v_web / 2))                  // 26
        .y(-(v_height / 2 - v_flange - h_web / 2))                  // 27
        .x(-(v_width / 2 - v_web / 2))                              // 28
        .done();
}

}  // namespace

// The outer rectangle centred on the origin and the hole inset by the four
// walls, both from their lower left corner counter-clockwise.
py::object RH_Section_Ex(const IfcFile& f, double b, double h, double tt, double tl, double tb, double tr) {
    const Outline outer = {
        {(-b) / 2, (-h) / 2, 0.0},
        {b / 2, (-h) / 2, 0.0},
        {b / 2, h / 2, 0.0},
        {(-b) / 2, h / 2, 0.0},
    };
    const Outline hole = {
        {(-b) / 2 + tl, (-h) / 2 + tb, 0.0},
        {b / 2 - tr, (-h) / 2 + tb, 0.0},
        {b / 2 - tr, h / 2 - tt, 0.0},
        {(-b) / 2 + tl, h / 2 - tt, 0.0},
    };
    py::object outerCurve = polyline(f, outer);
    py::object innerCurve = polyline(f, hole);
    py::list innerCurves;
    innerCurves.append(innerCurve);
    return f.create("IfcArbitraryProfileDefWithVoids", kArea, profileName("RH_", {b, h, tt, tl, tb, tr}), outerCurve,
                    innerCurves);
}

// An I whose flanges have their own widths and thicknesses, the web and both
// flanges centred on x = 0: 12 corners from the lower left of the bottom flange.
py::object I_Section_Ex(const IfcFile& f, double web, double height, double bot_width, double top_width,
                        double bot_thick, double top_thick) {
    const Outline corners = Walk((-bot_width) / 2, (-height) / 2)   // p1
                                .x(bot_width)                        // p2
                                .y(bot_thick)                        // p3
                                .x((-bot_width) / 2 + web / 2)       // p4
                                .y((height - top_thick) - bot_thick)  // p5
                                .x(top_width / 2 - web / 2)          // p6
                                .y(top_thick)                        // p7
                                .x(-top_width)                       // p8
                                .y(-top_thick)                       // p9
                                .x(top_width / 2 - web / 2)          // p10
                                .y(((-height) + top_thick) + bot_thick)  // p11
                                .x((-bot_width) / 2 + web / 2)       // p12
                                .done();
    return closedProfile(f, profileName("I_", {web, height, bot_width, top_width, bot_thick, top_thick}), corners);
}

// Two equal I-sections crossed at right angles.
py::object Double_I_Section(const IfcFile& f, double width, double height, double web, double flange) {
    const Outline corners = doubleICross(web, height, flange, width, web, height, flange, width);
    return closedProfile(f, profileName("I_", {width, height, web, flange}), corners);
}

// A vertical and a horizontal I-section of their own dimensions, crossed.
py::object Double_I_Section_Ex(const IfcFile& f, double v_web, double v_height, double v_flange, double v_width,
                               double h_web, double h_height, double h_flange, double h_width) {
    const Outline corners = doubleICross(v_web, v_height, v_flange, v_width, h_web, h_height, h_flange, h_width);
    return closedProfile(
        f, profileName("DI_", {v_web, v_height, v_flange, v_width, h_web, h_height, h_flange, h_width}), corners);
}

// A vertical plate centred on the origin, crossed top_height below its top by a
// horizontal plate reaching flange_l_width to the left and flange_r_width to
// the right: 12 corners from the lower left of the vertical plate.
py::object HV_Section(const IfcFile& f, double web, double height, double top_height, double flange_tk,
                      double flange_l_width, double flange_r_width) {
    const Outline corners = Walk(-web / 2, -height / 2)             // p1
                                .step(web, 0)                        // p2
                                .step(0, height - top_height - flange_tk)  // p3
                                .step(flange_r_width, 0)             // p4
                                .step(0, flange_tk)                  // p5
                                .step(-flange_r_width, 0)            // p6
                                .step(0, top_height)                 // p7
                                .step(-web, 0)                       // p8
                                .step(0, -top_height)                // p9
                                .step(-flange_l_width, 0)            // p10
                                .step(0, -flange_tk)                 // p11
                                .step(flange_l_width, 0)             // p12
                                .done();
    return closedProfile(
        f, profileName("HV_", {web, height, top_height, flange_tk, flange_l_width, flange_r_width}), corners);
}

// An I lying on its side (web B thick along x, flanges T by F upright at both
// ends, H overall) with a T hanging below the web: a stem U wide and, D below
// the web, a bottom plate P by L. 20 corners from the lower left of the plate.
py::object TI_Section(const IfcFile& f, double B, double H, double T, double F, double U, double D, double L,
                      double P) {
    const Outline corners = Walk(-P / 2, -D - B / 2)               // p1
                                .step(P, 0)                         // p2
                                .step(0, L)                         // p3
                                .step(-P / 2 + U / 2, 0)            // p4
                                .step(0, D - L)                     // p5
                                .step(H / 2 - T - U / 2, 0)         // p6
                                .step(0, -F / 2 + B / 2)            // p7
                                .step(T, 0)                         // p8
                                .step(0, F)                         // p9
                                .step(-T, 0)                        // p10
                                .step(0, -F / 2 + B / 2)            // p11
                                .step(-H + 2 * T, 0)                // p12
                                .step(0, F / 2 - B / 2)             // p13
                                .step(-T, 0)                        // p14
                                .step(0, -F)                        // p15
                                .step(T, 0)                         // p16
                                .step(0, F / 2 - B / 2)             // p17
                                .step(H / 2 - T - U / 2, 0)         // p18
                                .step(0, -D + L)                    // p19
                                .step(-P / 2 + U / 2, 0)            // p20
                                .done();
    return closedProfile(f, profileName("TI_", {B, H, T, F, U, D, L, P}), corners);
}

// A channel whose web (centred on x = 0, outer face at +web/2) carries flanges
// of their own widths and thicknesses reaching toward -x: 8 corners from the
// lower tip of the bottom flange.
py::object U_Section_Ex(const IfcFile& f, double web, double height, double top_width, double top_thick,
                        double bot_width, double bot_thick) {
    const Outline corners = Walk(-bot_width + web / 2, -height / 2)  // p1
                                .step(bot_width, 0)                   // p2
                                .step(0, height)                      // p3
                                .step(-top_width, 0)                  // p4
                                .step(0, -top_thick)                  // p5
                                .step(top_width - web, 0)             // p6
                                .step(0, -height + top_thick + bot_thick)  // p7
                                .step(-bot_width + web, 0)            // p8
                                .done();
    return closedProfile(f, profileName("U_", {web, height, top_width, top_thick, bot_width, bot_thick}), corners);
}

void requirePolygonEdges(double edgeCount) {
    if (!sizes::polygonEdges(edgeCount))
        throw py::value_error("a regular polygon's edge count is a whole number from 3 to " +
                              kormand::py_format_0f(sizes::kMostPolygonEdges) + ", not " +
                              kormand::py_float_repr(edgeCount));
}

// A regular polygon centred on the origin, its first corner on +x, the others
// counter-clockwise, 2*pi/edgeCount apart.
py::object NGon_Section(const IfcFile& f, double diameter, double edgeCount) {
    requirePolygonEdges(edgeCount);
    const double angle = M_PI * 2 / edgeCount;
    const Vector start(1, 0, 0);
    Outline corners;
    for (long i = 0; i < static_cast<long>(edgeCount); ++i) {
        Vector v = app::DraftVecUtils::rotate(start, angle * static_cast<double>(i));
        v = v * diameter;
        v = v / 2;
        corners.push_back(v);
    }
    return closedProfile(f, profileName("NGon_", {diameter, edgeCount}), corners);
}

}  // namespace kormand::sect
