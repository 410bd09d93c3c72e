"""Slab panels through whole conversions: polygonal, sloped, warped and arc-edged
slabs, their thickness codes and adjacent beams, as a user sees them."""
import math

import numpy as np
import pytest

import App
import Grid
import Utils
from conversion import convert, in_both_schemas, model, named, two_floor_model, valid_conversion
from shapes import Shape, body_item, body_representation

H = 3000      # storey height
FLR_TK = 150  # the standard floor's default slab thickness
RECT = ((0, 6000, 6000, 0), (0, 0, 4000, 4000))


def slab_model(tmp_path, **kw):
    kw.setdefault("floors", ((0, H, 1, "一层"),))
    return with_floor_thickness(model(tmp_path / "m.db", **kw))


def with_floor_thickness(db):
    """The model with its standard floor's default slab thickness set to FLR_TK."""
    db.conn.execute("UPDATE tblStdFlr SET Para = ?", ("0,%s,0" % FLR_TK,))
    return db


def outline(db, xs, ys, heights=None):
    """The grid lines around the corners, each joint at its height."""
    n = len(xs)
    heights = heights or [0] * n
    return [db.line(db.sf, (xs[i], ys[i]), (xs[(i + 1) % n], ys[(i + 1) % n]),
                    hdiff1=heights[i], hdiff2=heights[(i + 1) % n]) for i in range(n)]


def panels(f):
    return list(f.by_type("IfcSlab")) + list(f.by_type("IfcVirtualElement"))


def plane_area(points):
    """Area of a planar polygon in 3-D."""
    p = np.asarray(points, float)
    total = np.zeros(3)
    for i in range(len(p)):
        total += np.cross(p[i], p[(i + 1) % len(p)])
    return np.linalg.norm(total) / 2


def unit_normal(points):
    p = np.asarray(points, float)
    n = np.cross(p[1] - p[0], p[2] - p[0])
    n = n / np.linalg.norm(n)
    return n if n[2] > 0 else -n


def plate(corners, tk):
    """Volume and world bounds of a plate whose top face is the planar polygon `corners`."""
    top = np.asarray(corners, float)
    bottom = top - tk * unit_normal(top)
    both = np.vstack([top, bottom])
    return plane_area(top) * tk, both.min(axis=0), both.max(axis=0)


def rect(z=(0, 0, 0, 0)):
    return [(x, y, H + dz) for x, y, dz in zip(*RECT, z)]


# ---------------------------------------------------------------- straight-edged slabs

class AroundRect(tuple):
    """Heights of the grid joints of grid lines around RECT, whatever corners the slab lists."""


