#include "readers/rows.hpp"

namespace kormand {

BeamRow BeamRow::from_py(py::handle row) {
    RowReader r(row, "BeamRow");
    BeamRow b;
    b.py = PyRow(r.original());
    b.FloorId = r.num(0), b.BeamID = r.num(1), b.Ecc = r.num(2), b.Jt1ID = r.num(3), b.Jt2ID = r.num(4);
    b.X1 = r.num(5), b.Y1 = r.num(6), b.X2 = r.num(7), b.Y2 = r.num(8);
    b.ShapeVal = r.text(9);
    b.Mat = r.num(10), b.Kind = r.num(11), b.HDiff1 = r.num(12), b.HDiff2 = r.num(13);
    b.ZDiff1 = r.num(14), b.ZDiff2 = r.num(15), b.ArcJt = r.num(16), b.X0 = r.num(17), b.Y0 = r.num(18);
    return b;
}

WallRow WallRow::from_py(py::handle row) {
    RowReader r(row, "WallRow");
    WallRow w;
    w.py = PyRow(r.original());
    w.FloorId = r.num(0), w.WallID = r.num(1), w.Ecc = r.num(2), w.GridID = r.num(3);
    w.Jt1ID = r.num(4), w.Jt2ID = r.num(5), w.X1 = r.num(6), w.Y1 = r.num(7), w.X2 = r.num(8), w.Y2 = r.num(9);
    w.B = r.num(10), w.Kind = r.num(11), w.Mat = r.num(12), w.HDiff1 = r.num(13), w.HDiff2 = r.num(14);
    w.HDiffB = r.num(15), w.ZDiff1 = r.num(16), w.ZDiff2 = r.num(17), w.ArcJt = r.num(18);
    w.X0 = r.num(19), w.Y0 = r.num(20);
    return w;
}

WallHoleRow WallHoleRow::from_py(py::handle row) {
    RowReader r(row, "WallHoleRow");
    WallHoleRow h;
    h.py = PyRow(r.original());
    h.Ecc = r.num(0), h.HDiff = r.num(1), h.B = r.num(2), h.H = r.num(3);
    return h;
}

}  // namespace kormand
