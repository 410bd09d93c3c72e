// Section profiles: a section's kind code and parameter text become IFC
// profile definitions, cached per conversion; the schema choice from the
// section tables; section areas.
//
// Every function here needs the interpreter lock. `makeProfiles` takes an
// IfcSection itself (from its cache look-up to its store); the builders create
// entities and must be called inside an IfcSection when other threads may be
// creating entities too. A caller on a worker thread keeps its own IfcSection
// around the call and around every use of the returned Python objects.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <utility>
#include <vector>

#include "app/vector.hpp"
#include "core/ifc.hpp"

namespace kormand::sect {

namespace py = pybind11;
using app::Vector;
using kormand::IfcFile;

// The profiles of a section: empty (a kind without a profile, an unknown kind,
// or a tapered kind in an IFC2X3 file), one profile, or two (start and end of a
// tapered member, or the two parts of a composite member). The list is cached in
// config.dict_profile under the tuple (the kind's code, `shapeValue`), so 1 and
// 1.0 are one kind and two kinds never share a text's profiles; the cached list
// object itself is returned to every later caller with that kind and text.
// A code without a row (NaN among them) gets a new empty list and stores
// nothing, as does a tapered kind in an IFC2X3 file. Holds an IfcSection from
// the cache look-up to the store, so a section is built once even when several
// threads ask for it at the same time. The sizes are not checked here: the
// member builders skip a section whose sizes do not fit its kind first.
py::list makeProfiles(const IfcFile& f, double kind, const std::string& shapeValue);

// Whether any of the beam, column and brace section tables holds a tapered kind
// (queried in that order, stopping at the first hit); `conn` is a Python sqlite3
// connection.
bool hasTaperSects(py::handle conn);
// Whether one section table holds a tapered kind. `table` must be one of
// "tblBeamSect", "tblColSect", "tblBraceSect"; any other name is a ValueError.
bool TaperSects(py::handle conn, const std::string& table);

// Parameterised profiles centred on the profile origin.
py::object Rect_Section(const IfcFile& f, double b, double h);
py::object Circle_Section(const IfcFile& f, double D);
py::object CH_Section(const IfcFile& f, double outD, double inD);
py::object RH_Section(const IfcFile& f, double b, double h, double t);
py::object Trap_Section(const IfcFile& f, double bot_width, double height, double l_extend, double r_extend);
py::object I_Section(const IfcFile& f, double W, double D, double tw, double tf, double r);

// Standard shapes turned or mirrored by a derived profile.
py::object T_Section(const IfcFile& f, double W, double D, double tw, double tf, double r);
py::object U_Section(const IfcFile& f, double W, double D, double tw, double tf, double r);
py::object L_Section(const IfcFile& f, double W_, double D_, double t, double r);
py::object L_Section_Ex(const IfcFile& f, double W_, double D_, double tw, double tf);

// Outlines drawn corner by corner.
py::object RH_Section_Ex(const IfcFile& f, double b, double h, double tt, double tl, double tb, double tr);
py::object I_Section_Ex(const IfcFile& f, double web, double height, double bot_width, double top_width,
                        double bot_thick, double top_thick);
py::object Double_I_Section(const IfcFile& f, double width, double height, double web, double flange);
py::object Double_I_Section_Ex(const IfcFile& f, double v_web, double v_height, double v_flange, double v_width,
                               double h_web, double h_height, double h_flange, double h_width);
py::object HV_Section(const IfcFile& f, double web, double height, double top_height, double flange_tk,
                      double flange_l_width, double flange_r_width);
py::object TI_Section(const IfcFile& f, double B, double H, double T, double F, double U, double D, double L,
                      double P);
py::object U_Section_Ex(const IfcFile& f, double web, double height, double top_width, double top_thick,
                        double bot_width, double bot_thick);
// A regular polygon. An edge count that is not a whole number from 3 to 360
// (sect/sizes.hpp polygonEdges) is the ValueError of requirePolygonEdges.
py::object NGon_Section(const IfcFile& f, double diameter, double edgeCount);
// The error for a regular polygon's edge count that breaks its rule, naming
// the count; nothing for a sound one.
void requirePolygonEdges(double edgeCount);

// Built-up sections: placed copies of simpler profiles.
py::object Comp1_Section(const IfcFile& f, double B, double H, double U, double T, double D, double F);
py::object Comp2_Section(const IfcFile& f, double B, double H, double U, double T, double D, double F);
py::object Double_U_Section(const IfcFile& f, double web, double height, double top_width, double top_thick,
                            double bot_width, double bot_thick, double dist);

// A plane polygon as a 2-D outline in the frame (points[1] - points[0], v0 x that)
// of its plane; fewer than two points is an IndexError.
py::object Polygon_Section(const IfcFile& f, const Vector& v0, const std::vector<Vector>& points);
// The outline's 2-D points as Polygon_Section writes them (no Python, no lock):
// origin points[0], x along points[1] - points[0], y along v0 x that.
std::vector<std::pair<double, double>> polygonCoordinates(const Vector& v0, const std::vector<Vector>& points);

// Area of a profile definition (mm² for this system's profiles). Parameterised
// profiles, outlines and derived profiles (through the profile they copy); any
// other type is a KeyError naming it.
double get_Area(py::handle profile);

}  // namespace kormand::sect
