// The T, channel and angle shapes of the IFC schema brought into the
// orientation the section tables mean, by a derived profile whose operator
// reverses an axis and shifts the shape along x. The derived profile alone
// carries the name.
#include <cmath>

#include "sect/entities.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

// The T turned upside down: flange at the bottom, web above it.
py::object T_Section(const IfcFile& f, double W, double D, double tw, double tf, double r) {
    py::object position = placementAtOrigin(f);
    // Depth, FlangeWidth, WebThickness, FlangeThickness, FilletRadius
    py::object tee = f.create("IfcTShapeProfileDef", kArea, py::none(), position, D, W, tw, tf, radius(f, r));
    return derivedProfile(f, py::str(profileName("T_", {W, D, tw, tf})), tee, Placing{0.0, 0.0, false, true});
}

// The channel with its x axis reversed and the centre line of its web on x = 0,
// the flanges reaching toward -x.
py::object U_Section(const IfcFile& f, double W, double D, double tw, double tf, double r) {
    py::object position = placementAtOrigin(f);
    // Depth, FlangeWidth, WebThickness, FlangeThickness, FilletRadius, EdgeRadius
    py::object channel = f.create("IfcUShapeProfileDef", kArea, py::none(), position, D, W, tw, tf, radius(f, r),
                                      radius(f, r * 0.5));
    return derivedProfile(f, py::str(profileName("U_", {W, D, tw, tf})), channel,
                          Placing{(-W) / 2 + tw / 2, 0.0, true, false});
}

// An angle of one thickness: the vertical leg's centre line on x = 0; the sign
// of W_ decides whether the x axis is reversed, the sign of D_ the y axis.
py::object L_Section(const IfcFile& f, double W_, double D_, double t, double r) {
    const double W = std::fabs(W_) + t;
    const double D = std::fabs(D_);
    py::object position = placementAtOrigin(f);
    // Depth, Width, Thickness, FilletRadius
    py::object angle = f.create("IfcLShapeProfileDef", kArea, py::none(), position, D, W, t, radius(f, r));
    const Placing placing = W_ > 0 ? Placing{(-W) / 2 + t / 2, 0.0, true, D_ < 0}
                                   : Placing{W / 2 - t / 2, 0.0, false, D_ < 0};
    return derivedProfile(f, py::str(profileName("L_", {W, D, t})), angle, placing);
}

// An angle whose legs have their own thicknesses, drawn as an outline: the web
// (tw) centred on x = 0 over the full depth, the flange (tf) along the bottom
// reaching W to the left of the web.
py::object L_Section_Ex(const IfcFile& f, double W_, double D_, double tw, double tf) {
    const double W = std::fabs(W_);
    const double D = std::fabs(D_);
    Outline corners = Walk((-W) - tw / 2, (-D) / 2)
                          .x(W + tw)
                          .y(D)
                          .x(-tw)
                          .y((-D) + tf)
                          .x(-W)
                          .done();
    py::object outline = polyline(f, corners);
    py::object angle = f.create("IfcArbitraryClosedProfileDef", kArea, py::none(), outline);
    return derivedProfile(f, py::str(profileName("I_", {W + tw, D, tw, tf})), angle,
                          Placing{0.0, 0.0, W_ < 0, D_ < 0});
}

}  // namespace kormand::sect
