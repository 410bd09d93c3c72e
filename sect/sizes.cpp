#include "sect/sizes.hpp"

#include <cmath>

namespace kormand::sect::sizes {

// ---------------------------------------------------------------- parameterised profiles

// IfcRectangleProfileDef: XDim, YDim positive.
bool Rect_Section(double b, double h) { return b > 0 && h > 0; }

// IfcCircleProfileDef: Radius positive.
bool Circle_Section(double D) { return D / 2 > 0; }

// IfcCircleHollowProfileDef: Radius and WallThickness positive, the wall
// thinner than the radius (WR1): an inner diameter above 0 and below the outer.
bool CH_Section(double outD, double inD) {
    const double radius = outD / 2, wall = (outD - inD) / 2;
    return radius > 0 && wall > 0 && wall < radius;
}

// IfcRectangleHollowProfileDef: XDim, YDim, WallThickness positive, the wall
// thinner than half of either side (WR31, ValidWallThickness).
bool RH_Section(double b, double h, double t) { return b > 0 && h > 0 && t > 0 && t < b / 2 && t < h / 2; }

// IfcTrapeziumProfileDef: BottomXDim, TopXDim, YDim positive (TopXOffset is any length).
bool Trap_Section(double bot_width, double height, double l_extend, double r_extend) {
    return bot_width > 0 && (bot_width + l_extend) + r_extend > 0 && height > 0;
}

// IfcIShapeProfileDef: all four positive, the web thinner than the flanges are
// wide (WR2, ValidWebThickness), both flanges together thinner than the depth
// (WR1, ValidFlangeThickness; a fillet radius of 0 then fits as well).
bool I_Section(double W, double D, double tw, double tf) {
    return W > 0 && D > 0 && tw > 0 && tf > 0 && tw < W && tf < D / 2 && 2 * tf < D;
}

// ---------------------------------------------------------------- turned and mirrored standard shapes

// IfcTShapeProfileDef: all four positive, the flange thinner than the depth
// (WR1, ValidFlangeThickness), the web thinner than the flange is wide (WR2,
// ValidWebThickness).
bool T_Section(double W, double D, double tw, double tf) {
    return W > 0 && D > 0 && tw > 0 && tf > 0 && tf < D && tw < W;
}

// IfcUShapeProfileDef: all four positive, the flanges thinner than half the
// depth (WR21, ValidFlangeThickness), the web thinner than a flange is wide
// (WR22, ValidWebThickness).
bool U_Section(double W, double D, double tw, double tf) {
    return W > 0 && D > 0 && tw > 0 && tf > 0 && tf < D / 2 && tw < W;
}

// IfcLShapeProfileDef of Depth |D_| and Width |W_| + t: all positive, the legs
// thinner than the depth and the width (WR21, WR22, ValidThickness).
bool L_Section(double W_, double D_, double t) {
    const double W = std::fabs(W_) + t, D = std::fabs(D_);
    return D > 0 && W > 0 && t > 0 && t < D && t < W;
}

// The angle outline: a web tw thick over the depth, a flange tf thick reaching
// W beyond it, thinner than the depth.
bool L_Section_Ex(double W_, double D_, double tw, double tf) {
    const double W = std::fabs(W_), D = std::fabs(D_);
    return W > 0 && D > 0 && tw > 0 && tf > 0 && tf < D;
}

// ---------------------------------------------------------------- outlines

// The hole inset by the four walls lies strictly inside the outer rectangle,
// on the coordinates as they are written, and has a width and a height.
bool RH_Section_Ex(double b, double h, double tt, double tl, double tb, double tr) {
    const double left = (-b) / 2, right = b / 2, bottom = (-h) / 2, top = h / 2;
    const double holeLeft = left + tl, holeRight = right - tr, holeBottom = bottom + tb, holeTop = top - tt;
    return left < holeLeft && holeLeft < holeRight && holeRight < right &&  //
           bottom < holeBottom && holeBottom < holeTop && holeTop < top;
}

// Every step of the walk has a length and its direction: flanges wider than the
// web, both flanges together thinner than the height.
bool I_Section_Ex(double web, double height, double bot_width, double top_width, double bot_thick,
                  double top_thick) {
    return web > 0 && bot_thick > 0 && top_thick > 0 && web < bot_width && web < top_width &&
           (height - top_thick) - bot_thick > 0;
}

bool Double_I_Section(double width, double height, double web, double flange) {
    return Double_I_Section_Ex(web, height, flange, width, web, height, flange, width);
}

// Each I-section has a web thinner than its flanges are wide; each web's clear
// run from the other web to its flanges has a length; and the flat I's flanges
// lie clear of the upright I's flanges: beyond their ends, or between them.
bool Double_I_Section_Ex(double v_web, double v_height, double v_flange, double v_width, double h_web,
                         double h_height, double h_flange, double h_width) {
    const bool plates = v_web > 0 && v_flange > 0 && h_web > 0 && h_flange > 0;
    const bool upright = v_web < v_width && v_height / 2 - v_flange - h_web / 2 > 0;
    const bool flat = h_web < h_width && h_height / 2 - v_web / 2 - h_flange > 0;
    const bool flangesApart = h_height / 2 - h_flange > v_width / 2 || h_width / 2 < v_height / 2 - v_flange;
    return plates && upright && flat && flangesApart;
}

// The flat plate reaches beyond both faces of the upright one, has a thickness,
// and lies below its top and above its bottom.
bool HV_Section(double web, double height, double top_height, double flange_tk, double flange_l_width,
                double flange_r_width) {
    return web > 0 && flange_tk > 0 && top_height > 0 && flange_l_width > 0 && flange_r_width > 0 &&
           height - top_height - flange_tk > 0;
}

// The lying I: a web B thick, flanges T thick and F (taller than B) high, its
// web's clear length H - 2T wider than the stem. Below it the stem U wide
// (narrower than the bottom plate) down to the plate L thick, D below the web
// (deeper than the plate is thick). The plate lies between the I's flanges
// or below them.
bool TI_Section(double B, double H, double T, double F, double U, double D, double L, double P) {
    const bool plates = B > 0 && T > 0 && F > 0 && U > 0 && L > 0 && P > 0;
    const bool lyingI = B < F && H / 2 - T - U / 2 > 0;
    const bool tee = U < P && D - L > 0;
    const bool plateClear = P / 2 < H / 2 - T || L - D - B / 2 < -F / 2;
    return plates && lyingI && tee && plateClear;
}

// Flanges wider than the web, both together thinner than the height.
bool U_Section_Ex(double web, double height, double top_width, double top_thick, double bot_width,
                  double bot_thick) {
    return web > 0 && top_thick > 0 && bot_thick > 0 && web < top_width && web < bot_width &&
           top_thick + bot_thick < height;
}

bool polygonEdges(double edgeCount) {
    return edgeCount == std::floor(edgeCount) && edgeCount >= 3 && edgeCount <= kMostPolygonEdges;
}

// A diameter above 0 and a whole number of edges from 3 to kMostPolygonEdges.
bool NGon_Section(double diameter, double edgeCount) { return diameter / 2 > 0 && polygonEdges(edgeCount); }

// ---------------------------------------------------------------- built-up sections

namespace {

// The two webs of a box (T thick, U in from the flange edges of a box B wide)
// stand on the flanges, 0 or more apart: neither reaches past a flange's edge
// nor overlaps the other.
bool websOnFlanges(double B, double U, double T) { return U >= 0 && B / 2 - U - T >= -B / 2 + U + T; }

}  // namespace

// Flanges B by D, webs T by H - 2D on them, cover plates B - 2U by F.
bool Comp1_Section(double B, double H, double U, double T, double D, double F) {
    return Rect_Section(B, D) && Rect_Section(T, H - 2 * D) && Rect_Section(B - 2 * U, F) && websOnFlanges(B, U, T);
}

// Flanges B by D, webs T by H - 2D on them, web extensions T by F.
bool Comp2_Section(double B, double H, double U, double T, double D, double F) {
    return Rect_Section(B, D) && Rect_Section(T, H - 2 * D) && Rect_Section(T, F) && websOnFlanges(B, U, T);
}

// Two sound channels whose webs' outer faces are dist apart, 0 or more.
bool Double_U_Section(double web, double height, double top_width, double top_thick, double bot_width,
                      double bot_thick, double dist) {
    return U_Section_Ex(web, height, top_width, top_thick, bot_width, bot_thick) && dist >= 0;
}

}  // namespace kormand::sect::sizes
