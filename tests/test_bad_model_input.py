"""Bad input inside a model database, as a new user's model may hold it.

Each row is a one-floor model with a 6000 x 4000 slab (Slab_1, 120 thick, its
top at the storey top) on four grid lines (db.grids: south, east, north, west),
plus the row's change. A member that cannot be built is skipped after a printed
line naming it, and the file written is valid IFC holding exactly the members
kept, with their geometry; input that cannot be read ends the conversion in an
error naming the member and the value, and no file is written.
"""
import json
import math
import re

import pytest

from conversion import convert, model, validation_errors
from modeldb import SCHEMA
from shapes import Shape

W, D, H, TK = 6000, 4000, 3000, 120
R = 5000  # radius of the quarter discs


def slab_volume(tk=TK):
    return W * D * tk


SLAB = ("IfcSlab", slab_volume(), (0, 0, H - TK), (W, D, H))


def floor_default(db, tk):
    """The standard floor's default slab thickness (item 1 of its parameters)."""
    db.conn.execute("UPDATE tblStdFlr SET Para = ?", ("0,%s,0" % tk,))


def set_slab(db, **columns):
    for column, value in columns.items():
        db.conn.execute('UPDATE tblSlab SET "%s" = ? WHERE ID = 1' % column, (value,))


def quarter_disc(db, centre=(0, 0), trailing_comma=True):
    """Slab_1 bounded instead by a quarter disc: (0, 0)-(R, 0), the arc from (R, 0)
    to (0, R) about `centre`, (0, R)-(0, 0); ids listed as line, line, arc."""
    lines = [db.line(db.sf, (0, 0), (R, 0)), db.line(db.sf, (R, 0), (0, R), centre=centre),
             db.line(db.sf, (0, R), (0, 0))]
    ids = ",".join(str(g) for g in (lines[0], lines[2], lines[1]))
    set_slab(db, GridIDs=ids + ("," if trailing_comma else ""))


def hole(db, shape_val, x0=1000, y0=1000):
    return db.add("tblSlabHole", StdFlrID=db.sf, SlabID=1, EccX=0, EccY=0, Rotation=0, Kind=1,
                  ShapeVal=shape_val, X0=x0, Y0=y0)


def canti(db, thick, grid=0):
    """CantiSlab_1, 1500 wide, beside grid line `grid` of the slab (or a line of
    its own, bounding no slab, for grid=None)."""
    line = db.line(db.sf, (0, -9000), (W, -9000)) if grid is None else db.grids[grid]
    db.canti_slab(db.sf, line, 1500, side=-1, thick=thick)


def cantilever(**kw):
    """CantiSlab_5 on the slab's south grid line, away from the slab."""
    return lambda db: db.canti_slab(db.sf, db.grids[0], **{"width": 1500, "side": -1, "thick": 120, **kw}, id=5)


def line_without_joint(db):
    """Grid line 88 from joint 77, which does not exist, to (6000, 9000)."""
    end2 = db.joint(6000, 9000)
    axis = db.add("tblAxis", Jt1ID=77, Jt2ID=end2)
    return db.add("tblGrid", ID=88, StdFlrID=db.sf, Jt1ID=77, Jt2ID=end2, AxisID=axis)


def arc_without_centre(db):
    """An arc grid line from (5000, 0) to (0, 5000) about joint 999, which does not exist."""
    j1, j2 = db.joint(5000, 0), db.joint(0, 5000)
    axis = db.add("tblAxis", Jt1ID=-999, Jt2ID=j2)
    return db.add("tblGrid", StdFlrID=db.sf, Jt1ID=j1, Jt2ID=j2, AxisID=axis)


def skip(change, printed, kept=(("Slab_1",) + SLAB,)):
    """A row that converts: the printed lines, and the elements kept as
    (name, type, volume, lowest corner, highest corner)."""
    return change, printed, kept, None


def fail(change, message, error=ValueError):
    """A row that ends in `error`, its message matching the pattern `message`."""
    return change, None, None, (error, message)


def exactly(message):
    return "^" + re.escape(message) + "$"


