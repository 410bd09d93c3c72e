"""Folded slabs (the lowered top and the plate under it, as solids of one panel)
and slab openings (boxes that void a panel), through the host's calls."""
import math
import re

import ifcopenshell.guid
import numpy as np
import pytest

import config
import Utils
from App import Vector
from shapes import Shape, body_item, rectangle, use_model_units

TK = 120.0
PANEL = [Vector(0, 0, 3000), Vector(6000, 0, 3000), Vector(6000, 4000, 3000), Vector(0, 4000, 3000)]

# The fold of the worked example: a 2000 by 1500 outline lowered by 50, a plate
# of 100 under it, rims of 200 along its two long sides.
FOLD = [(1000, 1000), (3000, 1000), (3000, 2500), (1000, 2500)]
EDGES = [((1000, 1000), (3000, 1000), 200), ((3000, 1000), (3000, 2500), 0),
         ((3000, 2500), (1000, 2500), 200), ((1000, 2500), (1000, 1000), 0)]


def fold_props(verts=FOLD, edges=EDGES, z_diff=50, tk_fd=100, tail="", n_vert=None, n_edge=None):
    """The two fold property rows of a slab (ID, Name, Value)."""
    items = [c for v in verts for c in v]
    items += [c for (a, b, w) in edges for c in (*a, *b, w)]
    items += [z_diff, tk_fd]
    counts = f"{len(verts) if n_vert is None else n_vert},{len(edges) if n_edge is None else n_edge}"
    return [(1, "FoldedSlab_nPt", counts), (2, "FoldedSlab_PosWid", ",".join(str(i) for i in items) + tail)]


def element_of(f, *items):
    """A test element at the origin whose body holds the given solids: a panel's member frame."""
    placement = f.create_entity("IfcLocalPlacement", None, f.create_entity(
        "IfcAxis2Placement3D", f.create_entity("IfcCartesianPoint", (0.0, 0.0, 0.0)), None, None))
    context = f.by_type("IfcGeometricRepresentationContext")[0]
    rep = f.create_entity("IfcShapeRepresentation", context, "Body", "SweptSolid", list(items))
    shape = f.create_entity("IfcProductDefinitionShape", None, None, [rep])
    return f.create_entity("IfcBuildingElementProxy", ifcopenshell.guid.new(), f.by_type("IfcOwnerHistory")[0],
                           "Test", None, None, placement, shape, None)


def solid_box(f, solid):
    """(min, max) corners of a solid alone, in its panel's member frame."""
    shape = Shape(element_of(f, solid))
    return shape.min, shape.max


def outline(solid):
    return [tuple(p.Coordinates) for p in solid.SweptArea.OuterCurve.Points]


def panel(f, z_top=3000.0, tk=TK, cut=None, union=None):
    """A 6000 by 4000 slab panel with its first corner at the plan origin and its top at z_top."""
    return Utils.CreateStraightStructure(f, "Slab", "Slab_12", rectangle(f, 6000, 4000, 3000, 2000), tk,
                                         (0, 0, z_top - tk), (0, 0, 1), (1, 0, 0), cut=cut, union=union)


# --- Folded slabs -----------------------------------------------------------------


def test_the_worked_fold_lowers_the_top_inside_its_outline_and_hangs_a_widened_plate_under_it(ifcfile, capsys):
    use_model_units(ifcfile)
    cut, union = Utils.createBooleanSolids(ifcfile, fold_props(tail=",999,"), TK, 3000, 0, PANEL)
    assert capsys.readouterr().out == ""

    assert cut.is_a("IfcExtrudedAreaSolid") and union.is_a("IfcExtrudedAreaSolid")
    assert (cut.Position.Location.Coordinates, cut.Depth) == ((0.0, 0.0, 70.0), 50.0)
    assert (union.Position.Location.Coordinates, union.Depth) == ((0.0, 0.0, -30.0), 30.0)
    # Both stand on the shared +Z and +X; the cut's own entities come first.
    for solid in (cut, union):
        assert solid.Position.Axis == solid.ExtrudedDirection == config.directionZ
        assert solid.Position.RefDirection == config.directionX
    made = [{e.id() for e in ifcfile.traverse(s)} - {config.directionZ.id(), config.directionX.id()}
            for s in (cut, union)]
    assert max(made[0]) < min(made[1])
    assert cut.SweptArea.ProfileName is None and cut.SweptArea.ProfileType == "AREA"
    assert outline(cut) == [(1000.0, 1000.0), (3000.0, 1000.0), (3000.0, 2500.0), (1000.0, 2500.0)]
    assert outline(union) == [(1000.0, 800.0), (3000.0, 800.0), (3000.0, 2700.0), (1000.0, 2700.0)]

    # What a user sees: the panel lowered by 50 inside the fold, a plate of 30
    # hanging under its bottom over the widened outline.
    shape = Shape(panel(ifcfile, cut=cut, union=union))
    assert shape.volume == pytest.approx(6000 * 4000 * 120 - 2000 * 1500 * 50 + 2000 * 1900 * 30)
    assert np.allclose(shape.min, [0, 0, 2850]) and np.allclose(shape.max, [6000, 4000, 3000])


