"""Whole conversions of beams, secondary beams and braces: their geometry as a user sees it."""
import math

import numpy as np
import pytest

from conversion import convert, model, named, storey_elements
from shapes import Shape, body_item, body_representation

R3 = math.sqrt(3)


@pytest.fixture
def db(tmp_path):
    return model(tmp_path / "m.db")


def far_face_normal(joint, to, inward):
    """The unit normal of the partner's side face away from the beam (plan)."""
    d = np.subtract(to, joint) / math.dist(to, joint)
    n = np.array([d[1], -d[0]])
    return n if n @ inward < 0 else -n


# ---------------------------------------------------------------- beams

@pytest.mark.parametrize("joint, to", [
    ((0, 0), (0, 4000)),                 # square joint at end 1
    ((0, 0), (1500, 1500 * R3)),         # 60 degrees
    ((0, 0), (1500, -1500 * R3)),        # 60 degrees the other way round
    ((6000, 0), (7500, -1500 * R3)),     # 120 degrees at end 2
    ((6000, 0), (6000 - 2000, 2000)),    # 135 degrees at end 2
])
def test_a_beam_ends_exactly_on_the_far_face_of_the_beam_it_meets(db, tmp_path, joint, to):
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,250,500"), id=1)
    db.beam(db.sf, db.line(db.sf, joint, to), db.beam_sect(1, "1,300,600"), id=2)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Beam_1"))
    inward = np.array([1, 0]) if joint == (0, 0) else np.array([-1, 0])
    n = far_face_normal(joint, to, inward)
    reach = (shape.corners()[:, :2] - joint) @ n
    # Nothing passes the far face, and the whole end face lies on it.
    assert reach.max() == pytest.approx(150)
    assert np.sum(np.isclose(reach, 150)) == 4
    # Plan area: 250 wide, from the far face (150 / |n.x| past the joint on the axis) to the other end.
    assert shape.volume == pytest.approx(250 * 500 * (6000 + 150 / abs(n[0])))


def test_eccentric_beams_meet_on_their_offset_faces(db, tmp_path):
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,250,500"), ecc=50, id=1)
    # The partner's axis lies 100 to the left of (0, 0) -> (0, 4000): at x = -100.
    db.beam(db.sf, db.line(db.sf, (0, 0), (0, 4000)), db.beam_sect(1, "1,300,600"), ecc=100, id=2)
    f = convert(db, tmp_path / "m.ifc")
    beam, partner = Shape(named(f, "Beam_1")), Shape(named(f, "Beam_2"))
    assert np.allclose(beam.min, (-250, -75, 2500)) and np.allclose(beam.max, (6000, 175, 3000))
    # The partner reaches the far face of beam 1, which lies at y = 50 - 125.
    assert partner.min[1] == pytest.approx(-75) and partner.min[0] == pytest.approx(-250)


def test_a_sloped_beam_cut_at_end_2_keeps_its_full_length(db, tmp_path):
    # 6000 in plan, rising 1200 to end 2, where it meets a beam at 120 degrees.
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,250,500"), hdiff2=1200, id=1)
    db.beam(db.sf, db.line(db.sf, (6000, 0), (7500, -1500 * R3)), db.beam_sect(1, "1,300,600"), id=2)
    f = convert(db, tmp_path / "m.ifc")
    beam = named(f, "Beam_1")
    assert beam.Description == "(0.0,0.0), (0.0,1200.0)"
    plan = 6000 + 425 / R3          # plan length between the trimmed ends
    cut = plan - 125 / R3           # plan distance from end 1 to where the axis meets the far face
    axis = math.hypot(plan, 1200)
    # A prism cut through its axis has the volume of its section times the axis length.
    assert Shape(beam).volume == pytest.approx(250 * 500 * cut * axis / plan)


def test_beams_that_cannot_be_built_are_reported_and_left_out(db, tmp_path, capsys):
    g = db.line(db.sf, (0, 0), (6000, 0))
    db.beam(db.sf, g, db.beam_sect(1, "1,250,500", mat=10), id=1)   # rigid link
    db.beam(db.sf, g, db.beam_sect(1, "1,100,100"), id=2)           # rigid link
    db.beam(db.sf, g, db.beam_sect(26, "26,250,500"), id=3)
    db.beam(db.sf, g, db.beam_sect(1, "1,250,500"), id=4)
    f = convert(db, tmp_path / "m.ifc")
    assert [b.Name for b in f.by_type("IfcBeam")] == ["Beam_4"]
    assert "Beam_3, 截面类型26未定义\n" in capsys.readouterr().out


