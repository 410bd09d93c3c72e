"""Arc beams and haunched beams built from hand-made rows: revolved sections, side views extruded across."""
import math
import re

import numpy as np
import pytest

import Utils
from rows import beam_row, std_flr_row
from shapes import Shape, body_item, use_model_units

R = 5000
RECT = "1,250,500"


def build(f, row, links=None, height=3000):
    return Utils.CreateBeam(f, row, std_flr_row(height), links)


def arc_row(id, p1, p2, centre=(0, 0), shape=RECT, kind=1, **kw):
    return beam_row(id, p1, p2, 1, 2, shape=shape, kind=kind, arc=-5, centre=centre, **kw)


def polar(degrees):
    """The point of the circle of radius R about the origin at a polar angle."""
    a = math.radians(degrees)
    return (R * math.cos(a), R * math.sin(a))


def face_at_y0(shape):
    """The vertices of the section that lies in the plane y = 0."""
    v = shape.verts[np.abs(shape.verts[:, 1]) < 1e-6]
    return np.unique(np.round(v, 6), axis=0)


@pytest.fixture
def f(ifc4):
    return use_model_units(ifc4)


# ---------------------------------------------------------------- arc beams

@pytest.mark.parametrize("end2, angle, sense", [
    (polar(90), 90, 1),
    (polar(-90), 90, -1),     # also ends three quarters of a turn apart the other way: the quarter is built
    (polar(150), 150, 1),
    (polar(-150), 150, -1),
])
def test_an_arc_beam_revolves_its_section_along_the_shorter_arc_from_end_1_to_end_2(f, end2, angle, sense):
    (beam,) = build(f, arc_row(1, (R, 0), end2))
    assert beam.is_a("IfcBeam") and beam.Name == "Beam_1"
    solid = body_item(beam)
    assert solid.is_a("IfcRevolvedAreaSolid") and solid.Angle == pytest.approx(angle)
    frame = beam.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == pytest.approx((R, 0, 2750))
    assert frame.Axis.DirectionRatios == pytest.approx((0, sense, 0))  # the tangent towards end 2
    shape = Shape(beam)
    # Every point lies between the ray through end 1 and the ray through end 2.
    turn = np.degrees(np.arctan2(shape.verts[:, 1], shape.verts[:, 0])) * sense
    assert turn.min() == pytest.approx(0, abs=1e-6) and turn.max() == pytest.approx(angle)
    radius = np.hypot(shape.verts[:, 0], shape.verts[:, 1])
    assert radius.min() == pytest.approx(R - 125, abs=0.5) and radius.max() == pytest.approx(R + 125, abs=0.5)
    assert shape.min[2] == pytest.approx(2500) and shape.max[2] == pytest.approx(3000)
    assert shape.volume == pytest.approx(250 * 500 * R * math.radians(angle), rel=1e-3)


@pytest.mark.parametrize("ecc", [100, -100])
def test_an_arc_beam_is_shifted_along_the_radius_by_its_eccentricity(f, ecc):
    # Centre (1000, 2000), clockwise from (1000 + R, 2000) to (1000, 2000 - R).
    (beam,) = build(f, arc_row(1, (1000 + R, 2000), (1000, 2000 - R), centre=(1000, 2000), ecc=ecc))
    axis = body_item(beam).Axis
    assert axis.Location.Coordinates == pytest.approx((R + ecc, 0, 0))
    shape = Shape(beam)
    radius = np.hypot(shape.verts[:, 0] - 1000, shape.verts[:, 1] - 2000)
    assert radius.min() == pytest.approx(R + ecc - 125, abs=0.5)
    assert radius.max() == pytest.approx(R + ecc + 125, abs=0.5)
    # The end section lies on the ray from the centre through end 2.
    assert shape.min[1] == pytest.approx(2000 - R - ecc - 125, abs=0.5)
    assert np.abs(shape.verts[:, 0] - 1000).min() == pytest.approx(0, abs=1e-6)


@pytest.mark.parametrize("shape, kind", [
    ("29,20,600,300,30", 29),        # T
    ("28,20,400,300,20", 28),        # angle
    ("28,20,400,300,30", 28),        # angle of unequal legs, drawn as an outline
    ("5,20,600,300,30,300,30", 5),   # channel
])
@pytest.mark.parametrize("end2, tangent_end", [((0, R), (R, 3000)), ((0, -R), (R, -3000))])
def test_an_asymmetric_section_stands_on_an_arc_as_on_a_straight_beam_along_its_tangent(f, shape, kind, end2,
                                                                                       tangent_end):
    # Both arc senses: a counter-clockwise arc must not turn the section over.
    (arc,) = build(f, arc_row(1, (R, 0), end2, shape=shape, kind=kind))
    (straight,) = build(f, beam_row(2, (R, 0), tangent_end, 1, 2, shape=shape, kind=kind))
    start, expected = face_at_y0(Shape(arc)), face_at_y0(Shape(straight))
    assert len(start) >= 6  # the whole section: an angle has six corners
    assert np.allclose(start.min(axis=0), expected.min(axis=0)) and np.allclose(start.max(axis=0), expected.max(axis=0))
    assert start.shape == expected.shape and np.allclose(start, expected, atol=1e-6)