@pytest.mark.parametrize("verts, edges, union_outline", [
    # every side widened by 200: each corner moved by the two records that share it
    (FOLD, [(a, b, 200) for a, b, _ in EDGES], [(800, 800), (3200, 800), (3200, 2700), (800, 2700)]),
    # a reflex corner: the end that would slide inside the outline slides the other way
    ([(0, 0), (2000, 0), (2000, 1000), (1000, 1000), (1000, 2000), (0, 2000)],
     [((0, 0), (2000, 0), 0), ((2000, 0), (2000, 1000), 0), ((2000, 1000), (1000, 1000), 0),
      ((1000, 1000), (1000, 2000), 100), ((1000, 2000), (0, 2000), 0), ((0, 2000), (0, 0), 0)],
     [(0, 0), (2000, 0), (2000, 1000), (1100, 1000), (1100, 2000), (0, 2000)]),
    # widths of 0 or below move nothing
    (FOLD, [(a, b, -200) for a, b, _ in EDGES], FOLD),
    # a vertex 0.5 from an earlier one is merged into it: a record using the
    # dropped vertex is dropped, one using the earlier vertex's coordinates stays
    ([(1000, 1000), (1000.5, 1000), (3000, 1000), (3000, 2500), (1000, 2500)],
     [((1000.5, 1000), (3000, 1000), 200), *EDGES[1:]],
     [(1000, 1000), (3000, 1000), (3000, 2700), (1000, 2700)]),
    ([(1000, 1000), (1000.5, 1000), (3000, 1000), (3000, 2500), (1000, 2500)], EDGES,
     [(1000, 800), (3000, 800), (3000, 2700), (1000, 2700)]),
    # records on one vertex twice, or off every vertex, are dropped and the
    # items after them still read in place
    (FOLD, [((1000, 1000), (1000, 1000), 500), ((7, 7), (1000, 1000), 500), *EDGES],
     [(1000, 800), (3000, 800), (3000, 2700), (1000, 2700)]),
])
def test_the_plate_outline_widens_the_edges_of_positive_width(ifc2x3, verts, edges, union_outline):
    use_model_units(ifc2x3)
    cut, union = Utils.createBooleanSolids(ifc2x3, fold_props(verts, edges), TK, 3000, 0, PANEL)
    assert outline(union) == [tuple(map(float, p)) for p in union_outline]
    lo, hi = solid_box(ifc2x3, union)
    xs, ys = zip(*union_outline)
    assert np.allclose(lo, [min(xs), min(ys), -30]) and np.allclose(hi, [max(xs), max(ys), 0])


@pytest.mark.parametrize("points, expected", [
    # the panel's first edge along +Y: a vertex 1000 east and 3000 north of its first corner
    ([Vector(500, 500, 3000), Vector(500, 4500, 3000), Vector(-3500, 4500, 3000)], (3000.0, -1000.0)),
    # a sloped first edge turns the outline by its plan direction alone
    ([Vector(500, 500, 3000), Vector(6500, 500, 3600), Vector(6500, 4500, 3600)], (1000.0, 3000.0)),
    ([Vector(500, 500, 3000), Vector(4500, 4500, 3000), Vector(500, 4500, 3000)],
     (4000 / math.sqrt(2), 2000 / math.sqrt(2))),
    # an arc-edged slab's panel: the plan origin and +X
    (None, (1500.0, 3500.0)),
])
def test_the_fold_outline_is_placed_in_the_panels_frame(ifcfile, points, expected):
    props = fold_props([(1500, 3500), (2500, 3500), (2500, 4500)], [])
    args = (ifcfile, props, TK, 3000, 0) + (() if points is None else (points,))
    cut, union = Utils.createBooleanSolids(*args)
    assert outline(cut)[0] == pytest.approx(expected)
    assert outline(union)[0] == pytest.approx(expected)


