// Rows read by the system's own readers: beams, walls and wall openings.
// Every record keeps the tuple it was made from (see core/pyrow.hpp); the
// fields of each row kind, with what its reader selects for each, are listed
// once in its layout (readers/rows.cpp).
#pragma once

#include "core/pyrow.hpp"

namespace kormand::readers {

// One beam segment (Beam.getBeams).
struct BeamRow {
    PyRow py;
    Num FloorId, BeamID, Ecc, Jt1ID, Jt2ID, X1, Y1, X2, Y2;
    Text ShapeVal;
    Num Mat, Kind, HDiff1, HDiff2, ZDiff1, ZDiff2;
    Num ArcJt;  // tblAxis.Jt1ID: negative on an arc axis, whose centre is joint -ArcJt
    Num X0, Y0;
    static const RowLayout<BeamRow> layout;
};

// One wall segment (Vandrel.getVandrels).
struct WallRow {
    PyRow py;
    Num FloorId, WallID, Ecc, GridID, Jt1ID, Jt2ID, X1, Y1, X2, Y2, B, Kind, Mat;
    Num HDiff1, HDiff2, HDiffB, ZDiff1, ZDiff2;
    Num ArcJt, X0, Y0;
    static const RowLayout<WallRow> layout;
};

// One wall opening (Vandrel.getWallHoles).
struct WallHoleRow {
    PyRow py;
    Num Ecc;    // position code along the wall
    Num HDiff;  // bottom edge above the storey base
    Num B, H;   // width along the wall, height
    static const RowLayout<WallHoleRow> layout;
};

}  // namespace kormand::readers
