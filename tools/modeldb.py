"""Writes model databases: every table the converter and its sibling readers read.

Text columns are stored as GBK bytes in TEXT columns, as the design program
writes them. Used by the tests for their fixtures and by examples/make_sample.py.

    db = ModelDB("tower.db")
    sf = db.std_floor(no=1, height=3000)
    db.floor(sf, level=0, height=3000, no=1, name="一层")
    g = db.line(sf, (0, 0), (6000, 0))
    db.beam(sf, g, db.beam_sect(1, "1,300,600"))
    db.close()
"""
import os
import sqlite3

# table -> columns, in order; the first column named ID is the row id.
SCHEMA = {
    "tblProject": "ID INTEGER, Name TEXT, MatKind INTEGER",
    "tblJoint": "ID INTEGER, X REAL, Y REAL, HDiff REAL",
    "tblAxis": "ID INTEGER, Jt1ID INTEGER, Jt2ID INTEGER",
    "tblGrid": "ID INTEGER, StdFlrID INTEGER, Jt1ID INTEGER, Jt2ID INTEGER, AxisID INTEGER",
    "tblStdFlr": "ID INTEGER, No INTEGER, Height REAL, Para TEXT",
    "tblFloor": "ID INTEGER, StdFlrID INTEGER, LevelB REAL, Height REAL, No INTEGER, Name TEXT",
    "tblBeamSect": "ID INTEGER, Kind INTEGER, ShapeVal TEXT, Mat INTEGER",
    "tblBeamSeg": "ID INTEGER, StdFlrID INTEGER, GridID INTEGER, SectID INTEGER, Ecc REAL, "
                  "HDiff1 REAL, HDiff2 REAL",
    "tblColSect": "ID INTEGER, Kind INTEGER, ShapeVal TEXT, Mat INTEGER",
    "tblColSeg": "ID INTEGER, StdFlrID INTEGER, JtID INTEGER, SectID INTEGER, EccX REAL, EccY REAL, "
                 "Rotation REAL, HDiffB REAL, HDiff REAL",
    "tblBraceSect": "ID INTEGER, Kind INTEGER, ShapeVal TEXT, Mat INTEGER",
    "tblBraceSeg": "ID INTEGER, StdFlrID INTEGER, Jt1ID INTEGER, Jt2ID INTEGER, SectID INTEGER, "
                   "EccX1 REAL, EccY1 REAL, EccX2 REAL, EccY2 REAL, H1 REAL, H2 REAL, Rotation REAL, "
                   "HDiff1 REAL, HDiff2 REAL",
    "tblSubBeam": "ID INTEGER, StdFlrID INTEGER, X1 REAL, Y1 REAL, HDiff1 REAL, X2 REAL, Y2 REAL, "
                  "HDiff2 REAL, SectID INTEGER",
    "tblWallSect": "ID INTEGER, Kind INTEGER, B REAL, Mat INTEGER",
    "tblWallSeg": "ID INTEGER, StdFlrID INTEGER, GridID INTEGER, SectID INTEGER, Ecc REAL, "
                  "HDiff1 REAL, HDiff2 REAL, HDiffB REAL",
    "tblWallHoleDef": "ID INTEGER, B REAL, H REAL",
    "tblWallHole": "ID INTEGER, StdFlrID INTEGER, GridID INTEGER, SectID INTEGER, Ecc REAL, HDiff REAL",
    "tblSlab": "ID INTEGER, StdFlrID INTEGER, Xs TEXT, Ys TEXT, Zs TEXT, Thick REAL, GridIDs TEXT",
    "tblCantiSlab": "ID INTEGER, StdFlrID INTEGER, GridID INTEGER, Drop REAL, Offset REAL, Side REAL, "
                    "Length REAL, Width REAL, Thick REAL, HDiff REAL",
    "tblSlabHole": "ID INTEGER, StdFlrID INTEGER, SlabID INTEGER, EccX REAL, EccY REAL, Rotation REAL, "
                   "Kind INTEGER, ShapeVal TEXT, X0 REAL, Y0 REAL",
    "tblSlabProp": "ID INTEGER, SlabID INTEGER, Name TEXT, Value TEXT",
    "tblAdjBeam": "SlabID INTEGER, BeamID INTEGER",
    "tblNoIFC": "ID INTEGER",
}