@pytest.mark.parametrize("shape, kind, first", [
    ("13,300,600,10,400,200,16", 13, "IfcRectangleProfileDef"),   # two materials: the first only
    ("22,200,200,600,400,10,16,16", 22, "IfcIShapeProfileDef"),  # tapered: its start section
])
def test_an_arc_beam_is_one_beam_of_its_first_profile(f, shape, kind, first):
    products = build(f, arc_row(1, (R, 0), (0, R), shape=shape, kind=kind))
    assert [p.is_a() for p in products] == ["IfcBeam"]
    solid = body_item(products[0])
    assert solid.is_a("IfcRevolvedAreaSolid") and solid.SweptArea.is_a(first)


@pytest.mark.parametrize("row, printed", [
    (arc_row(7, (R, 0), (0, R), shape="26,250,500", kind=26), "Beam_7, 截面类型26未定义\n"),
    (arc_row(7, (R, 0), (0, 0)), "Beam_7, 圆弧端点与圆心重合，未生成\n"),
    (arc_row(7, (0, 0), (0, R)), "Beam_7, 圆弧端点与圆心重合，未生成\n"),
])
def test_an_arc_beam_that_cannot_be_built_is_reported_and_gives_nothing(f, capsys, row, printed):
    before = len(list(f))
    assert build(f, row) == []
    assert capsys.readouterr().out == printed
    assert len(list(f)) == before


def test_a_tapered_arc_beam_has_no_profile_under_ifc2x3(ifc2x3, capsys):
    assert build(ifc2x3, arc_row(7, (R, 0), (0, R), shape="22,200,200,600,400,10,16,16", kind=22)) == []
    assert capsys.readouterr().out == "Beam_7, 截面类型22未定义\n"


# ---------------------------------------------------------------- haunched beams

def outline(profile):
    return [tuple(p.Coordinates) for p in profile.OuterCurve.Points]


@pytest.fixture
def any_schema(ifcfile):
    return use_model_units(ifcfile)


def test_a_haunch_is_its_side_view_extruded_across_the_beam_under_either_schema(any_schema):
    # Its ends differ in height, but it stays level at end 1's top; its eccentricity moves it to the left.
    row = beam_row(1, (0, 0), (6000, 0), 1, 2, shape="21,300,800,500", kind=21, ecc=100, hdiff=(0, -300))
    (beam,) = build(any_schema, row)
    solid = body_item(beam)
    profile = solid.SweptArea
    assert profile.is_a("IfcArbitraryClosedProfileDef") and profile.ProfileName == "21,300,800,500"
    assert outline(profile) == [(0, 0), (6000, 0), (6000, 500), (0, 800)]
    assert solid.Depth == 300 and beam.Description is None
    shape = Shape(beam)
    assert np.allclose(shape.min, (0, -50, 2200)) and np.allclose(shape.max, (6000, 250, 3000))
    assert shape.max[2] == pytest.approx(3000)
    v = shape.verts
    assert v[v[:, 0] > 5999][:, 2].min() == pytest.approx(2500)
    assert shape.volume == pytest.approx(300 * (800 + 500) / 2 * 6000)


def test_a_haunched_box_is_its_host_with_its_hollow_as_a_related_opening(any_schema):
    f = any_schema
    row = beam_row(3, (0, 0), (6000, 0), 1, 2, shape="23,400,900,600,20,12", kind=23)
    host, opening = build(f, row)
    assert (host.is_a(), host.Name, opening.is_a(), opening.Name) == ("IfcBeam", "Beam_3", "IfcOpeningElement",
                                                                     "Hole_3")
    (rel,) = f.by_type("IfcRelVoidsElement")
    assert (rel.RelatingBuildingElement, rel.RelatedOpeningElement) == (host, opening)
    assert rel.OwnerHistory == f.by_type("IfcOwnerHistory")[0] and rel.Name is None
    outer = body_item(host)
    assert outer.SweptArea.ProfileName is None and outline(outer.SweptArea) == [(0, 0), (6000, 0), (6000, 600),
                                                                                (0, 900)]
    hollow = body_item(opening)
    assert outline(hollow.SweptArea) == [(0, 0), (6040, 0), (6040, 560), (0, 860)]
    assert hollow.Depth == 376
    assert opening.ObjectPlacement.RelativePlacement.Location.Coordinates == pytest.approx((-20, -188, 2980))
    # The hollow runs through both ends, between the side plates, under the top plate.
    hole = Shape(opening)
    assert np.allclose(hole.min, (-20, -188, 2980 - 860)) and np.allclose(hole.max, (6020, 188, 2980))
    # What remains: the outer haunch less the hollow inside it (whose depth
    # within the host averages 750 - 2 * 20).
    assert Shape(host).volume == pytest.approx(400 * 750 * 6000 - 376 * 6000 * 710)


@pytest.mark.parametrize("shape, kind, item", [
    ("23,400,900,600,20", 23, "5 of the ShapeVal of its section '23,400,900,600,20' is not a finite number: None"),
    ("21,300,abc,500", 21, "2 of the ShapeVal of its section '21,300,abc,500' is not a finite number: 'abc'"),
    ("21,300,nan,500", 21, "2 of the ShapeVal of its section '21,300,nan,500' is not a finite number: 'nan'"),
])
def test_a_haunched_section_without_its_items_is_an_error_naming_the_beam(f, shape, kind, item):
    with pytest.raises(ValueError, match="^" + re.escape("Beam_7: item " + item) + "$"):
        build(f, beam_row(7, (0, 0), (6000, 0), 1, 2, shape=shape, kind=kind))
