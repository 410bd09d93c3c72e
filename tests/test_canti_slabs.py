"""Cantilever slabs through whole conversions: strips beside straight and arc
edges, their thickness, the cantilevers that are skipped, floor copies and the
pool; and the builders as the host calls them."""
import math

import numpy as np
import pytest

import Utils
from conversion import convert, in_both_schemas, model, named, summary, two_floor_model, valid_conversion
from rows import canti_slab_row, slab_row, std_flr_row
from shapes import Shape, body_item, body_representation, use_model_units

NO_SLAB = "CantiSlab_1, 板厚为0但无邻接板"


@pytest.fixture
def db(tmp_path):
    return model(tmp_path / "m.db")      # storey height 3000, default slab thickness 120


# ---------------------------------------------------------------- straight edges

@pytest.mark.parametrize("edge, kw, low, high", [
    # 1000 past end 1, 3000 along, 1500 to the left, top 50 below the storey top
    (((0, 0), (6000, 0)), dict(side=1, offset=1000, length=3000, drop=50, thick=120),
     (1000, 0, 2830), (4000, 1500, 2950)),
    # only the sign of the side counts
    (((0, 0), (6000, 0)), dict(side=-7, offset=1000, length=3000, drop=50, thick=120),
     (1000, -1500, 2830), (4000, 0, 2950)),
    # length 0: the whole edge; 9999: the floor's default thickness
    (((0, 0), (6000, 0)), dict(side=1, thick=9999), (0, 0, 2880), (6000, 1500, 3000)),
    # ZDiff1 raises the whole slab, which stays level
    (((0, 0), (6000, 0)), dict(side=1, offset=1000, length=3000, drop=50, thick=120, hdiff=300),
     (1000, 0, 3130), (4000, 1500, 3250)),
    # no clamping: the strip runs past end 2
    (((0, 0), (6000, 0)), dict(side=1, offset=4000, length=3000, thick=120), (4000, 0, 2880), (7000, 1500, 3000)),
    # left of the way from end 1 to end 2, measured from end 1
    (((6000, 0), (0, 0)), dict(side=1, offset=1000, length=3000, thick=120), (2000, -1500, 2880), (5000, 0, 3000)),
    # a thickness of 10 is a slab like any other
    (((0, 0), (6000, 0)), dict(side=1, thick=10), (0, 0, 2990), (6000, 1500, 3000)),
])
def test_a_strip_lies_beside_its_straight_edge(db, tmp_path, edge, kw, low, high):
    db.canti_slab(db.sf, db.line(db.sf, *edge), 1500, id=1, **kw)
    f = convert(db, tmp_path / "m.ifc")
    slab = named(f, "CantiSlab_1")
    assert slab.is_a("IfcSlab") and slab.ContainedInStructure
    shape = Shape(slab)
    assert np.allclose(shape.min, low) and np.allclose(shape.max, high)
    assert shape.volume == pytest.approx(np.prod(np.subtract(high, low)))


def test_a_strip_beside_a_skew_edge_is_a_turned_rectangle(db, tmp_path):
    db.canti_slab(db.sf, db.line(db.sf, (0, 0), (3000, 4000)), 1000, side=1, thick=200, id=1)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "CantiSlab_1"))
    # corners (0, 0), (-800, 600), (2200, 4600), (3000, 4000)
    assert np.allclose(shape.min, (-800, 0, 2800)) and np.allclose(shape.max, (3000, 4600, 3000))
    assert shape.volume == pytest.approx(1000 * 5000 * 200)


def test_the_worked_example_has_its_frame_across_the_strip_and_its_rectangle_cached(db, tmp_path):
    g = db.line(db.sf, (0, 0), (6000, 0))
    db.canti_slab(db.sf, g, 1500, side=1, offset=1000, length=3000, drop=50, thick=120, id=1)
    db.canti_slab(db.sf, g, 1500, side=1, offset=1000, length=3000, drop=50, thick=120, id=2)
    f = convert(db, tmp_path / "m.ifc")
    one, two = named(f, "CantiSlab_1"), named(f, "CantiSlab_2")
    frame = one.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (2500.0, 750.0, 2830.0)
    assert frame.RefDirection.DirectionRatios == (0.0, 1.0, 0.0)
    rep, solid = body_representation(one), body_item(one)
    assert rep.RepresentationType == "SweptSolid" and solid.Depth == 120.0
    assert (solid.SweptArea.XDim, solid.SweptArea.YDim) == (1500.0, 3000.0)
    assert body_item(two).SweptArea == solid.SweptArea