def strip(width=1500.0, length=0.0, offset=0.0, size="1500.0 by 6000.0"):
    return exactly("CantiSlab_5: its strip (Width %r, Length %r, Offset %r) measures %s, "
                   "not a finite size above 0" % (width, length, offset, size))


# Slabs, their openings and outlines, and the thickness of slabs and cantilever slabs.
SLAB_ROWS = {
    # thickness: a plate needs a positive depth; 0 and 10 stay the nominal 10
    "a slab thickness below 0": skip(
        lambda db: set_slab(db, Thick=-120), "Slab_1, 板厚-120.0不大于0，未生成\n", ()),
    "a slab thickness 9999 on a floor default below 0": skip(
        lambda db: (set_slab(db, Thick=9999), floor_default(db, -150)), "Slab_1, 板厚-150.0不大于0，未生成\n", ()),
    "a slab thickness 9999 on a floor default of 0": skip(
        lambda db: (set_slab(db, Thick=9999), floor_default(db, 0)), "Slab_1, 板厚0.0不大于0，未生成\n", ()),
    "a slab thickness 0 on a floor default below 0 is still the nominal 10": skip(
        lambda db: (set_slab(db, Thick=0), floor_default(db, -150)), "",
        (("Slab_1", "IfcVirtualElement", slab_volume(10), (0, 0, H - 10), (W, D, H)),)),
    "a cantilever thickness below 0": skip(
        lambda db: canti(db, -100), "CantiSlab_1, 板厚-100.0不大于0，未生成\n"),
    "a cantilever thickness 9999 on a floor default below 0": skip(
        lambda db: (canti(db, 9999), floor_default(db, -150)), "CantiSlab_1, 板厚-150.0不大于0，未生成\n"),
    "a cantilever thickness 0 borrowed from a slab below 0": skip(
        lambda db: (canti(db, 0), set_slab(db, Thick=9999), floor_default(db, -150)),
        "CantiSlab_1, 板厚-150.0不大于0，未生成\nSlab_1, 板厚-150.0不大于0，未生成\n", ()),
    "a cantilever thickness 0 without a slab, on a floor default below 0": skip(
        lambda db: (canti(db, 0, grid=None), set_slab(db, Thick=200), floor_default(db, -150)),
        "CantiSlab_1, 板厚为0但无邻接板\nCantiSlab_1, 板厚-150.0不大于0，未生成\n",
        (("Slab_1", "IfcSlab", slab_volume(200), (0, 0, H - 200), (W, D, H)),)),
    # openings: a rectangle without area is left out, the slab is built
    "an opening of negative width": skip(
        lambda db: hole(db, "1,-800,600"), "楼板洞口1尺寸-800.0*600.0不大于0，未生成\n"),
    "an opening of no size beside a good one": skip(
        lambda db: (hole(db, "1,0,0"), hole(db, "1,800,600", 3000)), "楼板洞口1尺寸0.0*0.0不大于0，未生成\n",
        (("Slab_1", "IfcSlab", slab_volume() - 800 * 600 * TK, (0, 0, H - TK), (W, D, H)),
         ("Slab_Hole", "IfcOpeningElement", 800 * 600 * 10000, (3000, 1000, 0), (3800, 1600, 10000)))),
    # arc-edged outlines
    "an arc starting on its centre": skip(
        lambda db: quarter_disc(db, centre=(R, 0)), "Slab_1, 圆弧端点与圆心重合，未生成\n", ()),
    "an arc ending on its centre": skip(
        lambda db: quarter_disc(db, centre=(0, R)), "Slab_1, 圆弧端点与圆心重合，未生成\n", ()),
    "grid-line ids without the trailing comma keep the last id": skip(
        lambda db: quarter_disc(db, trailing_comma=False), "",
        (("Slab_1", "IfcSlab", math.pi * R * R / 4 * TK, (0, 0, H - TK), (R, R, H)),)),
    # corner lists: one entry per corner each, wherever the corners use them
    "fewer X entries than Y and Z entries": fail(
        lambda db: set_slab(db, Xs="0,6000,6000,"),
        r"^Slab_1: its X, Y and Z lists have 3, 4 and 4 entries, not one per corner each$"),
    "more X entries than Y and Z entries": fail(
        lambda db: set_slab(db, Xs="0,6000,6000,0,0,"), r"^Slab_1: its X, Y and Z lists have 5, 4 and 4 entries"),
    "more Y entries": fail(
        lambda db: set_slab(db, Ys="0,0,4000,4000,0,"), r"^Slab_1: its X, Y and Z lists have 4, 5 and 4 entries"),
    "fewer Z entries, all at one height": fail(
        lambda db: set_slab(db, Zs="0,0,0,"), r"^Slab_1: its X, Y and Z lists have 4, 4 and 3 entries"),
    "a Z list the corners do not use (grid heights) may have any length": skip(
        lambda db: set_slab(db, Zs="0,-50,"), ""),
    # grid-line ids
    "grid-line ids that are words": fail(
        lambda db: set_slab(db, GridIDs="abc,"), r"^Slab_1: GridIDs 'abc,' is not a list of grid-line ids "
                                                 r"\(integers, each followed by a comma\): 'abc' is not an integer$"),
    "grid-line ids that are a statement": fail(
        lambda db: set_slab(db, GridIDs="1) OR (1=1,"), r"^Slab_1: GridIDs '1\) OR \(1=1,' .*: '1\) OR \(1=1' is not"),
    "a grid-line id in exponent form": fail(
        lambda db: set_slab(db, GridIDs="1,2,1e3,"), r"^Slab_1: GridIDs '1,2,1e3,' .*: '1e3' is not an integer$"),
    "grid-line ids that are NULL": fail(
        lambda db: set_slab(db, GridIDs=None), r"^Slab_1: GridIDs is NULL, not a list of grid-line ids$"),
    "a grid-line id too large for an integer": fail(
        lambda db: set_slab(db, GridIDs="1,99999999999999999999,"),
        r"^Slab_1: GridIDs '1,99999999999999999999,' .*: '99999999999999999999' is too large for a grid-line id$"),
}