# name: (X, Y, Z lists, grid lines, thickness, adjacent-beam offsets,
#        expected panels as (name, entity type, top corners, thickness), printed lines).
# The grid lines run around the listed corners at the given joint heights (None: all 0),
# around RECT for AroundRect heights, and () is no grid lines.
WARPED = [(0, 0, 3000), (6000, 0, 3000), (6000, 4000, 3000), (0, 4000, 3100)]
STRAIGHT = {
    "flat rectangle": (RECT + ((0, 0, 0, 0),), None, 120, (),
                       [("Slab_12", "IfcSlab", rect(), 120)], ""),
    "flat rectangle listed clockwise": (((0, 0, 6000, 6000), (0, 4000, 4000, 0), (0, 0, 0, 0)), None, 120, (),
                                        [("Slab_12", "IfcSlab", rect(), 120)], ""),
    "thickness 0 is a nominal 10": (RECT + ((0, 0, 0, 0),), None, 0, (),
                                    [("Slab_12", "IfcVirtualElement", rect(), 10)], ""),
    "thickness 10": (RECT + ((0, 0, 0, 0),), None, 10, (),
                     [("Slab_12", "IfcVirtualElement", rect(), 10)], ""),
    "thickness 9999 is the floor's": (RECT + ((0, 0, 0, 0),), None, 9999, (),
                                      [("Slab_12", "IfcSlab", rect(), FLR_TK)], ""),
    "a lowered adjacent beam wins over a raised one": (
        RECT + ((0, 0, -50, 0),), (0, 0, 0, 0), 120, (None, 0, 100, -30),
        [("Slab_12", "IfcSlab", rect((-30,) * 4), 120)], ""),
    "a raised adjacent beam lifts the slab": (
        RECT + ((0, 0, -50, 0),), (0, 0, 0, 0), 120, (100, 40),
        [("Slab_12", "IfcSlab", rect((100,) * 4), 120)], ""),
    "sloped by its grid heights and Z list": (
        RECT + ((0, 0, 100, 100),), (0, 0, 100, 100), 120, (),
        [("Slab_12", "IfcSlab", rect((0, 0, 100, 100)), 120)], ""),
    "grid heights against the Z list": (
        RECT + ((0, 0, 100, 0),), (0, 0, 100, 100), 120, (), [], "楼板12轮廓线顶点坐标与网格坐标冲突！\n"),
    "Z entries differ and no grid lines": (RECT + ((0, 0, 100, 0),), (), 120, (), [], ""),
    "a warped quadrilateral as two triangles": (
        RECT + ((0, 0, 0, 100),), (0, 0, 0, 100), 120, (),
        [("Slab_12_1", "IfcSlab", WARPED[:3], 120), ("Slab_12_2", "IfcSlab", [WARPED[0], WARPED[2], WARPED[3]], 120)],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0), (6000.0, 4000.0, 3000.0), (0.0, 4000.0, 3100.0)]\n"
        "按三角形生成\n"),
    "a slight warp is projected onto the plane": (
        RECT + ((0, 0, 0, 5),), (0, 0, 0, 5), 120, (), [("Slab_12", "IfcSlab", rect(), 120)], ""),
    "a five-corner warp": (
        ((0, 6000, 6000, 3000, 0), (0, 0, 4000, 6000, 4000), (0, 0, 0, 100, 0)), (0, 0, 0, 100, 0), 120, (), [],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0), (6000.0, 4000.0, 3000.0), "
        "(3000.0, 6000.0, 3100.0), (0.0, 4000.0, 3000.0)]\n"),
    "three corners in line at the start": (
        ((0, 3000, 6000, 6000, 0), (0, 0, 0, 4000, 4000), (0,) * 5), None, 120, (),
        [("Slab_12", "IfcSlab", rect(), 120)], ""),
    # A corner repeated next to itself (the last next to the first included) is
    # dropped from the panel: from the corner count (five entries of four corners
    # make a warped quadrilateral, so two triangles), from the triangles and from
    # the printed list.
    "a corner repeated next to itself": (
        ((0, 0, 6000, 6000, 0), (0, 0, 0, 4000, 4000), (0,) * 5), None, 120, (),
        [("Slab_12", "IfcSlab", rect(), 120)], ""),
    "the last corner repeating the first": (
        ((0, 6000, 6000, 0, 0), (0, 0, 4000, 4000, 0), (0,) * 5), AroundRect((0, 0, 0, 0)), 120, (),
        [("Slab_12", "IfcSlab", rect(), 120)], ""),
    "a warped quadrilateral with a corner given twice": (
        ((0, 6000, 6000, 6000, 0), (0, 0, 4000, 4000, 4000), (0, 0, 0, 0, 100)), AroundRect((0, 0, 0, 100)), 120, (),
        [("Slab_12_1", "IfcSlab", WARPED[:3], 120), ("Slab_12_2", "IfcSlab", [WARPED[0], WARPED[2], WARPED[3]], 120)],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0), (6000.0, 4000.0, 3000.0), (0.0, 4000.0, 3100.0)]\n"
        "按三角形生成\n"),
    "a warped quadrilateral closed on its first corner": (
        ((0, 6000, 6000, 0, 0), (0, 0, 4000, 4000, 0), (0, 0, 0, 100, 0)), AroundRect((0, 0, 0, 100)), 120, (),
        [("Slab_12_1", "IfcSlab", WARPED[:3], 120), ("Slab_12_2", "IfcSlab", [WARPED[0], WARPED[2], WARPED[3]], 120)],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0), (6000.0, 4000.0, 3000.0), (0.0, 4000.0, 3100.0)]\n"
        "按三角形生成\n"),
    "every corner on one line": (
        ((0, 3000, 6000), (0, 0, 0), (0, 0, 0)), None, 120, (), [],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (3000.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0)]\n"),
    "corners in line going back": (
        ((0, 6000, 3000), (0, 0, 0), (0, 0, 0)), None, 120, (), [],
        "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0), (3000.0, 0.0, 3000.0)]\n"),
    "two corners": (((0, 6000), (0, 0), (0, 0)), None, 120, (), [],
                    "楼板12未生成\n[(0.0, 0.0, 3000.0), (6000.0, 0.0, 3000.0)]\n"),
}