# ---------------------------------------------------------------- arc and haunched beams

T_SECTION = "29,20,600,300,30"  # web 20 by 600 deep, flange 300 by 30: the flange at the foot


@pytest.mark.parametrize("sense", [1, -1])      # counter-clockwise, clockwise seen from above
@pytest.mark.parametrize("ecc", [0, 100])
def test_arc_beams_turn_either_way_about_their_centre(db, tmp_path, sense, ecc):
    cx, cy, r = 1000, 2000, 5000
    db.beam(db.sf, db.line(db.sf, (cx + r, cy), (cx, cy + sense * r), centre=(cx, cy)),
            db.beam_sect(29, T_SECTION), ecc=ecc, id=1)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Beam_1"))
    reach = r + ecc + 150   # the flange's outer edge, ecc further out from the centre
    low, high = (cx, cy, 2400), (cx + reach, cy + reach, 3000)
    if sense < 0:
        low, high = (cx, cy - reach, 2400), (cx + reach, cy, 3000)
    assert np.allclose(shape.min, low, atol=0.5) and np.allclose(shape.max, high, atol=0.5)
    # Standing as on a straight beam: the web on top, the flange at the foot.
    radius = np.hypot(shape.verts[:, 0] - cx, shape.verts[:, 1] - cy)
    top, foot = radius[shape.verts[:, 2] > 2999.999], radius[shape.verts[:, 2] < 2400.001]
    assert np.ptp(top) == pytest.approx(20, abs=0.1) and np.ptp(foot) == pytest.approx(300, abs=0.5)
    area = 300 * 30 + 570 * 20
    assert shape.volume == pytest.approx(area * (r + ecc) * math.pi / 2, rel=1e-3)


@pytest.mark.parametrize("haunch, straight", [
    (("21,250,500,500", 21), ("1,250,500", 1)),                    # a solid haunch and a rectangle
    (("23,250,500,500,20,20", 23), ("7,250,500,20,20,20,20", 7)),  # a box haunch and a hollow rectangle
])
@pytest.mark.parametrize("joint, to", [
    ((0, 0), (1500, 1500 * R3)),
    ((0, 0), (1500, -1500 * R3)),
    ((6000, 0), (7500, -1500 * R3)),
])
def test_a_haunch_of_one_depth_is_cut_at_a_skew_joint_as_the_straight_beam_of_its_section(tmp_path, haunch,
                                                                                         straight, joint, to):
    def beam_1(section, name):
        d = model(tmp_path / (name + ".db"), [(0, 3000, 1, "")])
        sf = d.sf
        # Both beams eccentric: the cut follows the partner's offset far face.
        d.beam(sf, d.line(sf, (0, 0), (6000, 0)), d.beam_sect(section[1], section[0]), ecc=50, id=1)
        d.beam(sf, d.line(sf, joint, to), d.beam_sect(1, "1,300,600"), ecc=-80, id=2)
        f = convert(d, tmp_path / (name + ".ifc"))
        return Shape(named(f, "Beam_1")), [Shape(e) for e in f.by_type("IfcOpeningElement")]

    (built, holes), (expected, _) = beam_1(haunch, "haunch"), beam_1(straight, "straight")
    assert built.volume == pytest.approx(expected.volume)
    assert np.allclose(built.min, expected.min) and np.allclose(built.max, expected.max)
    assert np.allclose(built.corners(), expected.corners())
    # A box's hollow ends on the same plane as the box.
    n = far_face_normal(joint, to, np.array([1, 0]) if joint == (0, 0) else np.array([-1, 0]))
    for hole in holes:
        assert (hole.verts[:, :2] @ n).max() == pytest.approx((built.verts[:, :2] @ n).max())


