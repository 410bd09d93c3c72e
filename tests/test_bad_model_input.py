"""Bad model input, one row each: a one-floor model with Slab_1, 6000 x 4000 on
four grid lines, plus the row's change. The command either ends in a clear
error naming the member, or exits 0 with the member named on its printed line
and left out of a valid file."""
from dataclasses import dataclass, field

import ifcopenshell
import numpy as np
import pytest

import Kormand
from conversion import model, named, validation_errors
from shapes import Shape


@dataclass
class Refused:
    """The command ends in this error, its message exactly this, and writes no IFC file."""
    error: type
    message: str


@dataclass
class Built:
    """The command exits 0 having printed exactly these lines (between the
    database's name and the time); the members named in `absent` are not in
    the file, those in `bounds` are, within (low, high) corners."""
    printed: list
    absent: list = field(default_factory=list)
    bounds: dict = field(default_factory=dict)


@pytest.fixture
def slab_model(tmp_path):
    """The model every row starts from; its four grid lines are db.grids (south, east, north, west)."""
    db = model(tmp_path / "m.db")
    xs, ys = (0, 6000, 6000, 0), (0, 0, 4000, 4000)
    db.grids = [db.line(db.sf, (xs[i], ys[i]), (xs[(i + 1) % 4], ys[(i + 1) % 4])) for i in range(4)]
    db.slab(db.sf, xs, ys, (0, 0, 0, 0), db.grids, thick=120, id=1)
    return db


# ---------------------------------------------------------------- walls, cantilever slabs, floors

def line_without_joint(db):
    """Grid line 88 from joint 77, which does not exist, to (6000, 9000)."""
    end2 = db.joint(6000, 9000)
    axis = db.add("tblAxis", Jt1ID=77, Jt2ID=end2)
    return db.add("tblGrid", ID=88, StdFlrID=db.sf, Jt1ID=77, Jt2ID=end2, AxisID=axis)


def cantilever(**kw):
    """A cantilever slab on the slab's south grid line, away from the slab."""
    return lambda db: db.canti_slab(db.sf, db.grids[0], **{"width": 1500, "side": -1, "thick": 120, **kw}, id=5)


def strip(width=1500.0, length=0.0, offset=0.0, size="1500.0 by 6000.0"):
    return Refused(ValueError, "CantiSlab_5: its strip (Width %r, Length %r, Offset %r) measures %s, "
                               "not a finite size above 0" % (width, length, offset, size))


