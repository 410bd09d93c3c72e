"""Members of two-part sections: an assembly of two parts, built directly by the
member builders or through a whole conversion, for every member kind."""
import math

import numpy as np
import pytest

import config
import Utils
from conversion import convert, model, named
from rows import beam_row, brace_row, column_row, std_flr_row, sub_beam_row
from shapes import Shape, assert_plan, body_item, body_representation, use_model_units

COMPOSITE = "13,300,600,10,400,200,16"  # a rectangle and an I-section
TUBE = "14,400,600,400,600,20,20"       # a steel tube filled with concrete
ROUND_TUBE = "12,800,700"               # a tube of outer diameter 800, then the core of diameter 700 that fills it


# ---------------------------------------------------------------- the cases: how each is made, what else it shows

def sloped_beam(request, tmp_path):
    f = use_model_units(request.getfixturevalue("ifc4"))
    row = beam_row(9, (0, 0), (6000, 0), 1, 2, shape=COMPOSITE, kind=13, hdiff=(0, -300))
    return f, Utils.CreateBeam(f, row, std_flr_row(), [])


def sloped_beam_parts_lie_in_one_place(f, assembly, part1, part2):
    assert (part1.Description, part2.Description) == ("(0,0), (0,-300)", None)
    frame1, frame2 = (p.ObjectPlacement.RelativePlacement for p in (part1, part2))
    assert frame1.Location.Coordinates == frame2.Location.Coordinates
    assert frame1.Axis.DirectionRatios == frame2.Axis.DirectionRatios
    assert body_item(part1).Depth == body_item(part2).Depth == pytest.approx(math.hypot(6000, 300))


def beam_at_a_skew_joint(request, tmp_path):
    f = use_model_units(request.getfixturevalue("ifc4"))
    partner = beam_row(2, (0, 0), (1500, 1500 * math.sqrt(3)), 1, 9, shape="1,300,600")
    row = beam_row(9, (0, 0), (6000, 0), 1, 2, shape=COMPOSITE, kind=13)
    return f, Utils.CreateBeam(f, row, std_flr_row(), [(1, partner)])


def every_part_is_cut_at_the_skew_joint(f, assembly, *parts):
    # The partner's far face is the line x = (y - 300) / sqrt(3); each part's
    # farthest corner lies on it (the rectangle is 300 wide, the I-section 200).
    for part, half_width in zip(parts, (150, 100)):
        assert body_representation(part).RepresentationType == "Clipping"
        assert Shape(part).min[0] == pytest.approx((-half_width - 300) / math.sqrt(3))


def sub_beam(request, tmp_path):
    f = use_model_units(request.getfixturevalue("ifc4"))
    return f, Utils.CreateSubBeam(f, sub_beam_row(3, (0, 0), (6000, 0), COMPOSITE, 13), std_flr_row())


def sub_beam_parts_run_full_length(f, assembly, *parts):
    assert [body_item(p).Depth for p in parts] == [6000, 6000]
    assert [p.ObjectPlacement.RelativePlacement.Location.Coordinates for p in parts] == [(0, 0, 2700)] * 2


def brace(request, tmp_path):
    f = use_model_units(request.getfixturevalue("ifc4"))
    return f, Utils.CreateBrace(f, brace_row(4, (0, 0), (3000, 0), COMPOSITE, 13, rotation=30), std_flr_row())


def brace_parts_lie_the_same_way_on_one_axis(f, assembly, part1, part2):
    # The first part turns its solid inside a frame at end 1; the second is placed
    # in that turned frame itself: both sections lie the same way, centred on one axis.
    solid_frame, frame2 = body_item(part1).Position, part2.ObjectPlacement.RelativePlacement
    assert np.allclose(solid_frame.Axis.DirectionRatios, frame2.Axis.DirectionRatios)
    assert np.allclose(solid_frame.RefDirection.DirectionRatios, frame2.RefDirection.DirectionRatios)
    s1, s2 = Shape(part1), Shape(part2)
    assert np.allclose((s1.min + s1.max) / 2, (s2.min + s2.max) / 2)
    assert body_item(part1).Depth == body_item(part2).Depth == pytest.approx(math.hypot(3000, 3000))


def turned_tube_column(schema):
    def make(request, tmp_path):
        f = request.getfixturevalue(schema)
        # Plain columns around it show the shared identity placement left as it was.
        Utils.CreateColumn(f, column_row(1), std_flr_row())
        row = column_row(12, shape=TUBE, kind=14, rotation=30, ecc=(100, -40))
        result = Utils.CreateColumn(f, row, std_flr_row())
        Utils.CreateColumn(f, column_row(2, shape="1,300,300"), std_flr_row())
        return f, result
    return make


