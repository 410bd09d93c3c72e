// The sizes each profile builder can draw, one rule per builder, taking the
// builder's own parameters (the fillet radius aside: the kinds pass none).
// A rule holds when the profile it gives is sound in IFC2X3 and in IFC4:
//   - a parameterised profile: every attribute typed as a positive length is
//     above 0, and its WHERE rules hold (a wall thinner than the radius, a web
//     thinner than the flange is wide, flanges thinner than half the depth);
//   - an outline: its corners walk one simple closed polygon, every edge of a
//     length above 0, no edge crossing or touching another, a void inside its
//     outer boundary and apart from it;
//   - a built-up section: every placed plate a sound rectangle, and no two
//     placed copies overlapping.
// Each rule reads the sizes as the builder computes them (the wall of a hollow
// circle as (outD - inD) / 2), so a size that rounds away is caught too.
//
// Plain values only: no Python, no lock.
#pragma once

namespace kormand::sect::sizes {

// The most edges a regular polygon (kind 4) may have; its edge count is a
// whole number from 3 to this.
inline constexpr double kMostPolygonEdges = 360;
// Whether `edgeCount` is such a count: the one rule of a regular polygon's
// edges, for its size check, its outline and its depth.
bool polygonEdges(double edgeCount);

// Parameterised profiles.
bool Rect_Section(double b, double h);
bool Circle_Section(double D);
bool CH_Section(double outD, double inD);
bool RH_Section(double b, double h, double t);
bool Trap_Section(double bot_width, double height, double l_extend, double r_extend);
bool I_Section(double W, double D, double tw, double tf);

// Standard shapes turned or mirrored.
bool T_Section(double W, double D, double tw, double tf);
bool U_Section(double W, double D, double tw, double tf);
bool L_Section(double W_, double D_, double t);
bool L_Section_Ex(double W_, double D_, double tw, double tf);

// Outlines drawn corner by corner.
bool RH_Section_Ex(double b, double h, double tt, double tl, double tb, double tr);
bool I_Section_Ex(double web, double height, double bot_width, double top_width, double bot_thick,
                  double top_thick);
bool Double_I_Section(double width, double height, double web, double flange);
bool Double_I_Section_Ex(double v_web, double v_height, double v_flange, double v_width, double h_web,
                         double h_height, double h_flange, double h_width);
bool HV_Section(double web, double height, double top_height, double flange_tk, double flange_l_width,
                double flange_r_width);
bool TI_Section(double B, double H, double T, double F, double U, double D, double L, double P);
bool U_Section_Ex(double web, double height, double top_width, double top_thick, double bot_width,
                  double bot_thick);
bool NGon_Section(double diameter, double edgeCount);

// Built-up sections.
bool Comp1_Section(double B, double H, double U, double T, double D, double F);
bool Comp2_Section(double B, double H, double U, double T, double D, double F);
bool Double_U_Section(double web, double height, double top_width, double top_thick, double bot_width,
                      double bot_thick, double dist);

}  // namespace kormand::sect::sizes
