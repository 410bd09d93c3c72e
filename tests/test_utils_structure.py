"""Element builders: extruded and revolved element solids, assemblies, GlobalIds and materials."""
import math
import string

import numpy as np
import pytest

import config
import Utils
from App import Vector
from shapes import Shape, body_item, body_representation, box, rectangle, use_model_units

GUID_ALPHABET = set(string.digits + string.ascii_uppercase + string.ascii_lowercase + "_$")


def straight(f, L=1000.0, section=None, **kw):
    """A 100 by 100 column at the origin, straight up, with the given optional arguments."""
    return Utils.CreateStraightStructure(f, "Column", "C", section or rectangle(f, 100, 100), L, (0, 0, 0),
                                         (0, 0, 1), (1, 0, 0), **kw)


def test_a_slab_panel_gets_its_name_frame_and_swept_body(ifcfile):
    use_model_units(ifcfile)
    ref = Vector(3, 4, 0)
    slab = Utils.CreateStraightStructure(ifcfile, "Slab", "Slab_7", rectangle(ifcfile, 1000, 2000), 150,
                                         (1000, 2000, 2850), (0, 0, 1), ref)
    assert slab.is_a("IfcSlab") and slab.Name == "Slab_7" and len(slab.GlobalId) == 22
    assert slab.OwnerHistory == ifcfile.by_type("IfcOwnerHistory")[0]
    assert slab.Description is None and slab.ObjectType is None and slab.Tag is None

    placement = slab.ObjectPlacement
    assert placement.is_a("IfcLocalPlacement") and placement.PlacementRelTo is None
    frame = placement.RelativePlacement
    assert frame.Location.Coordinates == (1000.0, 2000.0, 2850.0)
    assert frame.Axis == config.directionZ
    assert frame.RefDirection != config.directionX and frame.RefDirection.DirectionRatios == (0.6, 0.8, 0.0)
    assert tuple(ref) == (0.6, 0.8, 0.0)  # the caller's vector was normalised in place

    rep, solid = body_representation(slab), body_item(slab)
    assert rep.ContextOfItems == ifcfile.by_type("IfcGeometricRepresentationContext")[0]
    assert (rep.RepresentationIdentifier, rep.RepresentationType) == ("Body", "SweptSolid")
    assert solid.is_a() == "IfcExtrudedAreaSolid" and solid.Depth == 150.0
    assert solid.Position == config.placement and solid.ExtrudedDirection == config.directionZ

    # The rectangle's x axis runs along (0.6, 0.8): its corners, seen from above.
    shape = Shape(slab)
    x, y = np.array([0.6, 0.8]), np.array([-0.8, 0.6])
    corners = [np.array([1000, 2000]) + sx * 500 * x + sy * 1000 * y for sx in (-1, 1) for sy in (-1, 1)]
    assert np.allclose(shape.min, [*np.min(corners, axis=0), 2850], atol=1e-6)
    assert np.allclose(shape.max, [*np.max(corners, axis=0), 3000], atol=1e-6)
    assert shape.volume == pytest.approx(1000 * 2000 * 150)


def test_the_member_frame_turns_the_profile_with_local_y_as_z_cross_x(ifc2x3):
    # Z along +X and X along -Y give local Y = Z x X = (0, 0, -1): a profile
    # point at y = 100 lies 100 below the member axis.
    element = Utils.CreateStraightStructure(ifc2x3, "Beam", "B", rectangle(ifc2x3, 20, 20, y=100), 3000,
                                            (0, 0, 0), (1, 0, 0), (0, -1, 0))
    shape = Shape(element)
    assert np.allclose(shape.min, [0, -10, -110]) and np.allclose(shape.max, [3000, 10, -90])