# ---------------------------------------------------------------- arc edges

@pytest.mark.parametrize("centre, end2, side, turn, inner, outer", [
    ((0, 0), (0, 5000), 1, 1, 5000, 6000),        # counter-clockwise, outward
    ((0, 0), (0, -5000), 1, -1, 5000, 6000),      # clockwise
    ((0, 0), (0, 5000), -1, 1, 4000, 5000),       # inward, toward the centre
    ((1000, 2000), (1000, -3000), -3, -1, 4000, 5000),
])
def test_a_strip_beside_an_arc_edge_sweeps_the_shorter_arc(db, tmp_path, centre, end2, side, turn, inner, outer):
    cx, cy = centre
    end1 = (cx + 5000, cy)
    db.canti_slab(db.sf, db.line(db.sf, end1, end2, centre=centre), 1000, side=side, thick=150, id=1)
    f = convert(db, tmp_path / "m.ifc")
    slab = named(f, "CantiSlab_1")
    assert slab.is_a("IfcSlab")
    shape = Shape(slab)
    y0, y1 = (cy, cy + outer) if turn > 0 else (cy - outer, cy)
    assert np.allclose(shape.min, (cx, y0, 2850), atol=0.5) and np.allclose(shape.max, (cx + outer, y1, 3000), atol=0.5)
    radius = np.hypot(shape.verts[:, 0] - cx, shape.verts[:, 1] - cy)
    assert radius.min() == pytest.approx(inner, abs=0.5) and radius.max() == pytest.approx(outer, abs=0.5)
    assert shape.volume == pytest.approx(math.pi / 4 * (outer ** 2 - inner ** 2) * 150, rel=1e-3)


def test_an_arc_strip_turns_its_section_about_the_vertical_through_the_centre(db, tmp_path):
    db.canti_slab(db.sf, db.line(db.sf, (5000, 0), (0, 5000), centre=(0, 0)), 1000, side=1, thick=150, id=1)
    f = convert(db, tmp_path / "m.ifc")
    slab = named(f, "CantiSlab_1")
    frame = slab.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (5500.0, 0.0, 2925.0)
    assert frame.Axis.DirectionRatios == pytest.approx((0, 1, 0)) and frame.RefDirection.DirectionRatios == (-5000, 0, 0)
    solid = body_item(slab)
    assert solid.is_a("IfcRevolvedAreaSolid") and solid.Angle == pytest.approx(90)
    assert solid.Axis.Location.Coordinates == (5500.0, 0.0, 0.0) and solid.Axis.Axis.DirectionRatios == (0, 1, 0)
    assert (solid.SweptArea.XDim, solid.SweptArea.YDim) == (1000.0, 150.0)


# ---------------------------------------------------------------- thickness

def slab_listing(db, id, std_flr, grids, thick, lines):
    """A 6000 by 4000 slab below the x axis whose grid-line list is `grids`
    (those not in `lines` yet are made, away from everything)."""
    for g in grids:
        if g not in lines:
            lines.add(g)
            db.line(std_flr, (100000 + 10 * g, 0), (100000 + 10 * g, 1000), id=g)
    return db.slab(std_flr, (0, 6000, 6000, 0), (0, 0, -4000, -4000), (0, 0, 0, 0), grids, thick=thick,
                   id=id)


