/*
 * Defines the select layouts of the beam, wall and wall-opening rows. Each layout has a name, the
 * FROM clause it reads, and a list of entries. Each entry pairs a selected column with the row
 * field it fills, plus optional tags: IdIn names a table, and Of says what part of the member the
 * value comes from and which field it hangs on. Beams and walls share one join built by
 * segmentFrom, and both layouts end with their member kind and id field.
 */
#include "readers/rows.hpp"

#include "core/sql.hpp"

namespace kormand::readers {

namespace {

// A member segment of `segTable` on a grid line (s), its grid line (g), its
// section of `sectTable` (c), the grid line's axis (a), the joints at its two
// ends (j1, j2) and, on an arc axis, the joint at its centre (j0).
std::string segmentFrom(const char* segTable, const char* sectTable) {
    // Every join is a LEFT JOIN, so a segment whose grid line, section, axis or joint rows are
    // missing still yields a row, with nulls in those columns, for requireEnds to report by name.
    // The centre joint is found through the negated axis Jt1ID: an arc axis storing -7 gives joint
    // 7.
    return std::string(segTable) + " s LEFT JOIN tblGrid g ON s.GridID = g.ID LEFT JOIN " + sectTable +
           " c ON c.ID = s.SectID LEFT JOIN tblAxis a ON g.AxisID = a.ID" + sql::firstJoint("j1", "g.Jt1ID") +
           sql::firstJoint("j2", "g.Jt2ID") + sql::firstJoint("j0", "-a.Jt1ID");
}

}  // namespace

// Unlike the wall layout, this one selects no s.GridID, so its axis entry names no field of the
// row. The beam section gives ShapeVal text where walls read c.B.
const RowLayout<BeamRow> BeamRow::layout{
    "BeamRow",
    segmentFrom("tblBeamSeg", "tblBeamSect"),
    {{"s.StdFlrID", &BeamRow::FloorId, IdIn{"tblBeamSeg"}},
     {"s.ID", &BeamRow::BeamID, IdIn{"tblBeamSeg"}},
     {"s.Ecc", &BeamRow::Ecc},
     {"g.Jt1ID", &BeamRow::Jt1ID, IdIn{"tblGrid"}},
     {"g.Jt2ID", &BeamRow::Jt2ID, IdIn{"tblGrid"}},
     {"j1.X", &BeamRow::X1, Of<BeamRow>{"its joint", &BeamRow::Jt1ID}},
     {"j1.Y", &BeamRow::Y1, Of<BeamRow>{"its joint", &BeamRow::Jt1ID}},
     {"j2.X", &BeamRow::X2, Of<BeamRow>{"its joint", &BeamRow::Jt2ID}},
     {"j2.Y", &BeamRow::Y2, Of<BeamRow>{"its joint", &BeamRow::Jt2ID}},
     {"c.ShapeVal", &BeamRow::ShapeVal, Of<BeamRow>{"its section"}},
     {"c.Mat", &BeamRow::Mat, Of<BeamRow>{"its section"}},
     {"c.Kind", &BeamRow::Kind, Of<BeamRow>{"its section"}},
     {"s.HDiff1", &BeamRow::HDiff1},
     {"s.HDiff2", &BeamRow::HDiff2},
     {"j1.HDiff", &BeamRow::ZDiff1, Of<BeamRow>{"its joint", &BeamRow::Jt1ID}},
     {"j2.HDiff", &BeamRow::ZDiff2, Of<BeamRow>{"its joint", &BeamRow::Jt2ID}},
     {"a.Jt1ID", &BeamRow::ArcJt, IdIn{"tblAxis"}, Of<BeamRow>{"the axis of its grid line"}},
     {"j0.X", &BeamRow::X0, Of<BeamRow>{"its centre joint", &BeamRow::ArcJt, true}},
     {"j0.Y", &BeamRow::Y0, Of<BeamRow>{"its centre joint", &BeamRow::ArcJt, true}}},
    MemberKind::Beam,
    &BeamRow::BeamID};

// s.GridID is read so that requireEnds can name the grid line when both joints are null, and so
// that the axis entry can point at it.
const RowLayout<WallRow> WallRow::layout{
    "WallRow",
    segmentFrom("tblWallSeg", "tblWallSect"),
    {{"s.StdFlrID", &WallRow::FloorId, IdIn{"tblWallSeg"}},
     {"s.ID", &WallRow::WallID, IdIn{"tblWallSeg"}},
     {"s.Ecc", &WallRow::Ecc},
     {"s.GridID", &WallRow::GridID, IdIn{"tblWallSeg"}},
     {"g.Jt1ID", &WallRow::Jt1ID, IdIn{"tblGrid"}},
     {"g.Jt2ID", &WallRow::Jt2ID, IdIn{"tblGrid"}},
     {"j1.X", &WallRow::X1, Of<WallRow>{"its joint", &WallRow::Jt1ID}},
     {"j1.Y", &WallRow::Y1, Of<WallRow>{"its joint", &WallRow::Jt1ID}},
     {"j2.X", &WallRow::X2, Of<WallRow>{"its joint", &WallRow::Jt2ID}},
     {"j2.Y", &WallRow::Y2, Of<WallRow>{"its joint", &WallRow::Jt2ID}},
     {"c.B", &WallRow::B, Of<WallRow>{"its section"}},
     {"c.Kind", &WallRow::Kind, Of<WallRow>{"its section"}},
     {"c.Mat", &WallRow::Mat, Of<WallRow>{"its section"}},
     {"s.HDiff1", &WallRow::HDiff1},
     {"s.HDiff2", &WallRow::HDiff2},
     {"s.HDiffB", &WallRow::HDiffB},
     {"j1.HDiff", &WallRow::ZDiff1, Of<WallRow>{"its joint", &WallRow::Jt1ID}},
     {"j2.HDiff", &WallRow::ZDiff2, Of<WallRow>{"its joint", &WallRow::Jt2ID}},
     {"a.Jt1ID", &WallRow::ArcJt, IdIn{"tblAxis"}, Of<WallRow>{"the axis of its grid line", &WallRow::GridID}},
     {"j0.X", &WallRow::X0, Of<WallRow>{"its centre joint", &WallRow::ArcJt, true}},
     {"j0.Y", &WallRow::Y0, Of<WallRow>{"its centre joint", &WallRow::ArcJt, true}}},
    MemberKind::Wall,
    &WallRow::WallID};

// An opening and its size definition.
const RowLayout<WallHoleRow> WallHoleRow::layout{
    "WallHoleRow",
    "tblWallHole h LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID",
    {{"h.Ecc", &WallHoleRow::Ecc},
     {"h.HDiff", &WallHoleRow::HDiff},
     {"d.B", &WallHoleRow::B},
     {"d.H", &WallHoleRow::H}}};

}  // namespace kormand::readers