@pytest.mark.parametrize("planes, z_range", [
    ([((0, 0, 100), (0, 0, 1)), ((0, 0, 900), (0, 0, -1))], (100, 900)),
    ([((0, 0, 300), Vector(0, 0, 2))], (300, 1000)),  # the normal need not be a unit vector
    ([((0, 0, 300), (0, 0, -1))], (0, 300)),
])
def test_clip_planes_keep_the_side_their_normals_point_to(ifcfile, planes, z_range):
    element = straight(ifcfile, clip_planes=planes)
    rep, item = body_representation(element), body_item(element)
    assert rep.RepresentationType == "Clipping"
    # Each plane clips the result of the one before; the first clips the swept solid.
    for point, normal in reversed(planes):
        assert item.is_a() == "IfcBooleanClippingResult" and item.Operator == "DIFFERENCE"
        half = item.SecondOperand
        assert half.is_a("IfcHalfSpaceSolid") and half.AgreementFlag is True
        plane_frame = half.BaseSurface.Position
        assert plane_frame.Location.Coordinates == tuple(map(float, point))
        assert plane_frame.Axis.DirectionRatios == tuple(map(float, normal))
        # a reference direction across the normal, as IFC wants with an axis
        assert abs(np.dot(plane_frame.RefDirection.DirectionRatios, normal)) < 1e-12
        assert plane_frame.Axis not in (config.directionX, config.directionY, config.directionZ)
        item = item.FirstOperand
    assert item.is_a("IfcExtrudedAreaSolid")

    shape = Shape(element)
    assert (shape.min[2], shape.max[2]) == pytest.approx(z_range)
    assert shape.volume == pytest.approx(100 * 100 * (z_range[1] - z_range[0]))


@pytest.mark.parametrize("planes", [None, []])
def test_no_clip_planes_leave_the_swept_solid_alone(ifc2x3, planes):
    element = straight(ifc2x3, clip_planes=planes)
    rep, item = body_representation(element), body_item(element)
    assert rep.RepresentationType == "SweptSolid" and item.is_a() == "IfcExtrudedAreaSolid"
    assert not ifc2x3.by_type("IfcBooleanClippingResult")


@pytest.mark.parametrize("planes, kind, volume", [
    # union adds 1000..1500, cut removes 0..200; a body with a union or cut is CSG
    (None, "CSG", 100 * 100 * 1300),
    # the plane keeps 0..900 of the column; the union is added after it, so the top is kept
    ([((0, 0, 900), (0, 0, -1))], "CSG", 100 * 100 * (700 + 500)),
])
def test_union_is_added_after_the_clip_planes_and_cut_subtracted_last(ifcfile, planes, kind, volume):
    union, cut = box(ifcfile, 100, 100, 500, 1000), box(ifcfile, 200, 200, 200, 0)
    element = straight(ifcfile, clip_planes=planes, union=union, cut=cut)
    rep, item = body_representation(element), body_item(element)
    assert rep.RepresentationType == kind
    assert item.is_a() == "IfcBooleanResult" and item.Operator == "DIFFERENCE" and item.SecondOperand == cut
    united = item.FirstOperand
    assert united.is_a() == "IfcBooleanResult" and united.Operator == "UNION" and united.SecondOperand == union
    assert united.FirstOperand.is_a() == ("IfcBooleanClippingResult" if planes else "IfcExtrudedAreaSolid")

    shape = Shape(element)
    assert (shape.min[2], shape.max[2]) == pytest.approx((200, 1500))
    assert shape.volume == pytest.approx(volume)


def test_an_end_profile_makes_one_tapered_solid_in_ifc4(ifc4):
    element = straight(ifc4, section2=rectangle(ifc4, 200, 300))
    item = body_item(element)
    assert item.is_a() == "IfcExtrudedAreaSolidTapered" and item.Depth == 1000.0
    assert not [s for s in ifc4.by_type("IfcExtrudedAreaSolid") if s.is_a() == "IfcExtrudedAreaSolid"]
    shape = Shape(element)
    foot, head = shape.at_z(0), shape.at_z(1000)
    assert np.allclose(np.ptp(foot, axis=0)[:2], [100, 100]) and np.allclose(np.ptp(head, axis=0)[:2], [200, 300])


def test_an_end_profile_in_an_ifc2x3_file_is_an_error_that_creates_nothing(ifc2x3):
    start, end = rectangle(ifc2x3, 100, 100), rectangle(ifc2x3, 200, 200)
    before = len(list(ifc2x3))
    with pytest.raises(ValueError, match="IFC4"):
        straight(ifc2x3, section=start, section2=end)
    assert len(list(ifc2x3)) == before


def test_a_solid_frame_of_its_own_sweeps_along_its_axis_and_leaves_the_shared_placement_alone(ifcfile):
    element = straight(ifcfile, L=500, solid_position=(0, 0, 0), solid_direction=(0, 1, 0),
                       solid_refDirection=(1, 0, 0))
    item = body_item(element)
    frame = item.Position
    assert frame != config.placement
    assert frame.Axis == config.directionY and frame.RefDirection == config.directionX
    assert item.ExtrudedDirection == config.directionZ
    assert config.placement.Axis is None and config.placement.RefDirection is None
    assert config.placement.Location.Coordinates == (0.0, 0.0, 0.0)
    shape = Shape(element)
    assert shape.min[1] == pytest.approx(0) and shape.max[1] == pytest.approx(500)


