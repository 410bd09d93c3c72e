"""Columns through Utils.CreateColumn: elements, placements and solids as a user sees them."""
import math
import re

import numpy as np
import pytest

import config
import Utils
from rows import column_row, std_flr_row
from shapes import Shape, assert_plan, body_item, body_representation
from threads import run_together

STOREY = 3000


def entity_count(f):
    return len(list(f))


@pytest.mark.parametrize("hdiffb, hdiff, foot, head", [
    (0, 0, 0, 3000),
    (200, -100, 200, 2900),
    (-300, 150.5, -300, 3150.5),
])
def test_a_column_stands_from_its_foot_offset_to_the_storey_top_plus_its_head_offset(ifcfile, hdiffb, hdiff, foot,
                                                                                      head):
    (element,) = Utils.CreateColumn(ifcfile, column_row(hdiff_b=hdiffb, hdiff=hdiff), std_flr_row())
    assert element.is_a() == "IfcColumn" and element.Name == "Columm_12"
    frame = element.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (1000.0, 2000.0, float(hdiffb))
    assert frame.Axis == config.directionZ and frame.RefDirection == config.directionX
    rep, solid = body_representation(element), body_item(element)
    assert rep.RepresentationType == "SweptSolid" and solid.Position == config.placement
    assert solid.Depth == head - foot

    shape = Shape(element)
    assert_plan(shape, (1000, 2000), 400, 600, 0)
    assert (shape.min[2], shape.max[2]) == pytest.approx((foot, head))
    assert shape.volume == pytest.approx(400 * 600 * (head - foot))


def test_hung_under_its_storey_a_column_stands_at_the_storey_elevation(ifc2x3):
    # The driver reuses the column's own frame under the storey's placement.
    (element,) = Utils.CreateColumn(ifc2x3, column_row(hdiff_b=200), std_flr_row())
    storey_frame = ifc2x3.create_entity("IfcAxis2Placement3D",
                                        ifc2x3.create_entity("IfcCartesianPoint", (0.0, 0.0, 6000.0)), None, None)
    storey = ifc2x3.create_entity("IfcLocalPlacement", None, storey_frame)
    element.ObjectPlacement = ifc2x3.create_entity("IfcLocalPlacement", storey,
                                                   element.ObjectPlacement.RelativePlacement)
    shape = Shape(element)
    assert (shape.min[2], shape.max[2]) == pytest.approx((6200, 9000))
    assert_plan(shape, (1000, 2000), 400, 600, 0)


@pytest.mark.parametrize("rotation, eccx, eccy, origin", [
    (90, 100, 0, (1000, 2100)),      # the eccentricity turns with the column
    (90, 0, 50, (950, 2000)),
    (30, 100, 50, (1000 + 100 * math.cos(math.pi / 6) - 50 * 0.5, 2000 + 100 * 0.5 + 50 * math.cos(math.pi / 6))),
    (-45, 0, 0, (1000, 2000)),
])
def test_rotation_turns_the_section_and_the_eccentricity_is_given_in_the_turned_axes(ifcfile, rotation, eccx,
                                                                                     eccy, origin):
    (element,) = Utils.CreateColumn(ifcfile, column_row(rotation=rotation, ecc=(eccx, eccy)), std_flr_row())
    frame = element.ObjectPlacement.RelativePlacement
    a = math.radians(rotation)
    assert np.allclose(frame.Location.Coordinates, (*origin, 0.0))
    assert np.allclose(frame.RefDirection.DirectionRatios, (math.cos(a), math.sin(a), 0.0))
    shape = Shape(element)
    assert_plan(shape, origin, 400, 600, rotation)
    assert shape.volume == pytest.approx(400 * 600 * STOREY)


@pytest.mark.parametrize("kind, id, line", [
    (26, 12, "Column_12, 截面类型26未定义"),
    (999.0, 7.0, "Column_7.0, 截面类型999.0未定义"),
    (None, 3, "Column_3, 截面类型None未定义"),
])
def test_a_kind_without_a_profile_is_reported_and_creates_nothing(ifcfile, capsys, kind, id, line):
    before = entity_count(ifcfile)
    assert Utils.CreateColumn(ifcfile, column_row(id, shape="26,1,2", kind=kind), std_flr_row()) == []
    assert capsys.readouterr().out == line + "\n"
    assert entity_count(ifcfile) == before


@pytest.mark.parametrize("height, hdiffb, hdiff, line", [
    (3000, 3000, 0, "Column_12, 柱长度0不大于0"),
    (3000, 0, -3000.0, "Column_12, 柱长度0.0不大于0"),
    (3000, 2500, -800, "Column_12, 柱长度-300不大于0"),
])
def test_a_column_without_positive_length_is_reported_and_skipped(ifcfile, capsys, height, hdiffb, hdiff, line):
    assert Utils.CreateColumn(ifcfile, column_row(hdiff_b=hdiffb, hdiff=hdiff), std_flr_row(height)) == []
    assert capsys.readouterr().out == line + "\n"
    assert not ifcfile.by_type("IfcColumn") and not ifcfile.by_type("IfcExtrudedAreaSolid")


@pytest.mark.parametrize("row, field", [
    (column_row(ecc=(None, 0)), "EccX is not a finite number: None"),
    (column_row(rotation="30"), "Rotation is not a finite number: '30'"),
    (column_row(hdiff=None), "HDiff is not a finite number: None"),
    (column_row(ecc=(0, float("inf"))), "EccY is not a finite number: inf"),
])
def test_a_field_that_is_not_a_finite_number_is_an_error_naming_the_column(ifc2x3, row, field):
    with pytest.raises(ValueError, match=r"^Column_12: %s$" % re.escape(field)):
        Utils.CreateColumn(ifc2x3, row, std_flr_row())


def test_a_malformed_section_text_is_an_error(ifc2x3):
    with pytest.raises(ValueError, match=r"^Column_12: item 2 of the ShapeVal of its section '1,400,abc' "
                                         r"is not a finite number: 'abc'$"):
        Utils.CreateColumn(ifc2x3, column_row(shape="1,400,abc"), std_flr_row())


def test_columns_built_from_several_threads_at_once_get_unique_globalids(ifc4):
    shapes = ["1,400,600", "14,400,600,400,600,20,20", "21,400,600,300", "3,500"]
    kinds = [1, 14, 21, 3]
    results = {}

    def build(t):
        for i in range(40):
            n = t * 100 + i
            row = column_row(n, shape=shapes[n % 4], kind=kinds[n % 4], rotation=n % 90, ecc=(n % 7, 0))
            results[n] = Utils.CreateColumn(ifc4, row, std_flr_row())

    assert run_together(build, [(t,) for t in range(8)]) == []
    assert len(results) == 320 and all(len(r) == 1 for r in results.values())
    assert all(r[0].Name.endswith(f"_{n}") for n, r in results.items())
    rooted = ifc4.by_type("IfcRoot")
    assert len({e.GlobalId for e in rooted}) == len(rooted)
    # 240 single columns, 80 assemblies of two parts each with their relation
    assert len(ifc4.by_type("IfcColumn")) == 240 + 160 and len(ifc4.by_type("IfcRelAggregates")) == 80