def tube_column_parts(f, assembly, first, second):
    assert assembly.ObjectPlacement is None and assembly.Representation is None
    assert len(assembly.IsDecomposedBy) == 1
    assert second.Name == "Columm_12_2"  # the second part keeps the plain column's spelling
    assert first.is_a("IfcColumn") and second.is_a("IfcColumn")
    # The second part stands on the unshifted foot point with the world axes;
    # its solid has a frame of its own that carries the shift and the turn.
    frame2 = second.ObjectPlacement.RelativePlacement
    assert frame2.Location.Coordinates == (1000.0, 2000.0, 0.0)
    assert frame2.Axis == config.directionZ and frame2.RefDirection == config.directionX
    solid2 = body_item(second)
    assert solid2.Position != config.placement
    assert np.allclose(solid2.Position.RefDirection.DirectionRatios, (math.cos(math.pi / 6), 0.5, 0.0))
    plain = [e for e in f.by_type("IfcColumn") if e.Name in ("Columm_1", "Columm_2")]
    assert len(plain) == 2
    for column in (*plain, first):
        assert body_item(column).Position == config.placement
    assert config.placement.Axis is None and config.placement.RefDirection is None

    a = math.radians(30)
    center = (1000 + 100 * math.cos(a) + 40 * math.sin(a), 2000 + 100 * math.sin(a) - 40 * math.cos(a))
    inner, outer = Shape(first), Shape(second)
    assert_plan(inner, center, 360, 560, 30)   # the concrete fills the tube
    assert_plan(outer, center, 400, 600, 30)
    assert (outer.min[2], outer.max[2]) == pytest.approx((0, 3000))
    assert outer.volume == pytest.approx((400 * 600 - 360 * 560) * 3000)


def round_column(request, tmp_path):
    f = request.getfixturevalue("ifc2x3")
    return f, Utils.CreateColumn(f, column_row(12, shape=ROUND_TUBE, kind=12), std_flr_row())


def round_column_parts_share_the_identity_placement(f, assembly, *parts):
    for part, radius in zip(parts, (400, 350)):
        assert body_item(part).Position == config.placement
        shape = Shape(part)
        assert np.allclose(shape.min, [1000 - radius, 2000 - radius, 0], atol=1)
        assert np.allclose(shape.max, [1000 + radius, 2000 + radius, 3000], atol=1)


def converted(add):
    """A whole conversion of a one-floor model with the member `add(db)` puts in it."""
    def make(request, tmp_path):
        db = model(tmp_path / "m.db")
        name = add(db)
        f = convert(db, tmp_path / "m.ifc")
        return f, [named(f, name)]
    return make


def converted_beam(db):
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(13, COMPOSITE), id=1)
    return "Beam_1"


def only_the_assembly_is_in_the_storey(f, assembly, *parts):
    assert assembly.ContainedInStructure and not any(p.ContainedInStructure for p in parts)


def converted_sub_beam(db):
    db.sub_beam(db.sf, (0, 3000), (6000, 3000), db.beam_sect(13, COMPOSITE), id=6)
    return "SubBeam_6"


def converted_brace(db):
    db.brace(db.sf, db.joint(0, 0), db.joint(3000, 0), db.brace_sect(13, COMPOSITE), id=4)
    return "Brace_4"


def parts_centred_on_one_axis(f, assembly, part1, part2):
    s1, s2 = Shape(part1), Shape(part2)
    assert np.allclose((s1.min + s1.max) / 2, (s2.min + s2.max) / 2)


# The first part's volume: its section times the length of the member's axis;
# None where the case shows its shape otherwise.
CASES = [
    pytest.param(sloped_beam, "Beam_9", ["Beam_9_1", "Beam_9_2"], 300 * 600 * math.hypot(6000, 300),
                 sloped_beam_parts_lie_in_one_place, id="sloped beam"),
    pytest.param(beam_at_a_skew_joint, "Beam_9", ["Beam_9_1", "Beam_9_2"], None,
                 every_part_is_cut_at_the_skew_joint, id="beam at a skew joint"),
    pytest.param(sub_beam, "SubBeam_3", ["SubBeam_3_1", "SubBeam_3_2"], 300 * 600 * 6000,
                 sub_beam_parts_run_full_length, id="secondary beam"),
    pytest.param(brace, "Brace_4", ["Brace_4_1", "Brace_4_2"], 300 * 600 * math.hypot(3000, 3000),
                 brace_parts_lie_the_same_way_on_one_axis, id="turned brace"),
    *(pytest.param(turned_tube_column(schema), "Column_12", ["Column_12_1", "Columm_12_2"], 360 * 560 * 3000,
                   tube_column_parts, id="turned and shifted column " + schema) for schema in ("ifc2x3", "ifc4")),
    pytest.param(round_column, "Column_12", ["Column_12_1", "Columm_12_2"], None,
                 round_column_parts_share_the_identity_placement, id="round column"),
    pytest.param(converted(converted_beam), "Beam_1", ["Beam_1_1", "Beam_1_2"], 300 * 600 * 6000,
                 only_the_assembly_is_in_the_storey, id="converted beam"),
    pytest.param(converted(converted_sub_beam), "SubBeam_6", ["SubBeam_6_1", "SubBeam_6_2"], 300 * 600 * 6000,
                 None, id="converted secondary beam"),
    pytest.param(converted(converted_brace), "Brace_4", ["Brace_4_1", "Brace_4_2"],
                 300 * 600 * math.hypot(3000, 3000), parts_centred_on_one_axis, id="converted brace"),
]


@pytest.mark.parametrize("make, name, part_names, volume, check", CASES)
def test_a_two_part_member_is_an_assembly_of_its_two_parts(request, tmp_path, make, name, part_names, volume,
                                                           check):
    f, (assembly,) = make(request, tmp_path)
    assert assembly.is_a("IfcElementAssembly") and assembly.Name == name
    parts = assembly.IsDecomposedBy[0].RelatedObjects
    assert [p.Name for p in parts] == part_names
    if volume is not None:
        assert Shape(parts[0]).volume == pytest.approx(volume)
    if check is not None:
        check(f, assembly, *parts)