@pytest.mark.parametrize("solid_position, shared", [
    (Vector(0.001, 0, 0), True),   # equal to the origin by Vector equality
    ((0.001, 0, 0), True),         # three numbers likewise, as the member builders' frames
    ((0, 0, 0), True),
    (Vector(0, 0, 0.01), False),
    ((0, 0, 0.01), False),
])
def test_the_solid_frame_is_the_shared_placement_only_at_the_origin(ifc2x3, solid_position, shared):
    item = body_item(straight(ifc2x3, solid_position=solid_position))
    assert (item.Position == config.placement) is shared
    if not shared:
        assert item.Position.Location.Coordinates == tuple(solid_position)


@pytest.mark.parametrize("direction, shared, ratios, after", [
    (Vector(0, 0, 5), True, None, (0.0, 0.0, 1.0)),
    ((0, 0, 5), False, (0.0, 0.0, 5.0), None),
    ((0, 0, 1), True, None, None),
    (Vector(0, 0, 1.000001), False, (0.0, 0.0, 1.000001), (0.0, 0.0, 1.000001)),
])
def test_a_direction_is_a_shared_axis_only_when_exactly_one(ifc2x3, direction, shared, ratios, after):
    element = Utils.CreateStraightStructure(ifc2x3, "Column", "C", rectangle(ifc2x3, 10, 10), 10, (0, 0, 0),
                                            direction, (1, 0, 0))
    axis = element.ObjectPlacement.RelativePlacement.Axis
    assert (axis == config.directionZ) is shared
    if ratios:
        assert axis.DirectionRatios == ratios
    if after:
        assert tuple(direction) == after


def test_optional_arguments_may_be_given_by_position(ifc2x3):
    # solid_position, solid_refDirection, solid_direction, clip_planes, section2, cut, union
    union = box(ifc2x3, 10, 10, 10, 100)
    element = Utils.CreateStraightStructure(ifc2x3, "Column", "C", rectangle(ifc2x3, 10, 10), 50, (0, 0, 0),
                                            (0, 0, 1), (1, 0, 0), (0, 0, 0), (0, 1, 0), (0, 0, 1), None, None,
                                            None, union)
    item = body_item(element)
    assert item.Operator == "UNION" and item.FirstOperand.Position.RefDirection == config.directionY


def test_a_clip_plane_needs_a_point_and_a_normal(ifc2x3):
    with pytest.raises(IndexError, match="clip plane 0"):
        straight(ifc2x3, clip_planes=[((0, 0, 100),)])


def arc_builder(f, word="Beam", direction=(0, 0, 1), angle=90):
    """The call that builds a 100 by 100 member turned 90 degrees about the axis through
    (1000, 0, 0) along +Y, its arguments made in the file."""
    axis = f.create_entity("IfcAxis1Placement", f.create_entity("IfcCartesianPoint", (1000.0, 0.0, 0.0)),
                           f.create_entity("IfcDirection", (0.0, 1.0, 0.0)))
    profile = rectangle(f, 100, 100)
    return lambda: Utils.CreateArcStructure(f, word, "Arc", profile, axis, angle, (0, 0, 0), direction, (1, 0, 0))


def arc(f, word="Beam", direction=(0, 0, 1), angle=90):
    return arc_builder(f, word, direction, angle)()


def straight_builder(f, word):
    """The call that builds a 10 by 10 member 10 long with that word, its profile made in the file."""
    profile = rectangle(f, 10, 10)
    return lambda: Utils.CreateStraightStructure(f, word, "E", profile, 10, (0, 0, 0), (0, 0, 1), (1, 0, 0))


# builder, structure word, the entity it makes (None: an error)
WORDS = [(straight_builder, word, entity) for word, entity in [
    ("Beam", "IfcBeam"), ("Column", "IfcColumn"), ("Wall", "IfcWall"), ("Slab", "IfcSlab"),
    ("VirtualElement", "IfcVirtualElement"), ("Opening", "IfcOpeningElement"), ("Brace", "IfcMember"),
    ("Plate", None), ("beam", None), ("", None),
]] + [(arc_builder, word, entity) for word, entity in [
    ("Beam", "IfcBeam"), ("Wall", "IfcWall"), ("Slab", "IfcSlab"), ("Column", None), ("Opening", None),
]]


