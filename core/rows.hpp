// Rows supplied by the sibling readers (Floor, SubBeam, Column, Brace, Slab,
// Property). Field order is the interface; each record keeps its tuple. The
// fields of every row kind, with what its reader selects for each, are listed
// once in its layout (core/rows.cpp).
#pragma once

#include "core/pyrow.hpp"

namespace kormand {

// One actual storey (Floor.getFloors). Errors name it by its number, or by its
// ID where the number is not an integer (MemberKind::Floor, FloorByID).
struct FloorRow {
    PyRow py;
    Num StdFlrID, LevelB, Height, ID, No;
    Text Name;
    Num StdFlrNo;  // the number of its standard floor
    static const RowLayout<FloorRow> layout;
};

// One standard floor (Floor.getStdFlrs).
struct StdFlrRow {
    PyRow py;
    Num ID, Height;
    Text Para;  // item 1 is the default slab thickness
    Num No;
    static const RowLayout<StdFlrRow> layout;
    // The storey height (Height) that every member of the standard floor is
    // built with, when it is a finite number; the error naming the standard
    // floor and the value otherwise.
    double storeyHeight() const;
    // The same standard floor with another storey height (a floor of its own
    // height builds the standard floor's members again). It keeps no tuple.
    StdFlrRow withHeight(const Num& height) const {
        StdFlrRow r;
        r.ID = ID, r.Height = height, r.Para = Para, r.No = No;
        return r;
    }
};

// One secondary beam (SubBeam.getBeams).
struct SubBeamRow {
    PyRow py;
    Num StdFlrID, ID, X1, Y1, HDiff1, X2, Y2, HDiff2;
    Text ShapeVal;
    Num Mat, Kind;
    static const RowLayout<SubBeamRow> layout;
};

// One column (Column.getColumns).
struct ColumnRow {
    PyRow py;
    Num StdFlrID, ID, EccX, EccY, JtID, X, Y;
    Text ShapeVal;
    Num Rotation, HDiffB, Kind, Mat, HDiff;
    static const RowLayout<ColumnRow> layout;
};

// One brace (Brace.getBraces).
struct BraceRow {
    PyRow py;
    Num StdFlrID, ID, Jt1ID, Jt2ID, EccX1, EccY1, EccX2, EccY2, H1, H2, Rotation, X1, Y1, X2, Y2;
    Text ShapeVal;
    Num Mat, Kind, HDiff1, HDiff2;
    static const RowLayout<BraceRow> layout;
};

// One slab (Slab.getSlabs).
struct SlabRow {
    PyRow py;
    Num StdFlrID;
    Text Xs, Ys, Zs;  // corner coordinates, each number followed by a comma
    Num Thick;
    Num ID;
    Text GridIDs;     // bounding grid lines, each id followed by a comma
    static const RowLayout<SlabRow> layout;
};

// One cantilever slab (Slab.getCantiSlabs).
struct CantiSlabRow {
    PyRow py;
    Num StdFlrID, ID, Drop, Offset, Side, Length, Width, Thick, X1, Y1, X2, Y2, GridID, ArcJt, X0, Y0, HDiff;
    static const RowLayout<CantiSlabRow> layout;
};

// One slab opening (Slab.getSlabHoles).
struct SlabHoleRow {
    PyRow py;
    Num ID, SlabID, EccX, EccY, Rotation, Kind;
    Text ShapeVal;
    Num X0, Y0;
    static const RowLayout<SlabHoleRow> layout;
};

// One fold property of a slab (Property.getSlabFoldProps).
struct SlabPropRow {
    PyRow py;
    Num ID;
    Text Name, Value;
    static const RowLayout<SlabPropRow> layout;
};

// One beam adjacent to a slab (Slab.getAdjacentBeams).
struct AdjBeamRow {
    PyRow py;
    Num SlabID, BeamID, GridID, HDiff1;
    static const RowLayout<AdjBeamRow> layout;
};

}  // namespace kormand