def columns(table):
    return [c.split()[0] for c in SCHEMA[table].split(",")]


def _text_columns(table):
    return {c.split()[0] for c in SCHEMA[table].split(",") if c.split()[1] == "TEXT"}


class ModelDB:
    """A model database being written. Ids are given out from 1 per table unless passed."""

    def __init__(self, path, tables=None):
        if os.path.exists(path):
            os.remove(path)
        self.path = path
        self.conn = sqlite3.connect(path)
        for table in (tables if tables is not None else SCHEMA):
            cols = ", ".join('"%s" %s' % tuple(c.split()) for c in SCHEMA[table].split(","))
            self.conn.execute("CREATE TABLE %s (%s)" % (table, cols))
        self._next = {}
        self._joints = {}

    # -- generic -------------------------------------------------------------
    def add(self, table, **values):
        """Inserts one row; returns its ID (given, or the next free one)."""
        cols = columns(table)
        if "ID" in cols and values.get("ID") is None:
            values["ID"] = self._next.get(table, 1)
        if "ID" in values:
            self._next[table] = max(self._next.get(table, 1), values["ID"] + 1)
        texts = _text_columns(table)
        names, marks, params = [], [], []
        for name, value in values.items():
            if name not in cols:
                raise KeyError("%s has no column %s" % (table, name))
            names.append('"%s"' % name)
            if name in texts and isinstance(value, str):
                # GBK bytes stored with the TEXT storage class, as the design program does.
                marks.append("CAST(? AS TEXT)")
                params.append(value.encode("gbk"))
            else:
                marks.append("?")
                params.append(value)
        self.conn.execute("INSERT INTO %s (%s) VALUES (%s)" % (table, ", ".join(names), ", ".join(marks)),
                          params)
        return values.get("ID")

    def close(self):
        self.conn.commit()
        self.conn.close()

    # -- model ---------------------------------------------------------------
    def project(self, mat_kind=1, name="Project"):
        return self.add("tblProject", Name=name, MatKind=mat_kind)

    def std_floor(self, no, height, slab_thick=120, para=None, id=None):
        if para is None:
            para = "0,%s,0" % slab_thick
        return self.add("tblStdFlr", ID=id, No=no, Height=height, Para=para)

    def floor(self, std_flr, level, height, no, name="", id=None):
        return self.add("tblFloor", ID=id, StdFlrID=std_flr, LevelB=level, Height=height, No=no, Name=name)

    def joint(self, x, y, hdiff=0, id=None):
        """A joint; the same (x, y, hdiff) gives the same joint unless an id is given."""
        key = (x, y, hdiff)
        if id is None and key in self._joints:
            return self._joints[key]
        jid = self.add("tblJoint", ID=id, X=x, Y=y, HDiff=hdiff)
        self._joints.setdefault(key, jid)
        return jid

    def line(self, std_flr, p1, p2, centre=None, hdiff1=0, hdiff2=0, id=None):
        """A grid line from p1 to p2 (plan points); an arc about `centre` when given."""
        j1 = self.joint(p1[0], p1[1], hdiff1)
        j2 = self.joint(p2[0], p2[1], hdiff2)
        if centre is None:
            axis = self.add("tblAxis", Jt1ID=j1, Jt2ID=j2)
        else:
            c = self.joint(centre[0], centre[1], 0)
            axis = self.add("tblAxis", Jt1ID=-c, Jt2ID=j2)
        return self.add("tblGrid", ID=id, StdFlrID=std_flr, Jt1ID=j1, Jt2ID=j2, AxisID=axis)

    def beam_sect(self, kind, shape_val, mat=6, id=None):
        return self.add("tblBeamSect", ID=id, Kind=kind, ShapeVal=shape_val, Mat=mat)

    def col_sect(self, kind, shape_val, mat=6, id=None):
        return self.add("tblColSect", ID=id, Kind=kind, ShapeVal=shape_val, Mat=mat)

    def brace_sect(self, kind, shape_val, mat=6, id=None):
        return self.add("tblBraceSect", ID=id, Kind=kind, ShapeVal=shape_val, Mat=mat)

    def wall_sect(self, thick, kind=1, mat=6, id=None):
        return self.add("tblWallSect", ID=id, Kind=kind, B=thick, Mat=mat)

    def beam(self, std_flr, grid, sect, ecc=0, hdiff1=0, hdiff2=0, id=None):
        return self.add("tblBeamSeg", ID=id, StdFlrID=std_flr, GridID=grid, SectID=sect, Ecc=ecc,
                        HDiff1=hdiff1, HDiff2=hdiff2)

    def column(self, std_flr, joint, sect, ecc_x=0, ecc_y=0, rotation=0, hdiff_b=0, hdiff=0, id=None):
        return self.add("tblColSeg", ID=id, StdFlrID=std_flr, JtID=joint, SectID=sect, EccX=ecc_x, EccY=ecc_y,
                        Rotation=rotation, HDiffB=hdiff_b, HDiff=hdiff)

    def sub_beam(self, std_flr, p1, p2, sect, hdiff1=0, hdiff2=0, id=None):
        return self.add("tblSubBeam", ID=id, StdFlrID=std_flr, X1=p1[0], Y1=p1[1], HDiff1=hdiff1,
                        X2=p2[0], Y2=p2[1], HDiff2=hdiff2, SectID=sect)

    def brace(self, std_flr, j1, j2, sect, h1=0, h2=1, rotation=0, ecc1=(0, 0), ecc2=(0, 0),
              hdiff1=0, hdiff2=0, id=None):
        return self.add("tblBraceSeg", ID=id, StdFlrID=std_flr, Jt1ID=j1, Jt2ID=j2, SectID=sect,
                        EccX1=ecc1[0], EccY1=ecc1[1], EccX2=ecc2[0], EccY2=ecc2[1], H1=h1, H2=h2,
                        Rotation=rotation, HDiff1=hdiff1, HDiff2=hdiff2)

    def wall(self, std_flr, grid, sect, ecc=0, hdiff1=0, hdiff2=0, hdiff_b=0, id=None):
        return self.add("tblWallSeg", ID=id, StdFlrID=std_flr, GridID=grid, SectID=sect, Ecc=ecc,
                        HDiff1=hdiff1, HDiff2=hdiff2, HDiffB=hdiff_b)

    def wall_hole(self, std_flr, grid, width, height, ecc=0, hdiff=0, id=None):
        d = self.add("tblWallHoleDef", B=width, H=height)
        return self.add("tblWallHole", ID=id, StdFlrID=std_flr, GridID=grid, SectID=d, Ecc=ecc, HDiff=hdiff)

    def slab(self, std_flr, xs, ys, zs, grids, thick=9999, id=None):
        """A slab from its corner lists (numbers) and bounding grid lines (ids)."""
        def text(values):
            return "".join("%s," % v for v in values)
        return self.add("tblSlab", ID=id, StdFlrID=std_flr, Xs=text(xs), Ys=text(ys), Zs=text(zs),
                        Thick=thick, GridIDs=text(grids))

    def canti_slab(self, std_flr, grid, width, side=1, length=0, offset=0, drop=0, thick=9999, hdiff=0, id=None):
        return self.add("tblCantiSlab", ID=id, StdFlrID=std_flr, GridID=grid, Drop=drop, Offset=offset,
                        Side=side, Length=length, Width=width, Thick=thick, HDiff=hdiff)

    def slab_hole(self, std_flr, slab, x0, y0, width, height, ecc=(0, 0), rotation=0, kind=1, id=None):
        return self.add("tblSlabHole", ID=id, StdFlrID=std_flr, SlabID=slab, EccX=ecc[0], EccY=ecc[1],
                        Rotation=rotation, Kind=kind, ShapeVal="%s,%s,%s" % (kind, width, height), X0=x0, Y0=y0)

    def slab_prop(self, slab, name, value, id=None):
        return self.add("tblSlabProp", ID=id, SlabID=slab, Name=name, Value=value)

    def adj_beam(self, slab, beam):
        return self.add("tblAdjBeam", SlabID=slab, BeamID=beam)

    def no_ifc(self, member_id):
        return self.add("tblNoIFC", ID=member_id)