@pytest.mark.parametrize("z_diff, tk_fd, has_cut, has_union", [
    (0, 200, False, True),     # nothing to lower, a plate of 80 under the bottom
    (-10, 200, False, True),
    (50, 70, True, False),     # the lowered plate ends inside the slab
    (50, 0, True, False),
    (0, 100, False, False),
])
def test_a_fold_solid_of_no_depth_is_left_out(ifcfile, capsys, z_diff, tk_fd, has_cut, has_union):
    use_model_units(ifcfile)
    cut, union = Utils.createBooleanSolids(ifcfile, fold_props(z_diff=z_diff, tk_fd=tk_fd), TK, 3000, 0, PANEL)
    assert (cut is not None, union is not None) == (has_cut, has_union)
    assert capsys.readouterr().out == ""
    for solid in (cut, union):
        if solid is not None:
            assert solid.Depth > 0
            lo, hi = solid_box(ifcfile, solid)
            assert hi[2] - lo[2] == pytest.approx(solid.Depth)


@pytest.mark.parametrize("props, line", [
    (fold_props()[:1], "楼板缺少折板属性FoldedSlab_PosWid，不生成折板"),
    (fold_props()[1:], "楼板缺少折板属性FoldedSlab_nPt，不生成折板"),
    ([(1, "FoldedSlab_nPt", None), fold_props()[1]], "楼板缺少折板属性FoldedSlab_nPt，不生成折板"),
    ([], "楼板缺少折板属性FoldedSlab_nPt，不生成折板"),
    (fold_props([(0, 0), (1000, 0)], []), "楼板折板顶点少于3个，不生成折板"),
    # three vertices, two of them merged
    (fold_props([(0, 0), (1000, 0), (1000.5, 0.5)], []), "楼板折板顶点少于3个，不生成折板"),
])
def test_a_fold_that_cannot_be_built_is_reported_and_gives_no_solids(ifc2x3, capsys, props, line):
    before = len(list(ifc2x3))
    assert Utils.createBooleanSolids(ifc2x3, props, TK, 3000, 0, PANEL) == (None, None)
    assert capsys.readouterr().out == line + "\n"
    assert len(list(ifc2x3)) == before


def test_fold_edges_that_do_not_chain_leave_their_loose_ends_in_place(ifc2x3, capsys):
    use_model_units(ifc2x3)
    # Without the closing record, the first and third records each have one end
    # that no other record meets.
    cut, union = Utils.createBooleanSolids(ifc2x3, fold_props(edges=EDGES[:3]), TK, 3000, 0, PANEL)
    assert capsys.readouterr().out == ("楼板折板边线在顶点(1000.0, 1000.0)处不闭合\n"
                                       "楼板折板边线在顶点(1000.0, 2500.0)处不闭合\n")
    assert outline(cut) == [tuple(map(float, p)) for p in FOLD]
    assert outline(union) == [(1000.0, 1000.0), (3000.0, 800.0), (3000.0, 2700.0), (1000.0, 2500.0)]
    shape = Shape(element_of(ifc2x3, union))
    assert shape.volume == pytest.approx(2000 * (1500 + 1900) / 2 * 30)


@pytest.mark.parametrize("props, message", [
    ([(1, "FoldedSlab_nPt", "4"), fold_props()[1]], "FoldedSlab_nPt has 1 item"),
    ([(1, "FoldedSlab_nPt", "four,4"), fold_props()[1]],
     r"^folded slab: item 0 of the Value of its property FoldedSlab_nPt 'four,4' is not a finite number: 'four'$"),
    (fold_props(n_edge=5), "FoldedSlab_PosWid has 30 item"),
    (fold_props(verts=[(1000, 1000), ("x", 1000), (3000, 2500), (1000, 2500)]),
     r"^folded slab: item 2 of the Value of its property FoldedSlab_PosWid '1000,1000,x,[0-9,]*' "
     r"is not a finite number: 'x'$"),
    (fold_props(z_diff="inf"), r"^folded slab: item 28 of the Value of its property FoldedSlab_PosWid .*: 'inf'$"),
])
def test_a_malformed_fold_property_is_an_error(ifc2x3, props, message):
    with pytest.raises(ValueError, match=message):
        Utils.createBooleanSolids(ifc2x3, props, TK, 3000, 0, PANEL)


# --- Slab openings ----------------------------------------------------------------


def hole(x0=1000, y0=2000, ecc_x=0, ecc_y=0, rotation=0, kind=1, shape="1,800,600", id=5):
    """A slab opening row (ID, SlabID, eccX, eccY, rotation, kind, shape text, -, X0, Y0)."""
    return (id, 12, ecc_x, ecc_y, rotation, kind, shape, None, x0, y0)


