"""Columns through Utils.CreateColumn: elements, placements and solids as a user sees them."""
import math
import threading

import numpy as np
import pytest

import config
import Utils
from shapes import Shape

STOREY = 3000


def column(shape="1,400,600", kind=1, x=1000, y=2000, rotation=0, eccx=0, eccy=0, hdiffb=0, hdiff=0, id=12):
    """A column row: StdFlrID, ID, EccX, EccY, JtID, X, Y, ShapeVal, Rotation, HDiffB, Kind, Mat, HDiff."""
    return (1, id, eccx, eccy, 5, x, y, shape, rotation, hdiffb, kind, 6, hdiff)


def std_floor(height=STOREY):
    return (1, height, "0,120", 1)


def turned_box(center, b, h, degrees):
    """World extents in plan of a b by h rectangle centred on `center` and turned by `degrees`."""
    a = math.radians(degrees)
    ex = abs(b / 2 * math.cos(a)) + abs(h / 2 * math.sin(a))
    ey = abs(b / 2 * math.sin(a)) + abs(h / 2 * math.cos(a))
    return np.array([center[0] - ex, center[1] - ey]), np.array([center[0] + ex, center[1] + ey])


def assert_plan(shape, center, b, h, degrees):
    low, high = turned_box(center, b, h, degrees)
    assert np.allclose(shape.min[:2], low, atol=1e-6) and np.allclose(shape.max[:2], high, atol=1e-6)


def entity_count(f):
    return len(list(f))


@pytest.mark.parametrize("hdiffb, hdiff, foot, head", [
    (0, 0, 0, 3000),
    (200, -100, 200, 2900),
    (-300, 150.5, -300, 3150.5),
])
def test_a_column_stands_from_its_foot_offset_to_the_storey_top_plus_its_head_offset(ifcfile, hdiffb, hdiff, foot,
                                                                                      head):
    (element,) = Utils.CreateColumn(ifcfile, column(hdiffb=hdiffb, hdiff=hdiff), std_floor())
    assert element.is_a() == "IfcColumn" and element.Name == "Columm_12"
    frame = element.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (1000.0, 2000.0, float(hdiffb))
    assert frame.Axis == config.directionZ and frame.RefDirection == config.directionX
    (rep,) = element.Representation.Representations
    (solid,) = rep.Items
    assert rep.RepresentationType == "SweptSolid" and solid.Position == config.placement
    assert solid.Depth == head - foot

    shape = Shape(element)
    assert_plan(shape, (1000, 2000), 400, 600, 0)
    assert (shape.min[2], shape.max[2]) == pytest.approx((foot, head))
    assert shape.volume == pytest.approx(400 * 600 * (head - foot))


def test_hung_under_its_storey_a_column_stands_at_the_storey_elevation(ifc2x3):
    # The driver reuses the column's own frame under the storey's placement.
    (element,) = Utils.CreateColumn(ifc2x3, column(hdiffb=200), std_floor())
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
    (element,) = Utils.CreateColumn(ifcfile, column(rotation=rotation, eccx=eccx, eccy=eccy), std_floor())
    frame = element.ObjectPlacement.RelativePlacement
    a = math.radians(rotation)
    assert np.allclose(frame.Location.Coordinates, (*origin, 0.0))
    assert np.allclose(frame.RefDirection.DirectionRatios, (math.cos(a), math.sin(a), 0.0))
    shape = Shape(element)
    assert_plan(shape, origin, 400, 600, rotation)
    assert shape.volume == pytest.approx(400 * 600 * STOREY)


def test_a_tapered_column_in_ifc4_is_one_solid_from_the_start_to_the_end_profile(ifc4):
    result = Utils.CreateColumn(ifc4, column("21,400,600,300", kind=21, hdiffb=100, rotation=90), std_floor())
    (element,) = result
    assert element.is_a() == "IfcColumn" and element.Name == "Columm_12"
    assert not ifc4.by_type("IfcElementAssembly")
    (solid,) = element.Representation.Representations[0].Items
    assert solid.is_a() == "IfcExtrudedAreaSolidTapered"
    assert (solid.SweptArea.YDim, solid.EndSweptArea.YDim) == (600.0, 300.0)
    shape = Shape(element)
    foot, head = shape.at_z(100), shape.at_z(3000)
    # Turned by 90 degrees: the depth runs along x.
    assert np.allclose(np.ptp(foot, axis=0)[:2], [600, 400]) and np.allclose(np.ptp(head, axis=0)[:2], [300, 400])


def test_a_tapered_column_in_ifc2x3_is_reported_and_skipped(ifc2x3, capsys):
    before = entity_count(ifc2x3)
    assert Utils.CreateColumn(ifc2x3, column("21,400,600,300", kind=21), std_floor()) == []
    assert capsys.readouterr().out == "Column_12, 截面类型21未定义\n"
    assert entity_count(ifc2x3) == before


