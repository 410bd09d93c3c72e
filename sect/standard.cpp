// Parameterised profiles, each centred on a placement of its own at the
// profile origin.
#include "sect/entities.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

py::object Rect_Section(const IfcFile& f, double b, double h) {
    py::object position = placementAtOrigin(f);
    return f.create("IfcRectangleProfileDef", kArea, profileName("Rec_", {b, h}), position, b, h);
}

py::object Circle_Section(const IfcFile& f, double D) {
    py::object position = placementAtOrigin(f);
    return f.create("IfcCircleProfileDef", kArea, profileName("Circle_", {D}), position, D / 2);
}

py::object CH_Section(const IfcFile& f, double outD, double inD) {
    py::object position = placementAtOrigin(f);
    return f.create("IfcCircleHollowProfileDef", kArea, profileName("CH_", {outD, inD}), position, outD / 2,
                    (outD - inD) / 2);
}

py::object RH_Section(const IfcFile& f, double b, double h, double t) {
    py::object position = placementAtOrigin(f);
    // XDim, YDim, WallThickness
    return f.create("IfcRectangleHollowProfileDef", kArea, profileName("RH_", {b, h, t}), position, b, h, t);
}

py::object Trap_Section(const IfcFile& f, double bot_width, double height, double l_extend, double r_extend) {
    py::object position = placementAtOrigin(f);
    // BottomXDim, TopXDim, YDim, TopXOffset: the top edge starts l_extend left of the bottom edge.
    return f.create("IfcTrapeziumProfileDef", kArea,
                    profileName("Trap_", {bot_width, height, l_extend, r_extend}), position, bot_width,
                    (bot_width + l_extend) + r_extend, height, -l_extend);
}

py::object I_Section(const IfcFile& f, double W, double D, double tw, double tf, double r) {
    py::object position = placementAtOrigin(f);
    // OverallWidth, OverallDepth, WebThickness, FlangeThickness, FilletRadius
    return f.create("IfcIShapeProfileDef", kArea, profileName("I_", {W, D, tw, tf}), position, W, D, tw, tf,
                    radius(f, r));
}

}  // namespace kormand::sect