SLAB = ("1", "0,6000,6000,0,", "0,0,4000,4000,", "0,0,0,0,", 120, None, 12, "1,2,3,4,")


def turned(degrees, x, y):
    """(x, y) given in the axes turned counter-clockwise by degrees, in plan axes."""
    t = math.radians(degrees)
    return np.array([x * math.cos(t) - y * math.sin(t), x * math.sin(t) + y * math.cos(t)])


def plan_corners(corner, w, h, degrees):
    """The corners of a w by h rectangle from corner along axes turned by degrees."""
    return np.array([corner + turned(degrees, a * w, b * h) for a in (0, 1) for b in (0, 1)])


@pytest.mark.parametrize("row, corner, degrees", [
    # turned a quarter: the corner lies 500 along the turned x axis, +Y
    (hole(ecc_x=500, rotation=90), (1000, 2500), 90),
    # 1000 along the direction 30 degrees from +x, not along +x
    (hole(ecc_x=1000, rotation=30), (1000 + 1000 * math.cos(math.pi / 6), 2000 + 500), 30),
    (hole(ecc_x=300, ecc_y=-200), (1300, 1800), 0),
    (hole(ecc_x=-250, ecc_y=400, rotation=-45), (1000, 2000) + turned(-45, -250, 400), -45),
])
def test_an_opening_is_its_turned_rectangle_from_the_storey_base_up_10000(ifcfile, row, corner, degrees):
    use_model_units(ifcfile)
    (opening,) = Utils.CreateHolesInSlab(ifcfile, panel(ifcfile), SLAB, [row], 150.0)
    assert opening.is_a("IfcOpeningElement") and opening.Name == "Slab_Hole"
    profile = body_item(opening).SweptArea
    assert profile.is_a("IfcRectangleProfileDef") and config.dict_profile[(1, "1,800.0,600.0")][0] == profile

    shape = Shape(opening)
    corners = plan_corners(np.array(corner, dtype=float), 800, 600, degrees)
    assert np.allclose(shape.min, [*corners.min(axis=0), 0], atol=1e-6)
    assert np.allclose(shape.max, [*corners.max(axis=0), 10000], atol=1e-6)
    assert shape.volume == pytest.approx(800 * 600 * 10000)


def test_the_worked_opening_is_placed_at_its_centre_along_its_turned_axis(ifc2x3):
    (opening,) = Utils.CreateHolesInSlab(ifc2x3, panel(ifc2x3), SLAB, [hole(ecc_x=500, rotation=90)], 150.0)
    frame = opening.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == pytest.approx((700.0, 2900.0, 0.0))
    assert frame.Axis == config.directionZ
    assert frame.RefDirection.DirectionRatios == pytest.approx((0.0, 1.0, 0.0))


def test_openings_come_one_per_row_in_row_order(ifc2x3):
    rows = [hole(x0=0, id=1), hole(x0=2000, id=2, shape="1,400,400"), hole(x0=4000, id=3)]
    openings = Utils.CreateHolesInSlab(ifc2x3, panel(ifc2x3), SLAB, rows, 150.0)
    assert [o.Name for o in openings] == ["Slab_Hole"] * 3
    assert [o.ObjectPlacement.RelativePlacement.Location.Coordinates[0] for o in openings] == [400.0, 2200.0, 4400.0]
    assert Utils.CreateHolesInSlab(ifc2x3, panel(ifc2x3), SLAB, [], 150.0) == []


def test_an_opening_of_another_kind_is_reported_and_not_made(ifc2x3, capsys):
    openings = Utils.CreateHolesInSlab(ifc2x3, panel(ifc2x3), SLAB, [hole(id=7, kind=2, shape="2,500"), hole()],
                                       150.0)
    assert capsys.readouterr().out == "楼板洞口7的类型2不是矩形，未生成\n"
    assert len(openings) == 1


def tilted_panel(f, z_top):
    """A 6000 by 4000 panel rising 600 along y, its outline a polyline as a slab's."""
    n = np.array([0.0, -600.0, 4000.0]) / math.hypot(600, 4000)
    corners = [f.create_entity("IfcCartesianPoint", p) for p in ((0.0, 0.0), (6000.0, 0.0), (6000.0, 4000.0),
                                                                   (0.0, 4000.0))]
    outline = f.create_entity("IfcArbitraryClosedProfileDef", "AREA", None, f.create_entity("IfcPolyline", corners))
    return Utils.CreateStraightStructure(f, "Slab", "Slab_12", outline, TK, tuple(np.array([0, 0, z_top]) - TK * n),
                                         tuple(n), (1, 0, 0))


