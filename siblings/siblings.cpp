#include "siblings/siblings.hpp"

#include "core/sql.hpp"

namespace kormand::siblings {

// The joints by id, the first of a duplicated id only (the lowest rowid, as a
// plain look-up by id finds it), so a member joined to its joints is never doubled.
#define FIRST_JOINTS "(SELECT * FROM tblJoint WHERE rowid IN (SELECT MIN(rowid) FROM tblJoint GROUP BY ID))"

bool IsConcrete(py::handle conn) {
    py::list rows = sql::fetchAll(conn, "SELECT MatKind FROM tblProject ORDER BY ID LIMIT 1");
    if (py::len(rows) == 0) return true;
    py::object mat = py::reinterpret_borrow<py::tuple>(rows[0])[0];
    return !mat.is_none() && mat.equal(py::int_(1));
}

py::set getExcludeIds(py::handle conn) {
    py::set ids;
    for (py::handle row : sql::fetchAll(conn, "SELECT ID FROM tblNoIFC")) ids.add(py::reinterpret_borrow<py::tuple>(row)[0]);
    return ids;
}

py::list getSlabFoldProps(py::handle conn, py::handle slabID) {
    return sql::fetchAll(conn,
                     "SELECT ID, Name, Value FROM tblSlabProp WHERE SlabID = ? "
                     "AND Name IN ('FoldedSlab_nPt', 'FoldedSlab_PosWid') ORDER BY ID",
                     py::make_tuple(slabID));
}

py::list getStdFlrs(py::handle conn) {
    return sql::fetchAll(conn, "SELECT ID, Height, Para, No FROM tblStdFlr ORDER BY No, ID");
}

py::list getFloors(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT f.StdFlrID, f.LevelB, f.Height, f.ID, f.No, f.Name, NULL, s.No "
                     "FROM tblFloor f LEFT JOIN tblStdFlr s ON s.ID = f.StdFlrID ORDER BY f.No, f.ID");
}

py::list getSubBeams(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT b.StdFlrID, b.ID, b.X1, b.Y1, b.HDiff1, b.X2, b.Y2, b.HDiff2, NULL, NULL, "
                     "s.ShapeVal, s.Mat, s.Kind "
                     "FROM tblSubBeam b LEFT JOIN tblBeamSect s ON s.ID = b.SectID ORDER BY b.StdFlrID, b.ID");
}

py::list getColumns(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT c.StdFlrID, c.ID, c.EccX, c.EccY, c.JtID, j.X, j.Y, s.ShapeVal, c.Rotation, c.HDiffB, "
                     "s.Kind, s.Mat, c.HDiff "
                     "FROM tblColSeg c LEFT JOIN " FIRST_JOINTS " j ON j.ID = c.JtID "
                     "LEFT JOIN tblColSect s ON s.ID = c.SectID ORDER BY c.StdFlrID, c.ID");
}

py::list getBraces(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT b.StdFlrID, b.ID, b.Jt1ID, b.Jt2ID, b.EccX1, b.EccY1, b.EccX2, b.EccY2, b.H1, b.H2, "
                     "b.Rotation, j1.X, j1.Y, j2.X, j2.Y, s.ShapeVal, s.Mat, s.Kind, b.HDiff1, b.HDiff2 "
                     "FROM tblBraceSeg b LEFT JOIN " FIRST_JOINTS " j1 ON j1.ID = b.Jt1ID "
                     "LEFT JOIN " FIRST_JOINTS " j2 ON j2.ID = b.Jt2ID "
                     "LEFT JOIN tblBraceSect s ON s.ID = b.SectID ORDER BY b.StdFlrID, b.ID");
}

py::list getSlabs(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT StdFlrID, Xs, Ys, Zs, Thick, NULL, ID, GridIDs FROM tblSlab ORDER BY StdFlrID, ID");
}

py::list getCantiSlabs(py::handle conn) {
    // The supporting edge and its arc come from the grid line, as for beams.
    return sql::fetchAll(conn,
                     "SELECT c.StdFlrID, c.ID, c.\"Drop\", c.Offset, c.Side, c.Length, c.Width, c.Thick, "
                     "j1.X, j1.Y, j2.X, j2.Y, c.GridID, a.Jt1ID, jc.X, jc.Y, c.HDiff, NULL "
                     "FROM tblCantiSlab c LEFT JOIN tblGrid g ON g.ID = c.GridID "
                     "LEFT JOIN " FIRST_JOINTS " j1 ON j1.ID = g.Jt1ID "
                     "LEFT JOIN " FIRST_JOINTS " j2 ON j2.ID = g.Jt2ID "
                     "LEFT JOIN tblAxis a ON a.ID = g.AxisID LEFT JOIN " FIRST_JOINTS " jc ON jc.ID = -a.Jt1ID "
                     "ORDER BY c.StdFlrID, c.ID");
}

// The row of a slab opening and of an adjacent beam; the model-wide readers
// put the standard floor's id before the opening's row.
#define SLAB_HOLE_FIELDS "ID, SlabID, EccX, EccY, Rotation, Kind, ShapeVal, NULL, X0, Y0 FROM tblSlabHole "
#define ADJ_BEAM_FROM \
    "SELECT a.SlabID, a.BeamID, b.GridID, b.HDiff1 FROM tblAdjBeam a LEFT JOIN tblBeamSeg b ON b.ID = a.BeamID "

py::list getSlabHoles(py::handle conn, py::handle stdFlrID, py::handle slabID) {
    return sql::fetchAll(conn, "SELECT " SLAB_HOLE_FIELDS "WHERE StdFlrID = ? AND SlabID = ? ORDER BY ID",
                         py::make_tuple(stdFlrID, slabID));
}

py::list getAdjacentBeams(py::handle conn, py::handle slabID) {
    return sql::fetchAll(conn, ADJ_BEAM_FROM "WHERE a.SlabID = ? ORDER BY a.rowid", py::make_tuple(slabID));
}

py::list getSlabHolesOfModel(py::handle conn) {
    return sql::fetchAll(conn, "SELECT StdFlrID, " SLAB_HOLE_FIELDS "ORDER BY ID");
}

py::list getAdjacentBeamsOfModel(py::handle conn) { return sql::fetchAll(conn, ADJ_BEAM_FROM "ORDER BY a.rowid"); }

py::list getSlabFoldPropsOfModel(py::handle conn) {
    return sql::fetchAll(conn,
                     "SELECT SlabID, ID, Name, Value FROM tblSlabProp "
                     "WHERE Name IN ('FoldedSlab_nPt', 'FoldedSlab_PosWid') ORDER BY ID");
}

}  // namespace kormand::siblings

#undef FIRST_JOINTS
#undef SLAB_HOLE_FIELDS
#undef ADJ_BEAM_FROM