MEMBER_ROWS = [
    pytest.param(lambda db: db.wall(db.sf, 99, db.wall_sect(200), id=5),
                 Refused(ValueError, "Wall_5: its grid line 99 is missing"), id="a wall's grid line is missing"),
    pytest.param(lambda db: db.wall(db.sf, line_without_joint(db), db.wall_sect(200), id=5),
                 Refused(ValueError, "Wall_5: joint 77 (end 1 of its grid line 88) has no plan point (X, Y)"),
                 id="a joint of a wall's grid line is missing"),
    pytest.param(lambda db: db.canti_slab(db.sf, 99, 1500, id=5),
                 Refused(ValueError, "CantiSlab_5: its grid line 99 is missing"),
                 id="a cantilever's grid line is missing"),
    pytest.param(lambda db: db.canti_slab(db.sf, line_without_joint(db), 1500, id=5),
                 Refused(ValueError, "CantiSlab_5: the joint at end 1 of its grid line 88 has no plan point (X, Y)"),
                 id="a joint of a cantilever's grid line is missing"),
    # sizes that overflow or round away: named, not a section text naming nothing
    pytest.param(cantilever(width=1e308), strip(width=1e308, size="inf by 6000.0"), id="a cantilever width of 1e308"),
    pytest.param(cantilever(length=1e308), strip(length=1e308, size="1500.0 by inf"),
                 id="a cantilever length of 1e308"),
    pytest.param(cantilever(offset=1e308), strip(offset=1e308, size="1500.0 by 0.0"),
                 id="a cantilever offset of 1e308"),
    pytest.param(cantilever(width=5e-324), strip(width=5e-324, size="0.0 by 6000.0"),
                 id="a cantilever width that rounds to 0"),
    pytest.param(lambda db: db.canti_slab(db.sf, db.line(db.sf, (-1e308, -9000), (1e308, -9000)), 1500, id=5),
                 Refused(ValueError, "CantiSlab_5: its supporting edge from (-1e+308, -9000.0) to (1e+308, -9000.0) "
                                     "has no finite length"),
                 id="a cantilever edge too long for a number"),
    pytest.param(cantilever(drop=-1e308, hdiff=1e308),
                 Refused(ValueError, "CantiSlab_5: its position (3000.0, -750.0, inf) is not finite"),
                 id="a cantilever drop and raise of 1e308"),
    # a BLOB in a floor-list column: named, not a traceback from the JSON encoder
    pytest.param(lambda db: db.floor(db.sf, 3000, 3000, 2, name=b"\x80\x81"),
                 Refused(TypeError, r"floor 2: its name (Name) is not a text: b'\x80\x81'"),
                 id="a floor's name is a BLOB"),
    pytest.param(lambda db: db.floor(db.sf, 3000, 3000, b"\x02", id=7),
                 Refused(TypeError, r"floor (ID 7): its number (No) is not a number: b'\x02'"),
                 id="a floor's number is a BLOB"),
    pytest.param(lambda db: db.conn.execute("UPDATE tblStdFlr SET No = ?", (b"\x01",)),
                 Refused(TypeError, r"floor 1: the number (No) of its standard floor 1 is not a number or text: "
                                    r"b'\x01'"),
                 id="a standard floor's number is a BLOB"),
    # degenerate input that is reported and left out
    pytest.param(lambda db: db.wall(db.sf, db.line(db.sf, (0, 9000), (0, 12000), centre=(0, 9000)),
                                    db.wall_sect(200), id=5),
                 Built(["Wall_5, 圆弧端点与圆心重合，未生成"], ["Wall_5"]), id="an arc wall with an end on its centre"),
    # the wall without a section is left out, and the wall it joins is not trimmed against it
    pytest.param(lambda db: (db.wall(db.sf, db.line(db.sf, (0, 9000), (0, 12000)), 999, id=5),
                             db.wall(db.sf, db.line(db.sf, (0, 9000), (6000, 9000)), db.wall_sect(200), id=6)),
                 Built(["Wall_5, 墙截面未定义，未生成"], ["Wall_5"], {"Wall_6": ((0, 8900, 0), (6000, 9100, 3000))}),
                 id="a wall joined by a wall without a section"),
    # the side is looked at before the thickness: no line about a missing adjacent slab
    pytest.param(lambda db: db.canti_slab(db.sf, db.line(db.sf, (0, -9000), (6000, -9000)), 1500, side=0, thick=0,
                                          id=5),
                 Built(["CantiSlab_5, 悬挑方向为0，未生成"], ["CantiSlab_5"]),
                 id="a cantilever without a side and without a slab beside it"),
]

ROWS = MEMBER_ROWS


@pytest.mark.parametrize("change, end", ROWS)
def test_bad_model_input_ends_in_an_error_naming_the_member_or_a_valid_file_without_it(slab_model, tmp_path,
                                                                                        capsys, change, end):
    change(slab_model)
    slab_model.close()
    out = tmp_path / "m.ifc"
    argv = ["kormand", slab_model.path, str(out)]
    if isinstance(end, Refused):
        with pytest.raises(end.error) as caught:
            Kormand.main(argv)
        assert str(caught.value) == end.message
        assert not out.exists()
        return

    assert Kormand.main(argv) == 0
    assert capsys.readouterr().out.splitlines()[1:-1] == end.printed
    f = ifcopenshell.open(str(out))
    names = {e.Name for e in f.by_type("IfcProduct")}
    assert "Slab_1" in names and not names & set(end.absent)
    for name, (low, high) in end.bounds.items():
        shape = Shape(named(f, name))
        assert np.allclose(shape.min, low) and np.allclose(shape.max, high)
    assert validation_errors(out) == []
