// Rows read by the system's own readers: beams, walls and wall openings.
// Field order and meaning follow the database query of each reader; every
// record keeps the tuple it was made from (see utils/pyrow.hpp).
#pragma once

#include "core/pyrow.hpp"

namespace kormand {

// One beam segment (Beam.getBeams), 19 fields.
struct BeamRow {
    PyRow py;
    Num FloorId, BeamID, Ecc, Jt1ID, Jt2ID, X1, Y1, X2, Y2;
    Text ShapeVal;
    Num Mat, Kind, HDiff1, HDiff2, ZDiff1, ZDiff2;
    Num ArcJt;  // tblAxis.Jt1ID: negative on an arc axis, whose centre is joint -ArcJt
    Num X0, Y0;
    static BeamRow from_py(py::handle row);
};

// One wall segment (Vandrel.getVandrels), 21 fields.
struct WallRow {
    PyRow py;
    Num FloorId, WallID, Ecc, GridID, Jt1ID, Jt2ID, X1, Y1, X2, Y2, B, Kind, Mat;
    Num HDiff1, HDiff2, HDiffB, ZDiff1, ZDiff2;
    Num ArcJt, X0, Y0;
    static WallRow from_py(py::handle row);
};

// One wall opening (Vandrel.getWallHoles), 4 fields.
struct WallHoleRow {
    PyRow py;
    Num Ecc;    // position code along the wall
    Num HDiff;  // bottom edge above the storey base
    Num B, H;   // width along the wall, height
    static WallHoleRow from_py(py::handle row);
};

}  // namespace kormand