@pytest.mark.parametrize("lists, grid_heights, thick, adjacent, expected, printed", STRAIGHT.values(),
                         ids=list(STRAIGHT))
def test_a_straight_edged_slab_becomes_its_panels(tmp_path, capsys, lists, grid_heights, thick, adjacent,
                                                  expected, printed):
    db = slab_model(tmp_path)
    xs, ys, zs = lists
    if grid_heights == ():
        grids = []
    elif isinstance(grid_heights, AroundRect):
        grids = outline(db, *RECT, grid_heights)
    else:
        grids = outline(db, xs, ys, grid_heights)
    db.slab(db.sf, xs, ys, zs, grids, thick=thick, id=12)
    sect = db.beam_sect(1, "1,200,400")
    for i, offset in enumerate(adjacent):
        beam = 999 if offset is None else db.beam(db.sf, db.line(db.sf, (0, 9000 + i * 1000), (6000, 9000 + i * 1000)),
                                                  sect, hdiff1=offset, hdiff2=offset)
        db.adj_beam(12, beam)
    f = convert(db, tmp_path / "m.ifc")
    assert capsys.readouterr().out == printed
    assert_panels(f, expected)


def assert_panels(f, expected):
    """The file's panels are `expected`, (name, entity type, top corners, thickness) each."""
    assert [(p.Name, p.is_a()) for p in panels(f)] == [(name, kind) for name, kind, _, _ in expected]
    for name, _, corners, tk in expected:
        volume, lo, hi = plate(corners, tk)
        shape = Shape(named(f, name))
        assert shape.volume == pytest.approx(volume, rel=1e-6)
        assert shape.min == pytest.approx(lo, abs=1e-3) and shape.max == pytest.approx(hi, abs=1e-3)
        assert named(f, name).Description is None


def test_a_coordinate_list_without_its_trailing_comma_keeps_its_last_number(tmp_path):
    db = slab_model(tmp_path)
    db.add("tblSlab", ID=12, StdFlrID=db.sf, Xs="0,6000,6000,0", Ys="0,0,4000,4000,", Zs="0,0,0,0",
           Thick=120, GridIDs="")
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Slab_12"))
    assert shape.max == pytest.approx((6000, 4000, 3000)) and shape.volume == pytest.approx(6000 * 4000 * 120)


@pytest.mark.parametrize("xs, error", [
    ("0,6000,x,0,", r"^Slab_12: item 2 of Xs '0,6000,x,0,' is not a finite number: 'x'$"),
    ("0,6000,nan,0,", r"^Slab_12: item 2 of Xs '0,6000,nan,0,' is not a finite number: 'nan'$"),
    ("0,6000,,0,", r"^Slab_12: item 2 of Xs '0,6000,,0,' is not a finite number: ''$"),
    (None, r"^Slab_12: item 0 of Xs None is not a finite number: None$"),
])
def test_a_coordinate_that_is_not_a_number_ends_the_conversion_naming_the_slab(tmp_path, xs, error):
    db = slab_model(tmp_path)
    db.add("tblSlab", ID=12, StdFlrID=db.sf, Xs=xs, Ys="0,0,4000,4000,", Zs="0,0,0,0,", Thick=120, GridIDs="")
    with pytest.raises(ValueError, match=error):
        convert(db, tmp_path / "m.ifc")
    assert not (tmp_path / "m.ifc").exists()


