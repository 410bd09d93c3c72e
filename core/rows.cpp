/*
 * Defines, for each row kind, what its reader selects: a label, the FROM clause with its LEFT
 * JOINs, and an ordered list of select entries, each bound to a field of the row struct. Entry
 * order is the column order of the select, so a "NULL" entry fills a position that has no field,
 * and the entries after it line up only while it stays in place. Joints are joined through
 * sql::firstJoint, so a duplicated joint id adds no row; sections, grid lines and axes are joined
 * directly by ID. A value taken from a joined row carries an Of entry naming that row, and, where
 * given, the field that holds its id.
 */
#include "core/rows.hpp"

#include "core/sql.hpp"

namespace kormand {

// A floor and the number of its standard floor.
const RowLayout<FloorRow> FloorRow::layout{
    "FloorRow",
    "tblFloor f LEFT JOIN tblStdFlr s ON s.ID = f.StdFlrID",
    {{"f.StdFlrID", &FloorRow::StdFlrID, IdIn{"tblFloor"}},
     {"f.LevelB", &FloorRow::LevelB},
     {"f.Height", &FloorRow::Height},
     {"f.ID", &FloorRow::ID, IdIn{"tblFloor"}},
     {"f.No", &FloorRow::No},
     {"f.Name", &FloorRow::Name},
     {"NULL"},
     {"s.No", &FloorRow::StdFlrNo, IdIn{"tblStdFlr"}}}};

// Reads from tblStdFlr alone, with no join. Both ID and No carry IdIn{"tblStdFlr"}, the same table
// that FloorRow names for the s.No it joins in.
const RowLayout<StdFlrRow> StdFlrRow::layout{
    "StdFlrRow",
    "tblStdFlr",
    {{"ID", &StdFlrRow::ID, IdIn{"tblStdFlr"}},
     {"Height", &StdFlrRow::Height},
     {"Para", &StdFlrRow::Para},
     {"No", &StdFlrRow::No, IdIn{"tblStdFlr"}}},
    MemberKind::StdFlr,
    &StdFlrRow::ID};

// Checks the row's own Height, so on a copy made by withHeight it is the floor's height that is
// checked, not the standard floor's.
double StdFlrRow::storeyHeight() const { return finite(*this, &StdFlrRow::Height); }

// A secondary beam and its section.
const RowLayout<SubBeamRow> SubBeamRow::layout{
    "SubBeamRow",
    "tblSubBeam b LEFT JOIN tblBeamSect s ON s.ID = b.SectID",
    {{"b.StdFlrID", &SubBeamRow::StdFlrID, IdIn{"tblSubBeam"}},
     {"b.ID", &SubBeamRow::ID, IdIn{"tblSubBeam"}},
     {"b.X1", &SubBeamRow::X1},
     {"b.Y1", &SubBeamRow::Y1},
     {"b.HDiff1", &SubBeamRow::HDiff1},
     {"b.X2", &SubBeamRow::X2},
     {"b.Y2", &SubBeamRow::Y2},
     {"b.HDiff2", &SubBeamRow::HDiff2},
     {"NULL"},
     {"NULL"},
     {"s.ShapeVal", &SubBeamRow::ShapeVal, Of<SubBeamRow>{"its section"}},
     {"s.Mat", &SubBeamRow::Mat, Of<SubBeamRow>{"its section"}},
     {"s.Kind", &SubBeamRow::Kind, Of<SubBeamRow>{"its section"}}},
    MemberKind::SubBeam,
    &SubBeamRow::ID};

// A column, its joint and its section.
const RowLayout<ColumnRow> ColumnRow::layout{
    "ColumnRow",
    "tblColSeg c" + sql::firstJoint("j", "c.JtID") + " LEFT JOIN tblColSect s ON s.ID = c.SectID",
    {{"c.StdFlrID", &ColumnRow::StdFlrID, IdIn{"tblColSeg"}},
     {"c.ID", &ColumnRow::ID, IdIn{"tblColSeg"}},
     {"c.EccX", &ColumnRow::EccX},
     {"c.EccY", &ColumnRow::EccY},
     {"c.JtID", &ColumnRow::JtID, IdIn{"tblColSeg"}},
     {"j.X", &ColumnRow::X, Of<ColumnRow>{"its joint", &ColumnRow::JtID}},
     {"j.Y", &ColumnRow::Y, Of<ColumnRow>{"its joint", &ColumnRow::JtID}},
     {"s.ShapeVal", &ColumnRow::ShapeVal, Of<ColumnRow>{"its section"}},
     {"c.Rotation", &ColumnRow::Rotation},
     {"c.HDiffB", &ColumnRow::HDiffB},
     {"s.Kind", &ColumnRow::Kind, Of<ColumnRow>{"its section"}},
     {"s.Mat", &ColumnRow::Mat, Of<ColumnRow>{"its section"}},
     {"c.HDiff", &ColumnRow::HDiff}},
    MemberKind::Column,
    &ColumnRow::ID};

// A brace, its two joints and its section.
const RowLayout<BraceRow> BraceRow::layout{
    "BraceRow",
    "tblBraceSeg b" + sql::firstJoint("j1", "b.Jt1ID") + sql::firstJoint("j2", "b.Jt2ID") +
        " LEFT JOIN tblBraceSect s ON s.ID = b.SectID",
    {{"b.StdFlrID", &BraceRow::StdFlrID, IdIn{"tblBraceSeg"}},
     {"b.ID", &BraceRow::ID, IdIn{"tblBraceSeg"}},
     {"b.Jt1ID", &BraceRow::Jt1ID, IdIn{"tblBraceSeg"}},
     {"b.Jt2ID", &BraceRow::Jt2ID, IdIn{"tblBraceSeg"}},
     {"b.EccX1", &BraceRow::EccX1},
     {"b.EccY1", &BraceRow::EccY1},
     {"b.EccX2", &BraceRow::EccX2},
     {"b.EccY2", &BraceRow::EccY2},
     {"b.H1", &BraceRow::H1},
     {"b.H2", &BraceRow::H2},
     {"b.Rotation", &BraceRow::Rotation},
     {"j1.X", &BraceRow::X1, Of<BraceRow>{"its joint", &BraceRow::Jt1ID}},
     {"j1.Y", &BraceRow::Y1, Of<BraceRow>{"its joint", &BraceRow::Jt1ID}},
     {"j2.X", &BraceRow::X2, Of<BraceRow>{"its joint", &BraceRow::Jt2ID}},
     {"j2.Y", &BraceRow::Y2, Of<BraceRow>{"its joint", &BraceRow::Jt2ID}},
     {"s.ShapeVal", &BraceRow::ShapeVal, Of<BraceRow>{"its section"}},
     {"s.Mat", &BraceRow::Mat, Of<BraceRow>{"its section"}},
     {"s.Kind", &BraceRow::Kind, Of<BraceRow>{"its section"}},
     {"b.HDiff1", &BraceRow::HDiff1},
     {"b.HDiff2", &BraceRow::HDiff2}},
    MemberKind::Brace,
    &BraceRow::ID};

// Reads from tblSlab with no joins; the NULL between Thick and ID holds a position that has no
// field. Xs, Ys, Zs and GridIDs are read as texts. AdjBeamRow uses the same MemberKind::Slab,
// keyed by its SlabID rather than an ID of its own.
const RowLayout<SlabRow> SlabRow::layout{
    "SlabRow",
    "tblSlab",
    {{"StdFlrID", &SlabRow::StdFlrID, IdIn{"tblSlab"}},
     {"Xs", &SlabRow::Xs},
     {"Ys", &SlabRow::Ys},
     {"Zs", &SlabRow::Zs},
     {"Thick", &SlabRow::Thick},
     {"NULL"},
     {"ID", &SlabRow::ID, IdIn{"tblSlab"}},
     {"GridIDs", &SlabRow::GridIDs}},
    MemberKind::Slab,
    &SlabRow::ID};

// A cantilever slab and its supporting edge: the grid line's joints and, on an
// arc, its axis's centre, as for beams.
const RowLayout<CantiSlabRow> CantiSlabRow::layout{
    "CantiSlabRow",
    "tblCantiSlab c LEFT JOIN tblGrid g ON g.ID = c.GridID" + sql::firstJoint("j1", "g.Jt1ID") +
        sql::firstJoint("j2", "g.Jt2ID") + " LEFT JOIN tblAxis a ON a.ID = g.AxisID" +
        sql::firstJoint("jc", "-a.Jt1ID"),
    {{"c.StdFlrID", &CantiSlabRow::StdFlrID, IdIn{"tblCantiSlab"}},
     {"c.ID", &CantiSlabRow::ID, IdIn{"tblCantiSlab"}},
     {"c.\"Drop\"", &CantiSlabRow::Drop},
     {"c.Offset", &CantiSlabRow::Offset},
     {"c.Side", &CantiSlabRow::Side},
     {"c.Length", &CantiSlabRow::Length},
     {"c.Width", &CantiSlabRow::Width},
     {"c.Thick", &CantiSlabRow::Thick},
     {"j1.X", &CantiSlabRow::X1, Of<CantiSlabRow>{"the joint at end 1 of its grid line", &CantiSlabRow::GridID}},
     {"j1.Y", &CantiSlabRow::Y1, Of<CantiSlabRow>{"the joint at end 1 of its grid line", &CantiSlabRow::GridID}},
     {"j2.X", &CantiSlabRow::X2, Of<CantiSlabRow>{"the joint at end 2 of its grid line", &CantiSlabRow::GridID}},
     {"j2.Y", &CantiSlabRow::Y2, Of<CantiSlabRow>{"the joint at end 2 of its grid line", &CantiSlabRow::GridID}},
     {"c.GridID", &CantiSlabRow::GridID, IdIn{"tblCantiSlab"}},
     {"a.Jt1ID", &CantiSlabRow::ArcJt, IdIn{"tblAxis"},
      Of<CantiSlabRow>{"the axis of its grid line", &CantiSlabRow::GridID}},
     {"jc.X", &CantiSlabRow::X0, Of<CantiSlabRow>{"the centre joint of its grid line", &CantiSlabRow::GridID}},
     {"jc.Y", &CantiSlabRow::Y0, Of<CantiSlabRow>{"the centre joint of its grid line", &CantiSlabRow::GridID}},
     {"c.HDiff", &CantiSlabRow::HDiff},
     {"NULL"}},
    MemberKind::CantiSlab,
    &CantiSlabRow::ID};

// Unlike the member rows, the hole's Kind and ShapeVal come from tblSlabHole itself rather than
// from a joined section table; X0 and Y0 follow a NULL placeholder.
const RowLayout<SlabHoleRow> SlabHoleRow::layout{
    "SlabHoleRow",
    "tblSlabHole",
    {{"ID", &SlabHoleRow::ID, IdIn{"tblSlabHole"}},
     {"SlabID", &SlabHoleRow::SlabID, IdIn{"tblSlabHole"}},
     {"EccX", &SlabHoleRow::EccX},
     {"EccY", &SlabHoleRow::EccY},
     {"Rotation", &SlabHoleRow::Rotation},
     {"Kind", &SlabHoleRow::Kind},
     {"ShapeVal", &SlabHoleRow::ShapeVal},
     {"NULL"},
     {"X0", &SlabHoleRow::X0},
     {"Y0", &SlabHoleRow::Y0}},
    MemberKind::SlabHole,
    &SlabHoleRow::ID};

// Built from only a label, a table and three entries: it has no member kind and no id field, like
// FloorRow and unlike the member rows.
const RowLayout<SlabPropRow> SlabPropRow::layout{
    "SlabPropRow",
    "tblSlabProp",
    {{"ID", &SlabPropRow::ID, IdIn{"tblSlabProp"}},
     {"Name", &SlabPropRow::Name},
     {"Value", &SlabPropRow::Value}}};

// An adjacent beam's row and the beam's grid line and offset at end 1.
const RowLayout<AdjBeamRow> AdjBeamRow::layout{
    "AdjBeamRow",
    "tblAdjBeam a LEFT JOIN tblBeamSeg b ON b.ID = a.BeamID",
    {{"a.SlabID", &AdjBeamRow::SlabID, IdIn{"tblAdjBeam"}},
     {"a.BeamID", &AdjBeamRow::BeamID, IdIn{"tblAdjBeam"}},
     {"b.GridID", &AdjBeamRow::GridID, IdIn{"tblBeamSeg"}, Of<AdjBeamRow>{"its adjacent beam", &AdjBeamRow::BeamID}},
     {"b.HDiff1", &AdjBeamRow::HDiff1, Of<AdjBeamRow>{"its adjacent beam", &AdjBeamRow::BeamID}}},
    MemberKind::Slab,
    &AdjBeamRow::SlabID};

}  // namespace kormand