def test_a_two_material_column_is_an_assembly_of_two_parts_in_one_place(ifcfile):
    # A steel tube filled with concrete, turned by 30 degrees and shifted.
    plain_before = Utils.CreateColumn(ifcfile, column(id=1), std_floor())[0]
    row = column("14,400,600,400,600,20,20", kind=14, rotation=30, eccx=100, eccy=-40)
    (assembly,) = Utils.CreateColumn(ifcfile, row, std_floor())
    plain_after = Utils.CreateColumn(ifcfile, column(id=2, shape="1,300,300"), std_floor())[0]

    assert assembly.is_a() == "IfcElementAssembly" and assembly.Name == "Column_12"
    assert assembly.ObjectPlacement is None and assembly.Representation is None
    (rel,) = assembly.IsDecomposedBy
    first, second = rel.RelatedObjects
    assert (first.Name, second.Name) == ("Column_12_1", "Columm_12_2")
    assert first.is_a("IfcColumn") and second.is_a("IfcColumn")

    # The second part stands on the unshifted foot point with the world axes;
    # its solid has a frame of its own that carries the shift and the turn.
    frame2 = second.ObjectPlacement.RelativePlacement
    assert frame2.Location.Coordinates == (1000.0, 2000.0, 0.0)
    assert frame2.Axis == config.directionZ and frame2.RefDirection == config.directionX
    (solid2,) = second.Representation.Representations[0].Items
    assert solid2.Position != config.placement
    assert np.allclose(solid2.Position.RefDirection.DirectionRatios, (math.cos(math.pi / 6), 0.5, 0.0))
    for plain in (plain_before, plain_after, first):
        assert plain.Representation.Representations[0].Items[0].Position == config.placement
    assert config.placement.Axis is None and config.placement.RefDirection is None

    a = math.radians(30)
    center = (1000 + 100 * math.cos(a) + 40 * math.sin(a), 2000 + 100 * math.sin(a) - 40 * math.cos(a))
    inner, outer = Shape(first), Shape(second)
    assert_plan(inner, center, 360, 560, 30)   # the concrete fills the tube
    assert_plan(outer, center, 400, 600, 30)
    assert (outer.min[2], outer.max[2]) == pytest.approx((0, STOREY))
    assert inner.volume == pytest.approx(360 * 560 * STOREY)
    assert outer.volume == pytest.approx((400 * 600 - 360 * 560) * STOREY)


def test_a_two_material_column_without_turn_or_shift_shares_the_identity_placement(ifc2x3):
    # A tube of outer diameter 800 first, then the core of diameter 700 that fills it.
    (assembly,) = Utils.CreateColumn(ifc2x3, column("12,800,700", kind=12), std_floor())
    for part, radius in zip(assembly.IsDecomposedBy[0].RelatedObjects, (400, 350)):
        assert part.Representation.Representations[0].Items[0].Position == config.placement
        shape = Shape(part)
        assert np.allclose(shape.min, [1000 - radius, 2000 - radius, 0], atol=1)
        assert np.allclose(shape.max, [1000 + radius, 2000 + radius, 3000], atol=1)


@pytest.mark.parametrize("kind, id, line", [
    (26, 12, "Column_12, 截面类型26未定义"),
    (999.0, 7.0, "Column_7.0, 截面类型999.0未定义"),
    (None, 3, "Column_3, 截面类型None未定义"),
])
def test_a_kind_without_a_profile_is_reported_and_creates_nothing(ifcfile, capsys, kind, id, line):
    before = entity_count(ifcfile)
    assert Utils.CreateColumn(ifcfile, column("26,1,2", kind=kind, id=id), std_floor()) == []
    assert capsys.readouterr().out == line + "\n"
    assert entity_count(ifcfile) == before


@pytest.mark.parametrize("height, hdiffb, hdiff, line", [
    (3000, 3000, 0, "Column_12, 柱长度0不大于0"),
    (3000, 0, -3000.0, "Column_12, 柱长度0.0不大于0"),
    (3000, 2500, -800, "Column_12, 柱长度-300不大于0"),
])
def test_a_column_without_positive_length_is_reported_and_skipped(ifcfile, capsys, height, hdiffb, hdiff, line):
    assert Utils.CreateColumn(ifcfile, column(hdiffb=hdiffb, hdiff=hdiff), std_floor(height)) == []
    assert capsys.readouterr().out == line + "\n"
    assert not ifcfile.by_type("IfcColumn") and not ifcfile.by_type("IfcExtrudedAreaSolid")


@pytest.mark.parametrize("row, field", [
    (column(eccx=None), "EccX"),
    (column(rotation="30"), "Rotation"),
    (column(hdiff=None), "HDiff"),
])
def test_a_field_that_is_not_a_number_is_an_error_naming_the_column(ifc2x3, row, field):
    with pytest.raises(ValueError, match=f"Column_12: {field} is not a number"):
        Utils.CreateColumn(ifc2x3, row, std_floor())


def test_a_malformed_section_text_is_an_error(ifc2x3):
    with pytest.raises(ValueError, match="not a number"):
        Utils.CreateColumn(ifc2x3, column("1,400,abc"), std_floor())


def test_columns_built_from_several_threads_at_once_get_unique_globalids(ifc4):
    shapes = ["1,400,600", "14,400,600,400,600,20,20", "21,400,600,300", "3,500"]
    kinds = [1, 14, 21, 3]
    results, errors = {}, []

    def build(t):
        try:
            for i in range(40):
                n = t * 100 + i
                row = column(shapes[n % 4], kind=kinds[n % 4], id=n, rotation=n % 90, eccx=n % 7)
                results[n] = Utils.CreateColumn(ifc4, row, std_floor())
        except Exception as e:  # reported on the main thread
            errors.append(e)

    threads = [threading.Thread(target=build, args=(t,)) for t in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not errors
    assert len(results) == 320 and all(len(r) == 1 for r in results.values())
    assert all(r[0].Name.endswith(f"_{n}") for n, r in results.items())
    rooted = ifc4.by_type("IfcRoot")
    assert len({e.GlobalId for e in rooted}) == len(rooted)
    # 240 single columns, 80 assemblies of two parts each with their relation
    assert len(ifc4.by_type("IfcColumn")) == 240 + 160 and len(ifc4.by_type("IfcRelAggregates")) == 80
