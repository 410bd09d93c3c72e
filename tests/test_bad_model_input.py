"""Bad input inside a model database, as a new user's model may hold it.

Each row is a one-floor model with a 6000 x 4000 slab (Slab_1, 120 thick, its
top at the storey top) on four grid lines, plus the row's change. A member that
cannot be built is skipped after a printed line naming it, and the file written
is valid IFC holding exactly the members kept, with their geometry; input that
cannot be read ends the conversion in an error naming the member and the value,
and no file is written.
"""
import math

import ifcopenshell.validate
import pytest

from conversion import convert, model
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


def canti(db, lines, thick, grid=0):
    """CantiSlab_1, 1500 wide, beside grid line `grid` of the slab (or a line of
    its own, bounding no slab, for grid=None)."""
    line = db.line(db.sf, (0, -9000), (W, -9000)) if grid is None else lines[grid]
    db.canti_slab(db.sf, line, 1500, side=-1, thick=thick)


def validation_errors(path):
    log = ifcopenshell.validate.json_logger()
    ifcopenshell.validate.validate(str(path), log, express_rules=True)
    return [str(s["message"]) for s in log.statements if s.get("level") == "error"]


def skip(change, printed, kept=(("Slab_1",) + SLAB,)):
    """A row that converts: the printed lines, and the elements kept as
    (name, type, volume, lowest corner, highest corner)."""
    return change, printed, kept, None


def fail(change, message, error=ValueError):
    """A row that ends in `error`, its message matching `message`."""
    return change, None, None, (error, message)