@pytest.mark.parametrize("missing", ["grid line", "axis"])
def test_a_slab_without_corner_lists_or_with_an_unreadable_outline_gets_no_panel(tmp_path, capsys, missing):
    db = slab_model(tmp_path)
    db.add("tblSlab", ID=11, StdFlrID=db.sf, Xs="", Ys="", Zs="", Thick=120, GridIDs="")
    grids = outline(db, *RECT)
    if missing == "axis":
        db.conn.execute("DELETE FROM tblAxis WHERE ID = (SELECT AxisID FROM tblGrid WHERE ID = ?)", (grids[2],))
    else:
        grids[2] = 77
    db.slab(db.sf, *RECT, (0, 0, 0, 0), grids, thick=120, id=12)
    f = convert(db, tmp_path / "m.ifc")
    assert panels(f) == []
    assert capsys.readouterr().out == "ID %s网格线未定义或有错误\n" % grids[2]


# ---------------------------------------------------------------- arc-edged slabs

R = 5000
ARC = {
    # name: (grid lines as (p1, p2, centre), Z list, thickness, entity type, area, bounds)
    "quarter disc": ((((0, 0), (R, 0), None), ((R, 0), (0, R), (0, 0)), ((0, R), (0, 0), None)),
                     (0, 0, 0), 120, "IfcSlab", math.pi * R * R / 4, ((0, 0, 2880), (R, R, 3000))),
    "quarter disc listed clockwise": ((((0, 0), (0, R), None), ((R, 0), (0, R), (0, 0)), ((R, 0), (0, 0), None)),
                                      (0, 0, 0), 120, "IfcSlab", math.pi * R * R / 4, ((0, 0, 2880), (R, R, 3000))),
    "half disc of one line and one arc": ((((-R, 0), (R, 0), None), ((R, 0), (-R, 0), (0, 0))),
                                          (0, 0), 120, "IfcSlab", math.pi * R * R / 2, ((-R, 0, 2880), (R, R, 3000))),
    "disc of two half circles": ((((R, 0), (-R, 0), (0, 0)), ((-R, 0), (R, 0), (0, 0))),
                                 (0, 0), 120, "IfcSlab", math.pi * R * R, ((-R, -R, 2880), (R, R, 3000))),
    "arc below the storey top, whatever its joints' heights": (
        (((0, 0), (R, 0), None), ((R, 0), (0, R), (0, 0)), ((0, R), (0, 0), None)),
        (-20, 0, 0), 120, "IfcSlab", math.pi * R * R / 4, ((0, 0, 2860), (R, R, 2980))),
    "arc slab of thickness 0": ((((0, 0), (R, 0), None), ((R, 0), (0, R), (0, 0)), ((0, R), (0, 0), None)),
                                (0, 0, 0), 0, "IfcVirtualElement", math.pi * R * R / 4, ((0, 0, 2990), (R, R, 3000))),
}


