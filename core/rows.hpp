// Rows supplied by the sibling readers (Floor, SubBeam, Column, Brace, Slab,
// Property). Field order is the interface; each record keeps its tuple.
#pragma once

#include "core/pyrow.hpp"

namespace kormand {

// One actual storey (Floor.getFloors), 8 fields.
struct FloorRow {
    PyRow py;
    Num StdFlrID, LevelB, Height, ID, No;
    Text Name;
    Num StdFlrNo;  // field 7; field 6 is not read
    static FloorRow from_py(py::handle row);
};

// One standard floor (Floor.getStdFlrs), 4 fields.
struct StdFlrRow {
    PyRow py;
    Num ID, Height;
    Text Para;  // item 1 is the default slab thickness
    Num No;
    static StdFlrRow from_py(py::handle row);
    // The same standard floor with another storey height (a floor of its own
    // height builds the standard floor's members again). It keeps no tuple.
    StdFlrRow withHeight(const Num& height) const {
        StdFlrRow r;
        r.ID = ID, r.Height = height, r.Para = Para, r.No = No;
        return r;
    }
};

// One secondary beam (SubBeam.getBeams), 13 fields.
struct SubBeamRow {
    PyRow py;
    Num StdFlrID, ID, X1, Y1, HDiff1, X2, Y2, HDiff2;
    Text ShapeVal;
    Num Mat, Kind;
    static SubBeamRow from_py(py::handle row);
};

// One column (Column.getColumns), 13 fields.
struct ColumnRow {
    PyRow py;
    Num StdFlrID, ID, EccX, EccY, JtID, X, Y;
    Text ShapeVal;
    Num Rotation, HDiffB, Kind, Mat, HDiff;
    static ColumnRow from_py(py::handle row);
};

// One brace (Brace.getBraces), 20 fields.
struct BraceRow {
    PyRow py;
    Num StdFlrID, ID, Jt1ID, Jt2ID, EccX1, EccY1, EccX2, EccY2, H1, H2, Rotation, X1, Y1, X2, Y2;
    Text ShapeVal;
    Num Mat, Kind, HDiff1, HDiff2;
    static BraceRow from_py(py::handle row);
};

// One slab (Slab.getSlabs), 8 fields.
struct SlabRow {
    PyRow py;
    Num StdFlrID;
    Text Xs, Ys, Zs;  // corner coordinates, each number followed by a comma
    Num Thick;
    Num ID;           // field 6; field 5 is not read
    Text GridIDs;     // bounding grid lines, each id followed by a comma
    static SlabRow from_py(py::handle row);
};

// One cantilever slab (Slab.getCantiSlabs), 18 fields.
struct CantiSlabRow {
    PyRow py;
    Num StdFlrID, ID, Drop, Offset, Side, Length, Width, Thick, X1, Y1, X2, Y2, GridID, ArcJt, X0, Y0, HDiff;
    static CantiSlabRow from_py(py::handle row);
};

// One slab opening (Slab.getSlabHoles), 10 fields.
struct SlabHoleRow {
    PyRow py;
    Num ID, SlabID, EccX, EccY, Rotation, Kind;
    Text ShapeVal;
    Num X0, Y0;  // fields 8, 9; field 7 is not read
    static SlabHoleRow from_py(py::handle row);
};

// One fold property of a slab (Property.getSlabFoldProps), 3 fields.
struct SlabPropRow {
    PyRow py;
    Num ID;
    Text Name, Value;
    static SlabPropRow from_py(py::handle row);
};

// One beam adjacent to a slab (Slab.getAdjacentBeams), 4 fields.
struct AdjBeamRow {
    PyRow py;
    Num SlabID, BeamID, GridID, HDiff1;
    static AdjBeamRow from_py(py::handle row);
};

}  // namespace kormand