# Slabs, their openings and outlines, and cantilever slabs.
SLAB_ROWS = {
    # thickness: a plate needs a positive depth; 0 and 10 stay the nominal 10
    "a slab thickness below 0": skip(
        lambda db, g: set_slab(db, Thick=-120), "Slab_1, 板厚-120.0不大于0，未生成\n", ()),
    "a slab thickness 9999 on a floor default below 0": skip(
        lambda db, g: (set_slab(db, Thick=9999), floor_default(db, -150)), "Slab_1, 板厚-150.0不大于0，未生成\n", ()),
    "a slab thickness 9999 on a floor default of 0": skip(
        lambda db, g: (set_slab(db, Thick=9999), floor_default(db, 0)), "Slab_1, 板厚0.0不大于0，未生成\n", ()),
    "a slab thickness 0 on a floor default below 0 is still the nominal 10": skip(
        lambda db, g: (set_slab(db, Thick=0), floor_default(db, -150)), "",
        (("Slab_1", "IfcVirtualElement", slab_volume(10), (0, 0, H - 10), (W, D, H)),)),
    "a cantilever thickness below 0": skip(
        lambda db, g: canti(db, g, -100), "CantiSlab_1, 板厚-100.0不大于0，未生成\n"),
    "a cantilever thickness 9999 on a floor default below 0": skip(
        lambda db, g: (canti(db, g, 9999), floor_default(db, -150)), "CantiSlab_1, 板厚-150.0不大于0，未生成\n"),
    "a cantilever thickness 0 borrowed from a slab below 0": skip(
        lambda db, g: (canti(db, g, 0), set_slab(db, Thick=9999), floor_default(db, -150)),
        "CantiSlab_1, 板厚-150.0不大于0，未生成\nSlab_1, 板厚-150.0不大于0，未生成\n", ()),
    "a cantilever thickness 0 without a slab, on a floor default below 0": skip(
        lambda db, g: (canti(db, g, 0, grid=None), set_slab(db, Thick=200), floor_default(db, -150)),
        "CantiSlab_1, 板厚为0但无邻接板\nCantiSlab_1, 板厚-150.0不大于0，未生成\n",
        (("Slab_1", "IfcSlab", slab_volume(200), (0, 0, H - 200), (W, D, H)),)),
    # openings: a rectangle without area is left out, the slab is built
    "an opening of negative width": skip(
        lambda db, g: hole(db, "1,-800,600"), "楼板洞口1尺寸-800.0*600.0不大于0，未生成\n"),
    "an opening of no size beside a good one": skip(
        lambda db, g: (hole(db, "1,0,0"), hole(db, "1,800,600", 3000)), "楼板洞口1尺寸0.0*0.0不大于0，未生成\n",
        (("Slab_1", "IfcSlab", slab_volume() - 800 * 600 * TK, (0, 0, H - TK), (W, D, H)),
         ("Slab_Hole", "IfcOpeningElement", 800 * 600 * 10000, (3000, 1000, 0), (3800, 1600, 10000)))),
    # arc-edged outlines
    "an arc starting on its centre": skip(
        lambda db, g: quarter_disc(db, centre=(R, 0)), "Slab_1, 圆弧端点与圆心重合，未生成\n", ()),
    "an arc ending on its centre": skip(
        lambda db, g: quarter_disc(db, centre=(0, R)), "Slab_1, 圆弧端点与圆心重合，未生成\n", ()),
    "grid-line ids without the trailing comma keep the last id": skip(
        lambda db, g: quarter_disc(db, trailing_comma=False), "",
        (("Slab_1", "IfcSlab", math.pi * R * R / 4 * TK, (0, 0, H - TK), (R, R, H)),)),
    # corner lists: one entry per corner each, wherever the corners use them
    "fewer X entries than Y and Z entries": fail(
        lambda db, g: set_slab(db, Xs="0,6000,6000,"),
        r"^Slab_1: its X, Y and Z lists have 3, 4 and 4 entries, not one per corner each$"),
    "more X entries than Y and Z entries": fail(
        lambda db, g: set_slab(db, Xs="0,6000,6000,0,0,"), r"^Slab_1: its X, Y and Z lists have 5, 4 and 4 entries"),
    "more Y entries": fail(
        lambda db, g: set_slab(db, Ys="0,0,4000,4000,0,"), r"^Slab_1: its X, Y and Z lists have 4, 5 and 4 entries"),
    "fewer Z entries, all at one height": fail(
        lambda db, g: set_slab(db, Zs="0,0,0,"), r"^Slab_1: its X, Y and Z lists have 4, 4 and 3 entries"),
    "a Z list the corners do not use (grid heights) may have any length": skip(
        lambda db, g: set_slab(db, Zs="0,-50,"), ""),
    # grid-line ids
    "grid-line ids that are words": fail(
        lambda db, g: set_slab(db, GridIDs="abc,"), r"^Slab_1: GridIDs 'abc,' is not a list of grid-line ids "
                                                    r"\(integers, each followed by a comma\): 'abc' is not an integer$"),
    "grid-line ids that are a statement": fail(
        lambda db, g: set_slab(db, GridIDs="1) OR (1=1,"), r"^Slab_1: GridIDs '1\) OR \(1=1,' .*: '1\) OR \(1=1' is not"),
    "a grid-line id in exponent form": fail(
        lambda db, g: set_slab(db, GridIDs="1,2,1e3,"), r"^Slab_1: GridIDs '1,2,1e3,' .*: '1e3' is not an integer$"),
    "grid-line ids that are NULL": fail(
        lambda db, g: set_slab(db, GridIDs=None), r"^Slab_1: GridIDs is NULL, not a list of grid-line ids$"),
    "a grid-line id too large for an integer": fail(
        lambda db, g: set_slab(db, GridIDs="1,99999999999999999999,"),
        r"^Slab_1: GridIDs '1,99999999999999999999,' .*: '99999999999999999999' is too large for a grid-line id$"),
}

ROWS = {**SLAB_ROWS}


@pytest.mark.filterwarnings("ignore::ResourceWarning", "ignore::pytest.PytestUnraisableExceptionWarning")
@pytest.mark.parametrize("change, printed, kept, error", ROWS.values(), ids=list(ROWS))
def test_bad_model_input_skips_the_member_or_ends_in_an_error_naming_it(tmp_path, capsys, change, printed, kept,
                                                                       error):
    db = model(tmp_path / "m.db")
    xs, ys = (0, W, W, 0), (0, 0, D, D)
    lines = [db.line(db.sf, (xs[i], ys[i]), (xs[(i + 1) % 4], ys[(i + 1) % 4])) for i in range(4)]
    db.slab(db.sf, xs, ys, (0, 0, 0, 0), lines, thick=TK, id=1)
    change(db, lines)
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