@pytest.mark.parametrize("lines, zs, thick, kind, area, bounds", ARC.values(), ids=list(ARC))
def test_an_arc_edged_slab_is_a_horizontal_plate_with_true_arcs(tmp_path, lines, zs, thick, kind, area, bounds):
    db = slab_model(tmp_path)
    grids = [db.line(db.sf, p1, p2, centre=c, hdiff1=70, hdiff2=70) for p1, p2, c in lines]
    db.slab(db.sf, [0] * len(zs), [0] * len(zs), zs, grids, thick=thick, id=12)
    f = convert(db, tmp_path / "m.ifc")
    (panel,) = panels(f)
    assert (panel.Name, panel.is_a()) == ("Slab_12", kind)
    shape = Shape(panel)
    tk = 10 if thick == 0 else thick
    assert shape.volume == pytest.approx(area * tk, rel=2e-3)
    assert shape.min == pytest.approx(bounds[0], abs=1) and shape.max == pytest.approx(bounds[1], abs=1)
    # The outline is a plane curve: 2-D points and a 2-D circle placement.
    profile = body_item(panel).SweptArea
    for segment in profile.OuterCurve.Segments:
        curve = segment.ParentCurve
        if curve.is_a("IfcPolyline"):
            assert all(len(p.Coordinates) == 2 for p in curve.Points)
        else:
            assert curve.BasisCurve.Position.is_a("IfcAxis2Placement2D")
            assert curve.BasisCurve.Radius == pytest.approx(R)


def test_the_arc_of_a_quarter_disc_is_trimmed_in_degrees_from_x(tmp_path):
    db = slab_model(tmp_path)
    grids = [db.line(db.sf, (0, 0), (R, 0)), db.line(db.sf, (R, 0), (0, -R), centre=(0, 0)),
             db.line(db.sf, (0, -R), (0, 0))]
    db.slab(db.sf, (0,), (0,), (0,), grids, thick=120, id=12)
    f = convert(db, tmp_path / "m.ifc")
    (arc,) = f.by_type("IfcTrimmedCurve")
    # from (R, 0) the short way round to (0, -R): clockwise, ending at 270 degrees, not -90
    assert (arc.Trim1[0].wrappedValue, arc.Trim2[0].wrappedValue, arc.SenseAgreement) == (0.0, 270.0, False)


# ---------------------------------------------------------------- folds and openings

def fold(db, slab, verts, edges, z_diff=50, tk_fd=100):
    """The fold properties of a slab: its outline, edge records (a, b, width), z_diff and tk_fd."""
    items = [c for v in verts for c in v] + [c for a, b, w in edges for c in (*a, *b, w)] + [z_diff, tk_fd]
    db.slab_prop(slab, "FoldedSlab_nPt", "%d,%d" % (len(verts), len(edges)))
    db.slab_prop(slab, "FoldedSlab_PosWid", ",".join(str(i) for i in items))


def body_type(element):
    return body_representation(element).RepresentationType


def test_a_folded_slab_is_lowered_inside_its_fold_with_a_widened_plate_under_it(tmp_path):
    db = slab_model(tmp_path)
    db.slab(db.sf, *RECT, (0, 0, 0, 0), outline(db, *RECT), thick=120, id=12)
    verts = [(1000, 1000), (3000, 1000), (3000, 2500), (1000, 2500)]
    fold(db, 12, verts, [(verts[i], verts[(i + 1) % 4], (200, 0)[i % 2]) for i in range(4)])
    f = convert(db, tmp_path / "m.ifc")
    panel = named(f, "Slab_12")
    shape = Shape(panel)
    # the top lowered by 50 over 2000 x 1500; a plate 30 below the bottom over 2000 x 1900
    assert shape.volume == pytest.approx(6000 * 4000 * 120 - 2000 * 1500 * 50 + 2000 * 1900 * 30)
    assert shape.min == pytest.approx((0, 0, 2850)) and shape.max == pytest.approx((6000, 4000, 3000))
    assert (panel.Description, body_type(panel)) == ("折板", "CSG")
    # The fold solids stand on the conversion's shared +Z and +X (those of the
    # panel's own frame), and the cut is made before the united solid.
    difference = body_item(panel)
    cut, union = difference.SecondOperand, difference.FirstOperand.SecondOperand
    frame = panel.ObjectPlacement.RelativePlacement
    for solid in (cut, union):
        assert solid.Position.Axis == solid.ExtrudedDirection == frame.Axis
        assert solid.Position.RefDirection == frame.RefDirection
    shared = {frame.Axis.id(), frame.RefDirection.id()}
    made = [{e.id() for e in f.traverse(solid)} - shared for solid in (cut, union)]
    assert max(made[0]) < min(made[1])