@pytest.mark.parametrize("slabs, tk, printed", [
    # 112 and 13 are not 12; the first slab that lists 12 wins over a later one
    ([("own", [112, 13], 200), ("own", [13, 12], 180), ("own", [12], 250)], 180, 0),
    # a slab of another standard floor counts as well
    ([("other", [12], 160)], 160, 0),
    ([("own", [12], 0)], 10, 0),
    ([("own", [12], 9999)], 120, 0),
    # a slab marked no-IFC is not there
    ([("own", [12], 180, "no-IFC"), ("own", [12], 250)], 250, 0),
    # no slab bounded by line 12: the floor default, after a printed line
    ([], 120, 1),
    ([("own", [112, 121], 200)], 120, 1),
])
def test_a_thickness_of_0_is_taken_from_the_first_slab_bounded_by_the_same_grid_line(db, tmp_path, capsys,
                                                                                     slabs, tk, printed):
    other = db.std_floor(2, 3000, slab_thick=300)     # has no floor of its own: never built
    lines = {12}
    db.canti_slab(db.sf, db.line(db.sf, (0, 0), (6000, 0), id=12), 1500, side=1, thick=0, id=1)
    for i, (floor, grids, thick, *no_ifc) in enumerate(slabs):
        slab = slab_listing(db, 100 + i, db.sf if floor == "own" else other, grids, thick, lines)
        if no_ifc:
            db.no_ifc(slab)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "CantiSlab_1"))
    assert np.allclose(shape.min, (0, 0, 3000 - tk)) and np.allclose(shape.max, (6000, 1500, 3000))
    assert capsys.readouterr().out.splitlines().count(NO_SLAB) == printed


# ---------------------------------------------------------------- skipped cantilevers

@pytest.mark.parametrize("mt", [False, True])
@pytest.mark.parametrize("edge, kw, line", [
    (((0, 0), (6000, 0)), dict(side=0), "CantiSlab_1, 悬挑方向为0，未生成"),
    (((0, 0), (6000, 0)), dict(width=0), "CantiSlab_1, 宽度0.0不大于0，未生成"),
    (((0, 0), (6000, 0)), dict(width=-100), "CantiSlab_1, 宽度-100.0不大于0，未生成"),
    (((3000, 0), (3000, 0)), dict(), "CantiSlab_1, 支承边长度为0，未生成"),
    (((0, 5000), (0, 5000), (0, 0)), dict(), "CantiSlab_1, 支承边长度为0，未生成"),
    (((0, 0), (0, 5000), (0, 0)), dict(), "CantiSlab_1, 圆弧端点与圆心重合，未生成"),
])
def test_a_cantilever_without_a_side_an_edge_or_a_width_is_reported_and_left_out(db, tmp_path, capsys, mt, edge,
                                                                                  kw, line):
    p1, p2, *centre = edge
    g = db.line(db.sf, p1, p2, centre=centre[0] if centre else None)
    db.canti_slab(db.sf, g, **{"width": 1500, "thick": 120, **kw}, id=1)
    db.canti_slab(db.sf, db.line(db.sf, (0, 10000), (6000, 10000)), 1500, thick=120, id=2)
    f = convert(db, tmp_path / "m.ifc", mt)
    assert [e.Name for e in f.by_type("IfcSlab")] == ["CantiSlab_2"]
    assert capsys.readouterr().out.splitlines().count(line) == 1


# ---------------------------------------------------------------- floors and the pool

