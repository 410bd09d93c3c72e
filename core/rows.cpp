#include "core/rows.hpp"

namespace kormand {

FloorRow FloorRow::from_py(py::handle row) {
    RowReader r(row, "FloorRow");
    FloorRow f;
    f.py = PyRow(r.original());
    f.StdFlrID = r.num(0), f.LevelB = r.num(1), f.Height = r.num(2), f.ID = r.num(3), f.No = r.num(4);
    f.Name = r.text(5), f.StdFlrNo = r.num(7);
    return f;
}

StdFlrRow StdFlrRow::from_py(py::handle row) {
    RowReader r(row, "StdFlrRow");
    StdFlrRow s;
    s.py = PyRow(r.original());
    s.ID = r.num(0), s.Height = r.num(1), s.Para = r.text(2), s.No = r.num(3);
    return s;
}

SubBeamRow SubBeamRow::from_py(py::handle row) {
    RowReader r(row, "SubBeamRow");
    SubBeamRow b;
    b.py = PyRow(r.original());
    b.StdFlrID = r.num(0), b.ID = r.num(1), b.X1 = r.num(2), b.Y1 = r.num(3), b.HDiff1 = r.num(4);
    b.X2 = r.num(5), b.Y2 = r.num(6), b.HDiff2 = r.num(7);
    b.ShapeVal = r.text(10), b.Mat = r.num(11), b.Kind = r.num(12);
    return b;
}

ColumnRow ColumnRow::from_py(py::handle row) {
    RowReader r(row, "ColumnRow");
    ColumnRow c;
    c.py = PyRow(r.original());
    c.StdFlrID = r.num(0), c.ID = r.num(1), c.EccX = r.num(2), c.EccY = r.num(3), c.JtID = r.num(4);
    c.X = r.num(5), c.Y = r.num(6), c.ShapeVal = r.text(7), c.Rotation = r.num(8), c.HDiffB = r.num(9);
    c.Kind = r.num(10), c.Mat = r.num(11), c.HDiff = r.num(12);
    return c;
}

BraceRow BraceRow::from_py(py::handle row) {
    RowReader r(row, "BraceRow");
    BraceRow b;
    b.py = PyRow(r.original());
    b.StdFlrID = r.num(0), b.ID = r.num(1), b.Jt1ID = r.num(2), b.Jt2ID = r.num(3);
    b.EccX1 = r.num(4), b.EccY1 = r.num(5), b.EccX2 = r.num(6), b.EccY2 = r.num(7);
    b.H1 = r.num(8), b.H2 = r.num(9), b.Rotation = r.num(10);
    b.X1 = r.num(11), b.Y1 = r.num(12), b.X2 = r.num(13), b.Y2 = r.num(14);
    b.ShapeVal = r.text(15), b.Mat = r.num(16), b.Kind = r.num(17), b.HDiff1 = r.num(18), b.HDiff2 = r.num(19);
    return b;
}

SlabRow SlabRow::from_py(py::handle row) {
    RowReader r(row, "SlabRow");
    SlabRow s;
    s.py = PyRow(r.original());
    s.StdFlrID = r.num(0), s.Xs = r.text(1), s.Ys = r.text(2), s.Zs = r.text(3), s.Thick = r.num(4);
    s.ID = r.num(6), s.GridIDs = r.text(7);
    return s;
}

CantiSlabRow CantiSlabRow::from_py(py::handle row) {
    RowReader r(row, "CantiSlabRow");
    CantiSlabRow c;
    c.py = PyRow(r.original());
    c.StdFlrID = r.num(0), c.ID = r.num(1), c.Drop = r.num(2), c.Offset = r.num(3), c.Side = r.num(4);
    c.Length = r.num(5), c.Width = r.num(6), c.Thick = r.num(7);
    c.X1 = r.num(8), c.Y1 = r.num(9), c.X2 = r.num(10), c.Y2 = r.num(11), c.GridID = r.num(12);
    c.ArcJt = r.num(13), c.X0 = r.num(14), c.Y0 = r.num(15), c.HDiff = r.num(16);
    return c;
}

SlabHoleRow SlabHoleRow::from_py(py::handle row) {
    RowReader r(row, "SlabHoleRow");
    SlabHoleRow h;
    h.py = PyRow(r.original());
    h.ID = r.num(0), h.SlabID = r.num(1), h.EccX = r.num(2), h.EccY = r.num(3), h.Rotation = r.num(4);
    h.Kind = r.num(5), h.ShapeVal = r.text(6), h.X0 = r.num(8), h.Y0 = r.num(9);
    return h;
}

SlabPropRow SlabPropRow::from_py(py::handle row) {
    RowReader r(row, "SlabPropRow");
    SlabPropRow p;
    p.py = PyRow(r.original());
    p.ID = r.num(0), p.Name = r.text(1), p.Value = r.text(2);
    return p;
}

AdjBeamRow AdjBeamRow::from_py(py::handle row) {
    RowReader r(row, "AdjBeamRow");
    AdjBeamRow a;
    a.py = PyRow(r.original());
    a.SlabID = r.num(0), a.BeamID = r.num(1), a.GridID = r.num(2), a.HDiff1 = r.num(3);
    return a;
}

}  // namespace kormand