def test_a_folded_warped_slab_gets_its_plate_once(tmp_path):
    db = slab_model(tmp_path)
    db.slab(db.sf, *RECT, (0, 0, 0, 100), outline(db, *RECT, (0, 0, 0, 100)), thick=120, id=12)
    # a fold over the first triangle only, without rims
    verts = [(3000, 500), (5000, 500), (5000, 1500), (3000, 1500)]
    fold(db, 12, verts, [(verts[i], verts[(i + 1) % 4], 0) for i in range(4)])
    f = convert(db, tmp_path / "m.ifc")
    first, second = named(f, "Slab_12_1"), named(f, "Slab_12_2")
    assert Shape(first).volume == pytest.approx(6000 * 4000 / 2 * 120 - 2000 * 1000 * 50 + 2000 * 1000 * 30)
    assert Shape(second).volume == pytest.approx(plate([WARPED[0], WARPED[2], WARPED[3]], 120)[0])
    assert [body_type(p) for p in (first, second)] == ["CSG", "CSG"]
    assert len(body_item(first).FirstOperand.SecondOperand.SweptArea.OuterCurve.Points) == 4


def test_a_folded_arc_edged_slab_places_its_fold_in_plan(tmp_path):
    db = slab_model(tmp_path)
    grids = [db.line(db.sf, (0, 0), (R, 0)), db.line(db.sf, (R, 0), (0, R), centre=(0, 0)),
             db.line(db.sf, (0, R), (0, 0))]
    db.slab(db.sf, (0,), (0,), (0,), grids, thick=120, id=12)
    verts = [(1000, 1000), (2000, 1000), (2000, 2000), (1000, 2000)]
    fold(db, 12, verts, [(verts[i], verts[(i + 1) % 4], 0) for i in range(4)])
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Slab_12"))
    lowered = shape.at_z(3000 - 50)
    assert lowered[:, :2].min(axis=0) == pytest.approx((1000, 1000)) and lowered[:, :2].max(axis=0) == pytest.approx(
        (2000, 2000))
    assert shape.min[2] == pytest.approx(2850)
    assert shape.volume == pytest.approx(math.pi * R * R / 4 * 120 - 1000 * 1000 * (50 - 30), rel=2e-3)


def test_an_opening_turned_and_shifted_voids_its_panel_on_every_floor(tmp_path):
    db = slab_model(tmp_path, floors=((0, H, 1, ""), (3000, H, 2, "")))
    db.slab(db.sf, *RECT, (0, 0, 0, 0), outline(db, *RECT), thick=120, id=12)
    db.slab_hole(db.sf, 12, 1000, 2000, 800, 600, ecc=(500, 0), rotation=90)
    db.slab_hole(db.sf, 99, 1000, 2000, 800, 600)  # another slab's
    f = convert(db, tmp_path / "m.ifc")
    for name, z0 in (("Slab_12", 0), ("Slab_12_cloned", 3000)):
        panel = named(f, name)
        (void,) = panel.HasOpenings
        hole = Shape(void.RelatedOpeningElement)
        assert hole.min == pytest.approx((400, 2500, z0)) and hole.max == pytest.approx((1000, 3300, z0 + 10000))
        assert Shape(panel).volume == pytest.approx((6000 * 4000 - 800 * 600) * 120)
    assert len(f.by_type("IfcOpeningElement")) == 2