def arc_panel(f, z_top):
    """A quarter disc of radius 5000 about the plan origin, as an arc-edged slab's panel."""
    def run(a, b):
        line = f.create_entity("IfcPolyline", [f.create_entity("IfcCartesianPoint", a),
                                               f.create_entity("IfcCartesianPoint", b)])
        return f.create_entity("IfcCompositeCurveSegment", "CONTINUOUS", True, line)

    circle = f.create_entity("IfcCircle", f.create_entity(
        "IfcAxis2Placement2D", f.create_entity("IfcCartesianPoint", (0.0, 0.0)), None), 5000.0)
    arc = f.create_entity("IfcTrimmedCurve", circle, [f.create_entity("IfcParameterValue", 0.0)],
                          [f.create_entity("IfcParameterValue", 90.0)], True, "PARAMETER")
    segments = [run((0.0, 0.0), (5000.0, 0.0)), f.create_entity("IfcCompositeCurveSegment", "CONTINUOUS", True, arc),
                run((0.0, 5000.0), (0.0, 0.0))]
    outline = f.create_entity("IfcArbitraryClosedProfileDef", "AREA", None,
                              f.create_entity("IfcCompositeCurve", segments, False))
    return Utils.CreateStraightStructure(f, "Slab", "Slab_12", outline, TK, (0, 0, z_top - TK), (0, 0, 1), (1, 0, 0))


def folded_panel(f, z_top):
    cut, union = Utils.createBooleanSolids(f, fold_props(), TK, 3000, 0,
                                           [Vector(0, 0, z_top), Vector(6000, 0, z_top)])
    return panel(f, z_top, cut=cut, union=union)


def bare_panel(f, z_top):
    """A panel without a body: its heights cannot be read."""
    p = panel(f, z_top)
    p.Representation = None
    return p


@pytest.mark.parametrize("make, z_top, inside", [
    (panel, 3000, True),
    (panel, 10000, True),
    (panel, 12000, False),     # above the storey-base box
    (panel, 10050, False),     # across its top
    (panel, -200, False),      # below the storey base
    (tilted_panel, 9800, False),
    (arc_panel, 12000, False),
    (arc_panel, 3000, True),
    (folded_panel, 12000, False),
    (folded_panel, 3000, True),
])
def test_an_opening_reaches_through_its_panel_wherever_the_panel_lies(ifcfile, make, z_top, inside):
    use_model_units(ifcfile)
    host = make(ifcfile, z_top)
    # inside every panel, beside the fold of a folded one
    (opening,) = Utils.CreateHolesInSlab(ifcfile, host, SLAB, [hole(x0=3500, y0=200)], 150.0)
    whole = Shape(host)
    box = Shape(opening)
    if inside:
        assert (box.min[2], box.max[2]) == pytest.approx((0.0, 10000.0))
    else:
        assert (box.min[2], box.max[2]) == pytest.approx((whole.min[2], whole.max[2]))

    # Related as the driver relates it, the opening cuts the panel through.
    ifcfile.create_entity("IfcRelVoidsElement", ifcopenshell.guid.new(), ifcfile.by_type("IfcOwnerHistory")[0],
                          None, None, host, opening)
    cut_through = Shape(host)
    vertical = TK / math.cos(math.atan2(600, 4000)) if make is tilted_panel else TK
    assert whole.volume - cut_through.volume == pytest.approx(800 * 600 * vertical, rel=1e-6)


def test_a_panel_whose_heights_cannot_be_read_gets_the_storey_base_box(ifc2x3):
    use_model_units(ifc2x3)
    (opening,) = Utils.CreateHolesInSlab(ifc2x3, bare_panel(ifc2x3, 12000), SLAB, [hole()], 150.0)
    box = Shape(opening)
    assert (box.min[2], box.max[2]) == pytest.approx((0.0, 10000.0))


@pytest.mark.parametrize("row, message", [
    (hole(shape="1,800"), "item 2 of ShapeVal '1,800' is not a finite number: None"),
    (hole(shape="1,800,wide"), "item 2 of ShapeVal '1,800,wide' is not a finite number: 'wide'"),
    (hole(shape=None), "item 1 of ShapeVal None is not a finite number: None"),
    (hole(x0=None), "X0 is not a finite number: None"),
    (hole(rotation=float("nan")), "Rotation is not a finite number: nan"),
])
def test_an_opening_row_that_cannot_be_read_is_an_error_naming_it(ifc2x3, row, message):
    with pytest.raises(ValueError, match="^" + re.escape("SlabHole_5: " + message) + "$"):
        Utils.CreateHolesInSlab(ifc2x3, panel(ifc2x3), SLAB, [row], 150.0)