@pytest.mark.parametrize("builder, word, entity", WORDS,
                         ids=["%s:%s" % (b.__name__.split("_")[0], w) for b, w, _ in WORDS])
def test_each_structure_word_makes_its_element_type_and_an_unknown_one_creates_nothing(ifcfile, builder, word,
                                                                                      entity):
    build = builder(ifcfile, word)
    if entity:
        assert build().is_a() == entity
    else:
        before = len(list(ifcfile))
        with pytest.raises(ValueError, match="unknown structure type"):
            build()
        assert len(list(ifcfile)) == before


def test_a_quarter_circle_revolves_the_section_toward_its_end(ifcfile):
    use_model_units(ifcfile)
    element = arc(ifcfile)
    shape = Shape(element)
    # Start section in the plane z = 0 at the origin; end section in the plane
    # x = 1000 around (1000, 0, 1000); every point within 950..1050 of the axis.
    assert np.allclose(shape.min, [-50, -50, 0]) and np.allclose(shape.max, [1000, 50, 1050])
    radius = np.hypot(shape.verts[:, 0] - 1000, shape.verts[:, 2])
    assert radius.min() > 950 - 1e-6 and radius.max() < 1050 + 1e-6
    end = shape.verts[np.abs(shape.verts[:, 0] - 1000) < 1e-6]
    assert np.allclose(end.mean(axis=0), [1000, 0, 1000])
    assert shape.volume == pytest.approx(100 * 100 * 1000 * math.pi / 2, rel=1e-3)

    rep, item = body_representation(element), body_item(element)
    assert (rep.RepresentationIdentifier, rep.RepresentationType) == ("Body", "SweptSolid")
    assert item.is_a() == "IfcRevolvedAreaSolid" and item.Angle == 90.0 and item.Position == config.placement


def test_an_arc_member_frame_takes_its_directions_as_given_in_new_entities(ifc2x3):
    direction = Vector(0, 0, 5)
    first, second = arc(ifc2x3, direction=direction), arc(ifc2x3, direction=direction)
    assert tuple(direction) == (0.0, 0.0, 5.0)
    frames = [e.ObjectPlacement.RelativePlacement for e in (first, second)]
    assert all(f.Axis.DirectionRatios == (0.0, 0.0, 5.0) for f in frames)
    directions = {d.id() for f in frames for d in (f.Axis, f.RefDirection)}
    assert len(directions) == 4
    assert not directions & {config.directionX.id(), config.directionY.id(), config.directionZ.id()}


def test_create_guid_gives_distinct_ifc_globalids():
    ids = [Utils.create_guid() for _ in range(1000)]
    assert len(set(ids)) == len(ids)
    assert all(len(i) == 22 and set(i) <= GUID_ALPHABET and i[0] in "0123" for i in ids)


def test_an_assembly_aggregates_its_parts_in_order_without_placement_or_body(ifcfile):
    parts = [straight(ifcfile), straight(ifcfile)]
    before = [(p.ObjectPlacement, p.Representation, p.Name) for p in parts]
    assembly = Utils.CreateAssembly(ifcfile, "Column_12", parts[::-1])
    assert assembly.is_a() == "IfcElementAssembly" and assembly.Name == "Column_12"
    assert assembly.ObjectPlacement is None and assembly.Representation is None
    assert assembly.OwnerHistory == ifcfile.by_type("IfcOwnerHistory")[0] and len(assembly.GlobalId) == 22
    (rel,) = ifcfile.by_type("IfcRelAggregates")
    assert rel.Name == "Assembly" and rel.Description is None and rel.RelatingObject == assembly
    assert rel.RelatedObjects == tuple(parts[::-1]) and rel.GlobalId != assembly.GlobalId
    assert [(p.ObjectPlacement, p.Representation, p.Name) for p in parts] == before


def test_add_material_always_relates_a_new_concrete_material(ifc2x3):
    element = straight(ifc2x3)
    assert Utils.AddMaterial(ifc2x3, element, 5) is None
    Utils.AddMaterial(ifc2x3, element, mat="Steel")
    assert [m.Name for m in ifc2x3.by_type("IfcMaterial")] == ["Concrete", "Concrete"]
    rels = ifc2x3.by_type("IfcRelAssociatesMaterial")
    assert len(rels) == 2 and {r.RelatingMaterial for r in rels} == set(ifc2x3.by_type("IfcMaterial"))
    assert all(r.RelatedObjects == (element,) and r.Name is None and len(r.GlobalId) == 22 for r in rels)