def test_an_opening_across_a_warped_slab_voids_both_triangles(tmp_path):
    db = slab_model(tmp_path)
    db.slab(db.sf, *RECT, (0, 0, 0, 100), outline(db, *RECT, (0, 0, 0, 100)), thick=120, id=12)
    db.slab_hole(db.sf, 12, 2500, 1200, 1000, 1000)  # across the diagonal
    f = convert(db, tmp_path / "m.ifc")
    triangles = [named(f, "Slab_12_1"), named(f, "Slab_12_2")]
    assert [len(t.HasOpenings) for t in triangles] == [1, 1]
    assert [e.Name for e in f.by_type("IfcOpeningElement")] == ["Slab_Hole", "Slab_Hole"]
    # the hole's plan on each side of the diagonal y = 2x/3, each cut through its triangle
    below = (3300 ** 2 - 2500 ** 2) / 3 - 1200 * 800 + 200 * 1000
    for triangle, corners, area in ((triangles[0], WARPED[:3], below),
                                    (triangles[1], [WARPED[0], WARPED[2], WARPED[3]], 1000 * 1000 - below)):
        removed = plate(corners, 120)[0] - Shape(triangle).volume
        assert removed == pytest.approx(area * 120, rel=1e-2)


@pytest.mark.parametrize("z", [-3500, 0, 9000], ids=["below the storey base", "at the storey top", "above 10000"])
def test_an_opening_cuts_its_panel_at_any_height(tmp_path, z):
    db = slab_model(tmp_path)
    db.slab(db.sf, *RECT, (z,) * 4, outline(db, *RECT), thick=120, id=12)
    db.slab_hole(db.sf, 12, 1000, 1000, 800, 600)
    f = convert(db, tmp_path / "m.ifc")
    assert Shape(named(f, "Slab_12")).volume == pytest.approx((6000 * 4000 - 800 * 600) * 120)


# ---------------------------------------------------------------- floors

def test_slabs_appear_on_every_floor_of_their_standard_floor(tmp_path):
    db = slab_model(tmp_path, floors=((0, H, 1, ""), (3000, H, 2, ""), (6000, 3600, 3, "")))
    db.slab(db.sf, *RECT, (0, 0, 0, 0), outline(db, *RECT), thick=120, id=12)
    grids = [db.line(db.sf, (10000, 0), (15000, 0)), db.line(db.sf, (15000, 0), (10000, 5000), centre=(10000, 0)),
             db.line(db.sf, (10000, 5000), (10000, 0))]
    db.slab(db.sf, (0,), (0,), (0,), grids, thick=120, id=13)
    f = convert(db, tmp_path / "m.ifc")
    tops = {}
    for p in panels(f):
        shape = Shape(p)
        tops.setdefault(p.Name, []).append((shape.max[2], round(shape.volume)))
    plate_volume, disc_volume = 6000 * 4000 * 120, math.pi * R * R / 4 * 120
    assert tops["Slab_12"] == [(3000, plate_volume), (9600, plate_volume)]  # the third floor is built anew
    assert tops["Slab_12_cloned"] == [(6000, plate_volume)]
    assert [t for t, _ in tops["Slab_13"]] == [3000, 9600] and tops["Slab_13_cloned"][0][0] == 6000
    assert tops["Slab_13"][0][1] == pytest.approx(disc_volume, rel=2e-3)


# ---------------------------------------------------------------- host-callable pieces

@pytest.mark.parametrize("thick, flr_tk, tk", [
    (120, 150.0, 120), (120.5, 150.0, 120.5), (0, 150.0, 10), (0.0, 150.0, 10), (9999, 150.0, 150.0),
    (9999.0, 150.0, 150.0), (10, 150.0, 10), (9999, 150, 150), (9999, None, None), (120, None, 120),
])
def test_getSlabThick_reads_the_thickness_codes_and_keeps_the_hosts_numbers(thick, flr_tk, tk):
    row = (1, "0,", "0,", "0,", thick, None, 12, "")
    got = Utils.getSlabThick(row, flr_tk)
    assert got == tk and type(got) is type(tk)


def test_getSlabThick_reads_the_floors_thickness_by_the_number_rule():
    with pytest.raises(ValueError) as e:
        Utils.getSlabThick((1, "0,", "0,", "0,", 9999, None, 12, ""), "150")
    assert str(e.value) == "flr_tk is not a finite number: '150'"