def test_cantilevers_are_copied_to_floors_and_come_out_the_same_on_the_pool(tmp_path, capsys):
    db = model(tmp_path / "m.db", [(0, 3000, 1, ""), (3000, 3000, 2, ""), (6000, 3300, 3, "")])
    sf = db.sf
    lines = []
    for i in range(6):
        lines.append(db.line(sf, (0, i * 5000), (6000, i * 5000)))
        db.canti_slab(sf, lines[-1], 1500, side=(-1) ** i, thick=0, drop=i * 10, id=1 + i)
        db.canti_slab(sf, db.line(sf, (20000 + 5000, i * 20000), (20000, i * 20000 + 5000), centre=(20000, i * 20000)),
                      1000, side=(-1) ** i, thick=150, id=11 + i)
    # a slab bounded by the line of CantiSlab_2
    db.slab(sf, (0, 6000, 6000, 0), (5000, 5000, 10000, 10000), (0, 0, 0, 0), [lines[1]], thick=200)
    db.close()

    f = convert(db.path, tmp_path / "st.ifc", mt=False)
    alone = summary(f)
    assert summary(convert(db.path, tmp_path / "mt.ifc", mt=True)) == alone
    # each storey's cantilevers as (name, world box, volume)
    strips = {name: [part for _, n, parts in elements if n.startswith("CantiSlab") for part in parts]
              for name, elements in alone[0].items()}
    names = ["CantiSlab_%d" % i for i in (1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16)]
    assert [n for n, _, _ in strips["1"]] == names and [n for n, _, _ in strips["3"]] == names
    assert [n for n, _, _ in strips["2"]] == [n + "_cloned" for n in names]
    # each floor's copy stands on its own storey; the floor of another height is built anew at its height
    for (_, box1, v1), (_, box2, v2), (_, box3, _) in zip(strips["1"], strips["2"], strips["3"]):
        assert v1 == v2 and box2[2] == box1[2] + 3000 and box3[5] == box1[5] + 6000 + 300
    # CantiSlab_2 has a slab beside it (200), the others none (the floor default, 120, with a printed line each)
    assert [b[5] - b[2] for _, b, _ in strips["1"][:6]] == [120, 200, 120, 120, 120, 120]
    out = capsys.readouterr().out.splitlines()
    assert out.count("CantiSlab_1, 板厚为0但无邻接板") == 4    # two floor heights, two conversions
    assert body_representation(named(f, "CantiSlab_1_cloned")).RepresentationType == "MappedRepresentation"


@in_both_schemas
def test_a_model_with_cantilevers_is_valid_ifc(tmp_path, ifc4):
    db = two_floor_model(tmp_path / "v.db", ifc4)
    sf = db.sf
    db.canti_slab(sf, db.line(sf, (0, 0), (6000, 0)), 1500, side=-1, offset=1000, length=3000, thick=0)
    db.canti_slab(sf, db.line(sf, (5000, 0), (0, 5000), centre=(0, 0)), 1000, side=1, thick=150)
    db.canti_slab(sf, db.line(sf, (0, 9000), (5000, 14000)), 1000, side=1, thick=120)
    f = valid_conversion(db, tmp_path / "v.ifc")
    assert len(f.by_type("IfcSlab")) == 6


# ---------------------------------------------------------------- as the host calls them

def canti_row(id=1, **kw):
    """The worked example: 1500 by 3000 beside (0, 0) -> (6000, 0), 1000 past end 1, 50 below the storey top."""
    return canti_slab_row(id, (0.0, 0.0), (6000.0, 0.0), **{"drop": 50, "offset": 1000, "length": 3000, **kw})


def test_the_host_gets_one_element_or_none_for_a_skipped_cantilever(ifcfile, capsys):
    use_model_units(ifcfile)
    slab = Utils.CreateCantiSlab(ifcfile, canti_row(), std_flr_row(), 120.0, [])
    assert slab.is_a("IfcSlab") and slab.Name == "CantiSlab_1"
    shape = Shape(slab)
    assert np.allclose(shape.min, (1000, 0, 2830)) and np.allclose(shape.max, (4000, 1500, 2950))
    assert Utils.CreateCantiSlab(ifcfile, canti_row(id=2, side=0), std_flr_row(), 120.0, []) is None
    assert capsys.readouterr().out == "CantiSlab_2, 悬挑方向为0，未生成\n"


@pytest.mark.parametrize("thick, slabs, tk, printed", [
    (0, [slab_row(7, "112,13,", 200), slab_row(8, "13,12,", 0), slab_row(9, "12,", 300)], 10, ""),
    (0, [slab_row(7, "121,", 200), slab_row(8, "12,", 9999.0)], 120.0, ""),
    (0.0, [slab_row(7, "1,2,", 200), slab_row(8, None, 200)], 120.0, NO_SLAB + "\n"),
    (9999, [], 120.0, ""),
    (250, [slab_row(8, "12,", 300)], 250, ""),
])
def test_get_canti_slab_thick_as_the_host_calls_it(capsys, thick, slabs, tk, printed):
    got = Utils.getCantiSlabThick(canti_row(thick=thick), 120.0, slabs)
    assert got == tk and type(got) is type(tk)
    assert capsys.readouterr().out == printed