# Walls, cantilever slabs and floors.
MEMBER_ROWS = {
    "a wall's grid line is missing": fail(
        lambda db: db.wall(db.sf, 99, db.wall_sect(200), id=5), exactly("Wall_5: its grid line 99 is missing")),
    "a joint of a wall's grid line is missing": fail(
        lambda db: db.wall(db.sf, line_without_joint(db), db.wall_sect(200), id=5),
        exactly("Wall_5: joint 77 (end 1 of its grid line 88) has no plan point (X, Y)")),
    "a cantilever's grid line is missing": fail(
        lambda db: db.canti_slab(db.sf, 99, 1500, id=5), exactly("CantiSlab_5: its grid line 99 is missing")),
    "a joint of a cantilever's grid line is missing": fail(
        lambda db: db.canti_slab(db.sf, line_without_joint(db), 1500, id=5),
        exactly("CantiSlab_5: the joint at end 1 of its grid line 88 has no plan point (X, Y)")),
    "the centre joint of an arc beam is missing": fail(
        lambda db: db.beam(db.sf, arc_without_centre(db), db.beam_sect(1, BEAM), id=5),
        exactly("Beam_5: joint 999 (the centre of its arc) has no plan point (X, Y)")),
    # sizes that overflow or round away: named, not a section text naming nothing
    "a cantilever width of 1e308": fail(cantilever(width=1e308), strip(width=1e308, size="inf by 6000.0")),
    "a cantilever length of 1e308": fail(cantilever(length=1e308), strip(length=1e308, size="1500.0 by inf")),
    "a cantilever offset of 1e308": fail(cantilever(offset=1e308), strip(offset=1e308, size="1500.0 by 0.0")),
    "a cantilever width that rounds to 0": fail(cantilever(width=5e-324), strip(width=5e-324, size="0.0 by 6000.0")),
    "a cantilever edge too long for a number": fail(
        lambda db: db.canti_slab(db.sf, db.line(db.sf, (-1e308, -9000), (1e308, -9000)), 1500, id=5),
        exactly("CantiSlab_5: its supporting edge from (-1e+308, -9000.0) to (1e+308, -9000.0) has no finite length")),
    "a wall top sloping by 1e308, which leaves its clip plane no axes": fail(
        lambda db: db.wall(db.sf, db.line(db.sf, (0, 9000), (W, 9000)), db.wall_sect(200), hdiff2=1e308, id=5),
        exactly("Wall_5: its clip plane reference direction has no length: (0.0, -0.0, 0.0)")),
    "a cantilever drop and raise of 1e308": fail(
        cantilever(drop=-1e308, hdiff=1e308),
        exactly("CantiSlab_5: its position is not a finite number: (3000.0, -750.0, inf)")),
    # a BLOB in a floor-list column: named, not a traceback from the JSON encoder
    "a floor's name is a BLOB": fail(
        lambda db: db.floor(db.sf, 3000, 3000, 2, name=b"\x80\x81"),
        exactly(r"floor 2: its name (Name) is not a text: b'\x80\x81'"), TypeError),
    "a floor's number is a BLOB": fail(
        lambda db: db.floor(db.sf, 3000, 3000, b"\x02", id=7),
        exactly(r"floor (ID 7): No is not a finite number: b'\x02'")),
    "a standard floor's number is a BLOB": fail(
        lambda db: db.conn.execute("UPDATE tblStdFlr SET No = ?", (b"\x01",)),
        exactly(r"tblStdFlr: No b'\x01' is not an integer id")),
    # degenerate input that is reported and left out
    "an arc wall with an end on its centre": skip(
        lambda db: db.wall(db.sf, db.line(db.sf, (0, 9000), (0, 12000), centre=(0, 9000)), db.wall_sect(200), id=5),
        "Wall_5, 圆弧端点与圆心重合，未生成\n"),
    # the wall without a section is left out, and the wall it joins is not trimmed against it
    "a wall joined by a wall without a section": skip(
        lambda db: (db.wall(db.sf, db.line(db.sf, (0, 9000), (0, 12000)), 999, id=5),
                    db.wall(db.sf, db.line(db.sf, (0, 9000), (6000, 9000)), db.wall_sect(200), id=6)),
        "Wall_5, 墙截面未定义，未生成\n",
        (("Slab_1",) + SLAB, ("Wall_6", "IfcWall", 6000 * 200 * H, (0, 8900, 0), (6000, 9100, H)))),
    # the side is looked at before the thickness: no line about a missing adjacent slab
    "a cantilever without a side and without a slab beside it": skip(
        lambda db: db.canti_slab(db.sf, db.line(db.sf, (0, -9000), (6000, -9000)), 1500, side=0, thick=0, id=5),
        "CantiSlab_5, 悬挑方向为0，未生成\n"),
}