def test_a_haunched_box_and_its_opening_are_on_the_first_floor_and_copied_to_further_floors(tmp_path):
    db = model(tmp_path / "m.db", [(0, 3000, 1, ""), (3000, 3000, 2, ""), (6000, 3300, 3, "")])
    sf = db.sf
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), db.beam_sect(23, "23,400,900,600,20,12"), id=1)
    f = convert(db, tmp_path / "m.ifc")
    storeys = storey_elements(f)
    assert {k: [e.Name for e in v] for k, v in storeys.items()} == {
        "1": ["Beam_1", "Hole_1"], "2": ["Beam_1_cloned", "Hole_1_cloned"], "3": ["Beam_1", "Hole_1"]}
    # the outer haunch less the hollow within it
    volume = 400 * 750 * 6000 - 376 * 6000 * 710
    for name, top in [("1", 3000), ("2", 6000), ("3", 9300)]:
        host, opening = storeys[name]
        assert [rel.RelatedOpeningElement for rel in host.HasOpenings] == [opening]
        shape = Shape(host)
        assert np.allclose(shape.min, (0, -200, top - 900)) and np.allclose(shape.max, (6000, 200, top))
        assert shape.volume == pytest.approx(volume)
        hole = Shape(opening)
        assert np.allclose(hole.min, (-20, -188, top - 20 - 860)) and np.allclose(hole.max, (6020, 188, top - 20))
    assert body_representation(storeys["2"][1]).RepresentationType == "MappedRepresentation"
    assert body_item(storeys["2"][1]) == body_item(storeys["1"][1])


# ---------------------------------------------------------------- secondary beams

@pytest.mark.parametrize("p1, p2, hdiff, low, high, length", [
    ((0, 0), (6000, 0), (0, 0), (0, -125, 2500), (6000, 125, 3000), 6000),
    ((0, 1000), (0, 5000), (-200, -200), (-125, 1000, 2300), (125, 5000, 2800), 4000),
])
def test_a_secondary_beam_hangs_below_the_line_between_its_top_points(db, tmp_path, p1, p2, hdiff, low, high, length):
    db.sub_beam(db.sf, p1, p2, db.beam_sect(1, "1,250,500"), hdiff1=hdiff[0], hdiff2=hdiff[1], id=5)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "SubBeam_5"))
    assert np.allclose(shape.min, low) and np.allclose(shape.max, high)
    assert shape.volume == pytest.approx(250 * 500 * length)


def test_a_sloped_secondary_beam_runs_the_length_of_its_top_line(db, tmp_path):
    db.sub_beam(db.sf, (0, 0), (6000, 0), db.beam_sect(1, "1,250,500"), hdiff2=-600, id=5)
    f = convert(db, tmp_path / "m.ifc")
    assert Shape(named(f, "SubBeam_5")).volume == pytest.approx(250 * 500 * math.hypot(6000, 600))


# ---------------------------------------------------------------- braces

@pytest.mark.parametrize("p1, p2, kw, low, high", [
    # vertical, its section's x along +X, then turned to +Y
    ((0, 0), (0, 0), dict(), (-100, -200, 0), (100, 200, 3000)),
    ((0, 0), (0, 0), dict(rotation=90), (-200, -100, 0), (200, 100, 3000)),
    # inclined in the XZ plane, moved by its end offsets
    ((0, 0), (3000, 0), dict(ecc1=(0, 500), ecc2=(0, 500)), None, (None, 700, None)),
    # level along X at mid-storey: its section's x lies across it, level
    ((0, 0), (6000, 0), dict(h1=1500, h2=1500), (0, -100, 1300), (6000, 100, 1700)),
])
def test_a_brace_turns_its_section_about_its_axis(db, tmp_path, p1, p2, kw, low, high):
    db.brace(db.sf, db.joint(*p1), db.joint(*p2), db.brace_sect(1, "1,200,400"), id=4, **kw)
    f = convert(db, tmp_path / "m.ifc")
    brace = named(f, "Brace_4")
    assert brace.is_a("IfcMember")
    shape = Shape(brace)
    for want, got in ((low, shape.min), (high, shape.max)):
        for i in range(3):
            if want is not None and want[i] is not None:
                assert got[i] == pytest.approx(want[i])
    h1, h2 = kw.get("h1", 0), kw.get("h2", 3000)
    assert shape.volume == pytest.approx(200 * 400 * math.dist((*p1, h1), (*p2, h2)))