def test_adjustPoints_turns_a_clockwise_triangle_counter_clockwise():
    pts = [App.Vector(0, 0, 0), App.Vector(0, 1000, 0), App.Vector(1000, 0, 0)]
    v, turned = Utils.adjustPoints(pts)
    assert (v.x, v.y, v.z) == (0, 0, 1000000)
    assert [(p.x, p.y) for p in turned] == [(1000, 0), (0, 1000), (0, 0)]
    ccw = [pts[2], pts[1], pts[0]]
    assert Utils.adjustPoints(ccw)[1] is ccw


def test_CreateSlab_builds_a_host_given_row_and_outline(ifcfile):
    row = (1, "0,6000,6000,0,", "0,0,4000,4000,", "0,0,0,100,", 120, None, 12, "")
    cords = [[(0, 0, 0), (6000, 0, 0)], [(6000, 0, 0), (6000, 4000, 0)],
             [(6000, 4000, 0), (0, 4000, 100)], [(0, 4000, 100), (0, 0, 0)]]
    made = Utils.CreateSlab(ifcfile, row, (1, 3000, "0,120,0", 1), 120.0, cords, [], [])
    assert [p.Name for p in made] == ["Slab_12_1", "Slab_12_2"]
    assert Utils.CreateSlab(ifcfile, row, (1, 3000, "0,120,0", 1), 120.0, None, [], []) == []


@pytest.mark.parametrize("bad, message", [
    ([(0, 0, 0)], r"an outline entry holds two points \(a straight edge\) or three \(centre and two ends\), "
                  r"not 1: \[\(0, 0, 0\)\]"),
    ([(0, 0, 0), (6000, 0)], r"an outline point is \(X, Y, HDiff\): \(6000, 0\)"),
])
def test_a_host_outline_of_the_wrong_shape_is_one_error_for_slabs_and_outline_orders(ifcfile, bad, message):
    row = (1, "0,6000,6000,0,", "0,0,4000,4000,", "0,0,0,0,", 120, None, 12, "")
    cords = [[(0, 0, 0), (6000, 0, 0)], bad]
    with pytest.raises(ValueError, match="^%s$" % message):
        Utils.CreateSlab(ifcfile, row, (1, 3000, "0,120,0", 1), 120.0, cords, [], [])
    with pytest.raises(ValueError, match="^%s$" % message):
        Grid.sortCords(cords)


# ---------------------------------------------------------------- validity

@in_both_schemas
def test_a_converted_slab_model_is_valid_ifc(tmp_path, ifc4):
    db = with_floor_thickness(two_floor_model(tmp_path / "v.db", ifc4))
    db.slab(db.sf, *RECT, (0, 0, 0, 0), outline(db, *RECT), thick=120, id=1)
    moved = [[x + 10000 for x in RECT[0]], RECT[1]]
    db.slab(db.sf, *moved, (0, 0, 100, 100), outline(db, *moved, (0, 0, 100, 100)), thick=0, id=2)
    moved = [[x + 20000 for x in RECT[0]], RECT[1]]
    db.slab(db.sf, *moved, (0, 0, 0, 100), outline(db, *moved, (0, 0, 0, 100)), thick=120, id=3)
    half = [db.line(db.sf, (-R, -9000), (R, -9000)), db.line(db.sf, (R, -9000), (-R, -9000), centre=(0, -9000))]
    db.slab(db.sf, (0, 0), (0, 0), (0, 0), half, thick=120, id=4)
    verts = [(1000, 1000), (3000, 1000), (3000, 2500), (1000, 2500)]
    fold(db, 1, verts, [(verts[i], verts[(i + 1) % 4], 200) for i in range(4)])
    db.slab_hole(db.sf, 1, 4000, 1000, 800, 600, ecc=(100, 50), rotation=30)
    db.slab_hole(db.sf, 3, 2500, 1200, 1000, 1000)
    f = valid_conversion(db, tmp_path / "v.ifc")
    assert sorted(p.Name for p in panels(f)) == sorted(
        n + c for n in ("Slab_1", "Slab_2", "Slab_3_1", "Slab_3_2", "Slab_4") for c in ("", "_cloned"))