BEAM = "1,300,600"


def beam_on_south_line(id):
    return lambda db: db.beam(db.sf, db.grids[0], db.beam_sect(1, BEAM), id=id)


def south_beam(name):
    """The kept element of a 300 x 600 beam on the south grid line, its top at the storey top."""
    return name, "IfcBeam", W * 300 * 600, (0, -150, H - 600), (W, 150, H)


def beams_on_joints_2_53_and_2_53_plus_1(db):
    """Beam_1 from joint 2**53 at (0, -3000) east, Beam_2 from joint 2**53 + 1 at
    (0, -9000) south: two joints apart, whose ids a double cannot tell apart."""
    sect = db.beam_sect(1, BEAM)
    far = [db.joint(W, -3000), db.joint(0, -15000)]
    for id, (x, y) in ((1, (0, -3000)), (2, (0, -9000))):
        j1, j2 = db.joint(x, y, id=2**53 + id - 1), far[id - 1]
        axis = db.add("tblAxis", Jt1ID=j1, Jt2ID=j2)
        db.beam(db.sf, db.add("tblGrid", StdFlrID=db.sf, Jt1ID=j1, Jt2ID=j2, AxisID=axis), sect, id=id)


def with_real_ids(db, table):
    """`table` made anew with its ID column of REAL affinity, which keeps 3.0 as a real."""
    db.conn.execute("DROP TABLE %s" % table)
    db.conn.execute("CREATE TABLE %s (%s)" % (table, SCHEMA[table].replace("ID INTEGER", "ID REAL", 1)))


