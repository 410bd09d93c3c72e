#include "readers/rows.hpp"

#include "core/sql.hpp"

namespace kormand {

namespace {

// A member segment of `segTable` on a grid line (s), its grid line (g), its
// section of `sectTable` (c), the grid line's axis (a), the joints at its two
// ends (j1, j2) and, on an arc axis, the joint at its centre (j0).
std::string segmentFrom(const char* segTable, const char* sectTable) {
    return std::string(segTable) + " s LEFT JOIN tblGrid g ON s.GridID = g.ID LEFT JOIN " + sectTable +
           " c ON c.ID = s.SectID LEFT JOIN tblAxis a ON g.AxisID = a.ID" + sql::firstJoint("j1", "g.Jt1ID") +
           sql::firstJoint("j2", "g.Jt2ID") + sql::firstJoint("j0", "-a.Jt1ID");
}

}  // namespace

const RowLayout<BeamRow> BeamRow::layout{
    "BeamRow",
    segmentFrom("tblBeamSeg", "tblBeamSect"),
    {{"s.StdFlrID", &BeamRow::FloorId, IdIn{"tblBeamSeg"}},
     {"s.ID", &BeamRow::BeamID, IdIn{"tblBeamSeg"}},
     {"s.Ecc", &BeamRow::Ecc},
     {"g.Jt1ID", &BeamRow::Jt1ID, IdIn{"tblGrid"}},
     {"g.Jt2ID", &BeamRow::Jt2ID, IdIn{"tblGrid"}},
     {"j1.X", &BeamRow::X1},
     {"j1.Y", &BeamRow::Y1},
     {"j2.X", &BeamRow::X2},
     {"j2.Y", &BeamRow::Y2},
     {"c.ShapeVal", &BeamRow::ShapeVal},
     {"c.Mat", &BeamRow::Mat},
     {"c.Kind", &BeamRow::Kind},
     {"s.HDiff1", &BeamRow::HDiff1},
     {"s.HDiff2", &BeamRow::HDiff2},
     {"j1.HDiff", &BeamRow::ZDiff1},
     {"j2.HDiff", &BeamRow::ZDiff2},
     {"a.Jt1ID", &BeamRow::ArcJt, IdIn{"tblAxis"}},
     {"j0.X", &BeamRow::X0},
     {"j0.Y", &BeamRow::Y0}}};

const RowLayout<WallRow> WallRow::layout{
    "WallRow",
    segmentFrom("tblWallSeg", "tblWallSect"),
    {{"s.StdFlrID", &WallRow::FloorId, IdIn{"tblWallSeg"}},
     {"s.ID", &WallRow::WallID, IdIn{"tblWallSeg"}},
     {"s.Ecc", &WallRow::Ecc},
     {"s.GridID", &WallRow::GridID, IdIn{"tblWallSeg"}},
     {"g.Jt1ID", &WallRow::Jt1ID, IdIn{"tblGrid"}},
     {"g.Jt2ID", &WallRow::Jt2ID, IdIn{"tblGrid"}},
     {"j1.X", &WallRow::X1},
     {"j1.Y", &WallRow::Y1},
     {"j2.X", &WallRow::X2},
     {"j2.Y", &WallRow::Y2},
     {"c.B", &WallRow::B},
     {"c.Kind", &WallRow::Kind},
     {"c.Mat", &WallRow::Mat},
     {"s.HDiff1", &WallRow::HDiff1},
     {"s.HDiff2", &WallRow::HDiff2},
     {"s.HDiffB", &WallRow::HDiffB},
     {"j1.HDiff", &WallRow::ZDiff1},
     {"j2.HDiff", &WallRow::ZDiff2},
     {"a.Jt1ID", &WallRow::ArcJt, IdIn{"tblAxis"}},
     {"j0.X", &WallRow::X0},
     {"j0.Y", &WallRow::Y0}}};

// An opening and its size definition.
const RowLayout<WallHoleRow> WallHoleRow::layout{
    "WallHoleRow",
    "tblWallHole h LEFT JOIN tblWallHoleDef d ON h.SectID = d.ID",
    {{"h.Ecc", &WallHoleRow::Ecc},
     {"h.HDiff", &WallHoleRow::HDiff},
     {"d.B", &WallHoleRow::B},
     {"d.H", &WallHoleRow::H}}};

}  // namespace kormand