def set_column(table, column, value):
    return lambda db: db.conn.execute('UPDATE %s SET "%s" = ?' % (table, column), (value,))


def not_an_id(table, column, value, member=lambda db: None):
    """`column` of every row of `table` set to `value`, after adding a member that reads it."""
    return fail(lambda db: (member(db), set_column(table, column, value)(db)),
                exactly("%s: %s %r is not an integer id" % (table, column, value)))


def a_column(db):
    db.column(db.sf, db.joint(0, 0), db.col_sect(1, "1,500,500"), id=3)


def a_wall(db):
    db.wall(db.sf, db.line(db.sf, (0, 9000), (W, 9000)), db.wall_sect(200), id=3)


# Ids: whole numbers within the range of a 64-bit integer, every digit kept;
# anything else is an error naming the table, the column and the value.
ID_ROWS = {
    "a beam id of 2**53 + 1 keeps its last digit and is not the no-IFC id 2**53": skip(
        lambda db: (beam_on_south_line(2**53 + 1)(db), db.no_ifc(2**53)), "",
        (("Slab_1",) + SLAB, south_beam("Beam_9007199254740993"))),
    "beam ids 2**63 - 1 and -2**63": skip(
        lambda db: (beam_on_south_line(-2**63)(db), beam_on_south_line(2**63 - 1)(db)), "",
        (("Slab_1",) + SLAB, south_beam("Beam_-9223372036854775808"), south_beam("Beam_9223372036854775807"))),
    "beams at joints 2**53 and 2**53 + 1 do not meet": skip(
        beams_on_joints_2_53_and_2_53_plus_1, "",
        (("Slab_1",) + SLAB, ("Beam_1", "IfcBeam", W * 300 * 600, (0, -3150, H - 600), (W, -2850, H)),
         ("Beam_2", "IfcBeam", 6000 * 300 * 600, (-150, -15000, H - 600), (150, -9000, H)))),
    "a whole real id keeps the text the host gives it": skip(
        lambda db: (with_real_ids(db, "tblBeamSeg"), beam_on_south_line(3.0)(db)), "",
        (("Slab_1",) + SLAB, south_beam("Beam_3.0"))),
    "a beam id that is a text": not_an_id("tblBeamSeg", "ID", "abc", beam_on_south_line(3)),
    "a column id that is a BLOB": not_an_id("tblColSeg", "ID", b"\x01", a_column),
    "a wall id with a fraction": not_an_id("tblWallSeg", "ID", 2.5, a_wall),
    "a slab id beyond the range of an integer": not_an_id("tblSlab", "ID", 2.0**63),
    "a slab id of inf": not_an_id("tblSlab", "ID", math.inf),
    "a column's joint id that is a text": not_an_id("tblColSeg", "JtID", "J1", a_column),
    "a beam's grid line with a joint id with a fraction": not_an_id("tblGrid", "Jt1ID", 1.5, beam_on_south_line(3)),
    "a slab opening's standard floor that is a text": not_an_id("tblSlabHole", "StdFlrID", "one",
                                                               lambda db: hole(db, "1,800,600")),
    "a no-IFC id that is a text": not_an_id("tblNoIFC", "ID", "Beam_1", lambda db: db.no_ifc(1)),
    "a standard floor number that is a text": not_an_id("tblStdFlr", "No", "abc"),
}


def column(table, name, where="1"):
    """Sets `name` of the rows of `table` (those `where` picks) to a value: f(db, value)."""
    return lambda db, value: db.conn.execute('UPDATE %s SET "%s" = ? WHERE %s' % (table, name, where), (value,))


def nothing(db):
    """The model as it is: its slab (Slab_1), its standard floor and its floor."""


def a_column_on_joint_50(db):
    db.column(db.sf, db.joint(1000, 1000, id=50), db.col_sect(1, "1,500,500"), id=3)


def a_sub_beam(db):
    db.sub_beam(db.sf, (0, 2000), (W, 2000), db.beam_sect(1, BEAM), id=4)


def a_brace(db):
    db.brace(db.sf, db.joint(0, 0), db.joint(W, D), db.brace_sect(1, "1,200,200"), id=5)


def a_wall_with_an_opening(db):
    line = db.line(db.sf, (0, 9000), (W, 9000))
    db.wall(db.sf, line, db.wall_sect(200), id=3)
    db.wall_hole(db.sf, line, 900, 2100, ecc=1000)


def spoiled(member, field, value, message):
    """A row that ends in the ValueError `message`: `member` added, `field` set to `value`."""
    return fail(lambda db: (member(db), field(db, value)), exactly(message))


# A numeric field of every kind of member, as the model holds the value and as
# the error writes it. SQLite keeps no NaN (it stores NULL for one): a 'nan'
# written into a REAL column stays a text.
NOT_FINITE = {"NULL": (None, "None"), "a text": ("abc", "'abc'"), "inf": (math.inf, "inf"), "'nan'": ("nan", "'nan'")}
FIELDS = {
    # what: (the member, its field, the error's member and field)
    "a beam's Ecc": (beam_on_south_line(3), column("tblBeamSeg", "Ecc"), "Beam_3: Ecc"),
    "a secondary beam's HDiff2": (a_sub_beam, column("tblSubBeam", "HDiff2"), "SubBeam_4: HDiff2"),
    "a column's joint's X": (a_column_on_joint_50, column("tblJoint", "X", "ID = 50"),
                             "Column_3: the X of its joint 50"),
    "a brace's Rotation": (a_brace, column("tblBraceSeg", "Rotation"), "Brace_5: Rotation"),
    "a wall's HDiffB": (a_wall, column("tblWallSeg", "HDiffB"), "Wall_3: HDiffB"),
    "a wall's HDiff2": (a_wall, column("tblWallSeg", "HDiff2"), "Wall_3: HDiff2"),
    "a slab's Thick": (nothing, column("tblSlab", "Thick"), "Slab_1: Thick"),
    "a cantilever slab's HDiff": (cantilever(), column("tblCantiSlab", "HDiff"), "CantiSlab_5: HDiff"),
    "a slab opening's EccX": (lambda db: hole(db, "1,800,600"), column("tblSlabHole", "EccX"), "SlabHole_1: EccX"),
    "a floor's LevelB": (nothing, column("tblFloor", "LevelB"), "floor 1: LevelB"),
    # the storey height is checked before floors are matched to it
    "a standard floor's Height": (nothing, column("tblStdFlr", "Height"), "standard floor 1: Height"),
}
NUMBER_ROWS = {
    "%s is %s" % (what, case): spoiled(member, field, value, "%s is not a finite number: %s" % (named, text))
    for what, (member, field, named) in FIELDS.items() for case, (value, text) in NOT_FINITE.items()
}
# A wall opening whose size, position or bottom is NULL is undefined: it is left
# out after a printed line (test_wall_holes.py); any other value that is not a
# finite number is the error.
NUMBER_ROWS.update({
    "a wall opening's B is %s" % case: spoiled(a_wall_with_an_opening, column("tblWallHoleDef", "B"), value,
                                               "Wall_3: the B of its opening 1 is not a finite number: %s" % text)
    for case, (value, text) in NOT_FINITE.items() if value is not None
})

# An item of a list text: the ShapeVal of a member's section or of a slab
# opening, a slab's corner list, a standard floor's parameter text. A missing
# item is None; a corner list has as many items as it holds, and one that is
# NULL has no item 0.
ITEMS = {"a missing item": ("", "None"), "a text": (",abc", "'abc'"), "inf": (",inf", "'inf'"),
         "nan": (",nan", "'nan'")}
LISTS = {
    # what: (the member, its list text, the list before the item read, the error's member and field)
    "a beam's section": (beam_on_south_line(3), column("tblBeamSect", "ShapeVal"), "1,300",
                         "Beam_3: item 2 of the ShapeVal of its section"),
    "a column's section": (a_column, column("tblColSect", "ShapeVal"), "1,300",
                           "Column_3: item 2 of the ShapeVal of its section"),
    "a slab opening's section": (lambda db: hole(db, "1,800,600"), column("tblSlabHole", "ShapeVal"), "1,800",
                                 "SlabHole_1: item 2 of ShapeVal"),
    "a slab's Ys": (nothing, column("tblSlab", "Ys"), "0,0,4000", "Slab_1: item 3 of Ys"),
    "a standard floor's default slab thickness": (nothing, column("tblStdFlr", "Para"), "0",
                                                  "standard floor 1: item 1 of Para"),
}
NUMBER_ROWS.update({
    "%s with %s" % (what, case): spoiled(member, field, head + tail,
                                         "%s %r is not a finite number: %s" % (named, head + tail, item))
    for what, (member, field, head, named) in LISTS.items() for case, (tail, item) in ITEMS.items()
    if not (what == "a slab's Ys" and case == "a missing item")
})
NUMBER_ROWS["a slab's Xs that are NULL"] = spoiled(nothing, column("tblSlab", "Xs"), None,
                                                   "Slab_1: item 0 of Xs None is not a finite number: None")

ROWS = {**SLAB_ROWS, **MEMBER_ROWS, **ID_ROWS, **NUMBER_ROWS}


@pytest.mark.parametrize("change, printed, kept, error", ROWS.values(), ids=list(ROWS))
def test_bad_model_input_skips_the_member_or_ends_in_an_error_naming_it(tmp_path, capsys, change, printed, kept,
                                                                       error):
    db = model(tmp_path / "m.db")
    xs, ys = (0, W, W, 0), (0, 0, D, D)
    db.grids = [db.line(db.sf, (xs[i], ys[i]), (xs[(i + 1) % 4], ys[(i + 1) % 4])) for i in range(4)]
    db.slab(db.sf, xs, ys, (0, 0, 0, 0), db.grids, thick=TK, id=1)
    change(db)
    out = tmp_path / "m.ifc"
    if error:
        with pytest.raises(error[0], match=error[1]):
            convert(db, out)
        assert not out.exists()
        return
    f = convert(db, out)
    assert capsys.readouterr().out == printed
    assert validation_errors(out) == []
    assert sorted((e.Name, e.is_a()) for e in f.by_type("IfcElement")) == sorted((k[0], k[1]) for k in kept)
    for name, _, volume, lo, hi in kept:
        (element,) = [e for e in f.by_type("IfcElement") if e.Name == name]
        shape = Shape(element)
        assert shape.volume == pytest.approx(volume, rel=2e-3)
        assert shape.min == pytest.approx(lo, abs=1) and shape.max == pytest.approx(hi, abs=1)


def test_floor_numbers_label_and_sort_the_storeys_with_every_digit(tmp_path):
    """Storeys of two standard floors, read one standard floor after the other,
    in the order of their exact numbers, each labelled with every digit."""
    db = model(tmp_path / "m.db", floors=())
    db.floor(db.sf, 0, 3000, 2**53 + 1)
    db.floor(db.sf, -3000, 3000, -2**63)
    top = db.std_floor(2**63 - 1, 3000)
    db.floor(top, 3000, 3000, 2**53)
    db.floor(top, 6000, 3000, 2**63 - 1)
    f = convert(db, tmp_path / "m.ifc")
    (building,) = [r for r in f.by_type("IfcRelAggregates") if r.Name == "buildingLinke"]
    labels = [{p.Name: p.NominalValue.wrappedValue for p in s.IsDefinedBy[0].RelatingPropertyDefinition.HasProperties}
              for s in building.RelatedObjects]
    numbers = ["-9223372036854775808", "9007199254740992", "9007199254740993", "9223372036854775807"]
    assert [s.Name for s in building.RelatedObjects] == numbers
    assert [(l["FloorNo"], l["StdFlrNo"]) for l in labels] == [
        (numbers[0], "1"), (numbers[1], "9223372036854775807"), (numbers[2], "1"), (numbers[3], "9223372036854775807")]
    with open(str(tmp_path / "m.ifc") + ".json") as fp:
        assert [(r["No"], r["StdFlrNo"]) for r in json.load(fp)] == [
            (-2**63, 1), (2**53 + 1, 1), (2**53, 2**63 - 1), (2**63 - 1, 2**63 - 1)]
