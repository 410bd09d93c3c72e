"""Whole conversions of walls: straight and arc walls, their joints with walls and beams, floor copies."""
import math

import numpy as np
import pytest

import Utils
import rows
from conversion import convert, in_both_schemas, model, named, storey_elements, two_floor_model, valid_conversion
from shapes import Shape, body_representation

R2 = math.sqrt(2)


@pytest.fixture
def db(tmp_path):
    return model(tmp_path / "m.db")


# ---------------------------------------------------------------- straight walls

@pytest.mark.parametrize("ecc, hdiff_b, hdiff2, low, high, mean_height, representation", [
    # a plain wall: the full storey, centred on its grid line
    (0, 0, 0, (0, -100, 0), (6000, 100, 3000), 3000, "SweptSolid"),
    # eccentric, raised on its base, its top rising 600 to end 2
    (50, 100, 600, (0, -50, 100), (6000, 150, 3600), 3200, "Clipping"),
])
def test_a_straight_wall_stands_on_its_grid_line_shifted_by_its_eccentricity(db, tmp_path, ecc, hdiff_b, hdiff2,
                                                                            low, high, mean_height, representation):
    db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), ecc=ecc, hdiff_b=hdiff_b, hdiff2=hdiff2,
            id=27)
    f = convert(db, tmp_path / "m.ifc")
    wall = named(f, "Wall_27")
    assert wall.is_a("IfcWall") and body_representation(wall).RepresentationType == representation
    shape = Shape(wall)
    assert np.allclose(shape.min, low) and np.allclose(shape.max, high)
    assert shape.volume == pytest.approx(200 * 6000 * mean_height)
    # the top runs straight from end 1's height to end 2's
    top = shape.verts[shape.verts[:, 2] > hdiff_b + 1]
    assert np.allclose(top[:, 2], 3000 + hdiff2 * top[:, 0] / 6000)


def test_a_wall_along_y_lies_to_the_left_of_its_direction(db, tmp_path):
    db.wall(db.sf, db.line(db.sf, (0, 0), (0, 5000)), db.wall_sect(200), ecc=100, id=1)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Wall_1"))
    assert np.allclose(shape.min, (-200, 0, 0)) and np.allclose(shape.max, (0, 5000, 3000))


def far_face(joint, to, inward, thickness):
    """The unit normal of the other wall's side face away from the wall, and its distance from the joint."""
    d = np.subtract(to, joint) / math.dist(to, joint)
    n = np.array([d[1], -d[0]])
    return (n if n @ inward < 0 else -n), thickness / 2


@pytest.mark.parametrize("joint, to", [
    ((0, 0), (0, 4000)),            # square corner at end 1
    ((0, 0), (3000, 3000)),         # 45 degrees at end 1
    ((6000, 0), (9000, 3000)),      # 135 degrees at end 2
    ((6000, 0), (6000 - 2000, -2000 * math.sqrt(3))),  # 60 degrees at end 2, below the wall
])
def test_two_walls_at_a_corner_each_end_on_the_other_walls_far_face(db, tmp_path, joint, to):
    db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), id=1)
    db.wall(db.sf, db.line(db.sf, joint, to), db.wall_sect(300), id=2)
    f = convert(db, tmp_path / "m.ifc")
    wall, other = Shape(named(f, "Wall_1")), Shape(named(f, "Wall_2"))

    inward = np.array([1, 0]) if joint == (0, 0) else np.array([-1, 0])
    n, reach = far_face(joint, to, inward, 300)
    wall_reach = (wall.corners()[:, :2] - joint) @ n
    assert wall_reach.max() == pytest.approx(reach)
    assert np.sum(np.isclose(wall_reach, reach)) == 4   # the whole end face lies on the far face
    # plan area: 200 wide, along the axis up to where it meets the far face
    sin_t = abs(n[0])
    assert wall.volume == pytest.approx(200 * 3000 * (6000 + reach / sin_t))

    # the other wall ends on this wall's far face in the same way
    into_other = np.subtract(to, joint) / math.dist(to, joint)
    far = np.array([0, -1]) if into_other[1] > 0 else np.array([0, 1])
    other_reach = (other.corners()[:, :2] - joint) @ far
    assert other_reach.max() == pytest.approx(100)
    assert np.sum(np.isclose(other_reach, 100)) == 4
    assert other.volume == pytest.approx(300 * 3000 * (math.dist(joint, to) + 100 / sin_t))


@pytest.mark.parametrize("other_ecc, end_x", [(50, -200), (-200, 50)])
def test_a_wall_meets_an_eccentric_wall_on_its_shifted_far_face(db, tmp_path, other_ecc, end_x):
    db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), id=1)
    db.wall(db.sf, db.line(db.sf, (0, 0), (0, 4000)), db.wall_sect(300), ecc=other_ecc, id=2)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Wall_1"))
    assert shape.min[0] == pytest.approx(end_x) and shape.max[0] == pytest.approx(6000)


# ---------------------------------------------------------------- walls and beams

C30, S30 = math.cos(math.radians(30)), math.sin(math.radians(30))


@pytest.mark.parametrize("beam_from, beam_to, ecc, end_x", [
    ((6000, 0), (6000, 5000), 0, 6150),          # square: the beam's far face
    ((6000, 0), (6000, 5000), 50, 6100),         # its axis 50 back towards the wall
    ((6000, 5000), (6000, 0), 50, 6200),         # drawn the other way: 50 beyond the joint
    # 30 degrees off square, the beam's axis 200 towards the wall: its far face
    # lies 50 short of the joint across the beam, 50 / cos 30 along the wall
    ((6000, 0), (6000 + 5000 * S30, -5000 * C30), -200, 6000 - 50 / C30),
    ((6000, 0), (6000 + 5000 * S30, 5000 * C30), 0, 6000 + 150 / C30),
])
def test_a_wall_runs_to_the_far_face_of_the_beam_at_its_end(db, tmp_path, beam_from, beam_to, ecc, end_x):
    db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), id=1)
    db.beam(db.sf, db.line(db.sf, beam_from, beam_to), db.beam_sect(1, "1,300,600"), ecc=ecc, id=2)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Wall_1"))
    assert shape.min[0] == pytest.approx(0) and shape.max[0] == pytest.approx(end_x)
    assert shape.volume == pytest.approx(200 * 3000 * end_x)


def test_a_wall_cut_at_a_skew_corner_and_lengthened_to_a_beam_keeps_its_cut_on_the_corners_far_face(db, tmp_path):
    db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), hdiff2=600, id=1)
    db.wall(db.sf, db.line(db.sf, (0, 0), (3000, 3000)), db.wall_sect(300), id=2)
    db.beam(db.sf, db.line(db.sf, (6000, 0), (6000, 5000)), db.beam_sect(1, "1,300,600"), id=3)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Wall_1"))
    n = np.array([-1, 1]) / R2   # the far face of wall 2, 150 from its axis
    reach = shape.corners()[:, :2] @ n
    assert reach.max() == pytest.approx(150) and np.sum(np.isclose(reach, 150)) == 4
    assert shape.max[0] == pytest.approx(6150)
    # the sloped top runs between the final ends: 3000 over the lengthened end 1, 3600 over end 2
    start = -(150 * R2 + 100)
    top = shape.verts[shape.verts[:, 2] > 1]
    assert np.allclose(top[:, 2], 3000 + 600 * (top[:, 0] - start) / (6150 - start))


# ---------------------------------------------------------------- arc walls

@pytest.mark.parametrize("sense", [1, -1])      # counter-clockwise, clockwise seen from above
@pytest.mark.parametrize("ecc", [0, 100])
def test_an_arc_wall_is_revolved_along_its_arc_shifted_outward_by_its_eccentricity(db, tmp_path, sense, ecc):
    cx, cy, r = 1000, 2000, 5000
    db.wall(db.sf, db.line(db.sf, (cx + r, cy), (cx, cy + sense * r), centre=(cx, cy)), db.wall_sect(200),
            ecc=ecc, hdiff_b=-500, hdiff1=300, id=1)
    f = convert(db, tmp_path / "m.ifc")
    shape = Shape(named(f, "Wall_1"))
    reach = r + ecc + 100
    low, high = (cx, cy, -500), (cx + reach, cy + reach, 3300)
    if sense < 0:
        low, high = (cx, cy - reach, -500), (cx + reach, cy, 3300)
    assert np.allclose(shape.min, low, atol=0.5) and np.allclose(shape.max, high, atol=0.5)
    radius = np.hypot(shape.verts[:, 0] - cx, shape.verts[:, 1] - cy)
    assert radius.min() >= r + ecc - 100 - 0.5 and radius.max() <= reach + 0.5
    assert shape.volume == pytest.approx(200 * 3800 * (r + ecc) * math.pi / 2, rel=1e-3)


# ---------------------------------------------------------------- openings

@pytest.mark.parametrize("code, x0", [(1, 0), (0, 2550), (-1, 5100), (1000, 1000), (-1000, 4100)])
def test_an_opening_voids_its_wall_where_its_position_code_puts_it(db, tmp_path, code, x0):
    grid = db.line(db.sf, (0, 0), (6000, 0))
    # the wall runs 100 past end 1 into the wall it meets; openings are measured from the joints
    db.wall(db.sf, grid, db.wall_sect(200), id=1)
    db.wall(db.sf, db.line(db.sf, (0, 0), (0, 4000)), db.wall_sect(200), id=2)
    db.wall_hole(db.sf, grid, 900, 1200, ecc=code, hdiff=900)
    f = convert(db, tmp_path / "m.ifc")
    wall = named(f, "Wall_1")
    (rel,) = wall.HasOpenings
    hole = Shape(rel.RelatedOpeningElement)
    assert np.allclose(hole.min, (x0, -120, 900)) and np.allclose(hole.max, (x0 + 900, 120, 2100))
    assert Shape(wall).volume == pytest.approx(200 * 3000 * 6100 - 200 * 900 * 1200)


def test_a_door_in_an_arc_wall_cuts_through_it(db, tmp_path):
    grid = db.line(db.sf, (5000, 0), (0, 5000), centre=(0, 0))
    db.wall(db.sf, grid, db.wall_sect(200), ecc=100, id=1)
    db.wall_hole(db.sf, grid, 900, 2100)
    f = convert(db, tmp_path / "m.ifc")
    full = 200 * 3000 * 5100 * math.pi / 2
    assert Shape(named(f, "Wall_1")).volume == pytest.approx(full - 200 * 900 * 2100, rel=2e-3)


# ---------------------------------------------------------------- floors

def test_walls_and_their_openings_are_copied_to_further_floors_and_rebuilt_for_a_floor_of_another_height(tmp_path):
    db = model(tmp_path / "m.db", floors=[(0, 3000, 1, ""), (3000, 3000, 2, ""), (6000, 3300, 3, "")])
    sf = db.sf
    sect = db.wall_sect(200)
    grid = db.line(sf, (0, 0), (6000, 0))
    db.wall(sf, grid, sect, id=1)
    db.wall_hole(sf, grid, 900, 2100, ecc=0)
    db.wall(sf, db.line(sf, (0, 0), (0, 4000)), sect, id=2)
    db.wall(sf, db.line(sf, (6000, 0), (8000, 2000), centre=(8000, 0)), sect, id=3)
    f = convert(db, tmp_path / "m.ifc")
    storeys = storey_elements(f)
    assert {k: [e.Name for e in v] for k, v in storeys.items()} == {
        "1": ["Wall_1", "Wall_Hole", "Wall_2", "Wall_3"],
        "2": ["Wall_1_cloned", "Wall_Hole_cloned", "Wall_2_cloned", "Wall_3_cloned"],
        "3": ["Wall_1", "Wall_Hole", "Wall_2", "Wall_3"]}
    for name, level, height in [("1", 0, 3000), ("2", 3000, 3000), ("3", 6000, 3300)]:
        host, opening = storeys[name][:2]
        assert [rel.RelatedOpeningElement for rel in host.HasOpenings] == [opening]
        wall, hole, other, arc = (Shape(e) for e in storeys[name])
        assert np.allclose(wall.min, (-100, -100, level)) and np.allclose(wall.max, (6000, 100, level + height))
        assert wall.volume == pytest.approx(200 * height * 6100 - 200 * 900 * 2100)
        assert np.allclose(hole.min, (2550, -120, level)) and np.allclose(hole.max, (3450, 120, level + 2100))
        assert np.allclose(other.min, (-100, -100, level)) and np.allclose(other.max, (100, 4000, level + height))
        assert arc.min[2] == pytest.approx(level) and arc.max[2] == pytest.approx(level + height)
        assert arc.volume == pytest.approx(200 * height * 2000 * math.pi / 2, rel=1e-3)


# ---------------------------------------------------------------- walls that cannot stand

def dangling_centre(db):
    """An arc grid line whose centre joint does not exist."""
    j1, j2 = db.joint(5000, 0), db.joint(0, 5000)
    axis = db.add("tblAxis", Jt1ID=-999, Jt2ID=j2)
    return db.add("tblGrid", StdFlrID=db.sf, Jt1ID=j1, Jt2ID=j2, AxisID=axis)


def same_point(db):
    """A grid line whose two joints share one plan point."""
    j1, j2 = db.joint(0, 0, id=501), db.joint(0, 0, id=502)
    axis = db.add("tblAxis", Jt1ID=j1, Jt2ID=j2)
    return db.add("tblGrid", StdFlrID=db.sf, Jt1ID=j1, Jt2ID=j2, AxisID=axis)


@pytest.mark.parametrize("make, line", [
    (lambda db: db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), 999, id=5), "Wall_5, 墙截面未定义，未生成"),
    (lambda db: db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(0), id=5),
     "Wall_5, 墙厚0.0不大于0，未生成"),
    (lambda db: db.wall(db.sf, dangling_centre(db), db.wall_sect(200), id=5), "Wall_5, 圆弧圆心未定义，未生成"),
    (lambda db: db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), hdiff1=-3000, hdiff2=-3000,
                        id=5), "Wall_5, 墙高0.0不大于0，未生成"),
    (lambda db: db.wall(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.wall_sect(200), hdiff_b=3500, id=5),
     "Wall_5, 墙高-500.0不大于0，未生成"),
    (lambda db: db.wall(db.sf, same_point(db), db.wall_sect(200), id=5), "Wall_5, 两端点平面位置重合，未生成"),
])
def test_a_wall_that_cannot_stand_is_reported_and_left_out_with_its_openings(db, tmp_path, capsys, make, line):
    make(db)
    for (grid,) in db.conn.execute("SELECT GridID FROM tblWallSeg").fetchall():
        db.wall_hole(db.sf, grid, 900, 2100)
    db.wall(db.sf, db.line(db.sf, (0, 8000), (6000, 8000)), db.wall_sect(200), id=6)
    f = convert(db, tmp_path / "m.ifc")
    assert [w.Name for w in f.by_type("IfcWall")] == ["Wall_6"] and not f.by_type("IfcOpeningElement")
    assert line + "\n" in capsys.readouterr().out


# ---------------------------------------------------------------- validity

@in_both_schemas
def test_a_converted_wall_model_is_valid_ifc(tmp_path, ifc4):
    db = two_floor_model(tmp_path / "v.db", ifc4)
    sf = db.sf
    sect = db.wall_sect(200)
    # a skew corner, a sloped eccentric top, a beam at an end, an arc wall
    # (the straight and the arc wall each with an opening)
    grid = db.line(sf, (0, 0), (6000, 0))
    db.wall(sf, grid, sect, ecc=50, hdiff2=600)
    db.wall_hole(sf, grid, 900, 2100, ecc=1000)
    db.wall(sf, db.line(sf, (0, 0), (3000, 3000)), sect)
    db.beam(sf, db.line(sf, (6000, 0), (6000, 5000)), db.beam_sect(1, "1,300,600"))
    arc = db.line(sf, (5000, -2000), (0, 3000), centre=(0, -2000))
    db.wall(sf, arc, sect, ecc=100)
    db.wall_hole(sf, arc, 900, 2100)
    f = valid_conversion(db, tmp_path / "v.ifc")
    assert len(f.by_type("IfcWall")) == 3 * 2 and len(f.by_type("IfcRelVoidsElement")) == 2 * 2


# ---------------------------------------------------------------- the joint rules as the host calls them

WALL = rows.wall_row(1, (0, 0), (6000, 0), 1, 2)
SKEW = 150 * R2 + 100          # the lengthening at a 45-degree joint with a 300 wall


@pytest.mark.parametrize("other, expected", [
    # skew at end 1: end 1 moves out, its plane on the other wall's far face (x = -212.132 in plan)
    (rows.wall_row(2, (0, 0), (3000, 3000), 1, 3, b=300),
     (-SKEW, 0.0, (-(6000 + SKEW) / 2 + 100, 0, 0), (1 / R2, -1 / R2, 0), 6000, 0, None, None)),
    # the same wall stored the other way round
    (rows.wall_row(2, (3000, 3000), (0, 0), 3, 1, b=300),
     (-SKEW, 0.0, (-(6000 + SKEW) / 2 + 100, 0, 0), (1 / R2, -1 / R2, 0), 6000, 0, None, None)),
    # skew at end 2
    (rows.wall_row(2, (6000, 0), (9000, 3000), 2, 3, b=300),
     (0, 0, None, None, 6000 + SKEW, 0.0, ((6000 + SKEW) / 2 - 100, 0, 0), (-1 / R2, 1 / R2, 0))),
    # square, plain and with the other wall shifted 50 out and 200 in
    (rows.wall_row(2, (0, 0), (0, 4000), 1, 3, b=300), (-150.0, 0.0, None, None, 6000, 0, None, None)),
    (rows.wall_row(2, (0, 0), (0, 4000), 1, 3, b=300, ecc=50), (-200.0, 0.0, None, None, 6000, 0, None, None)),
    (rows.wall_row(2, (0, 0), (0, 4000), 1, 3, b=300, ecc=-200), (50.0, 0.0, None, None, 6000, 0, None, None)),
    (None, (0, 0, None, None, 6000, 0, None, None)),
])
def test_a_wall_runs_into_the_wall_joined_at_its_end(other, expected):
    shared = None if other is None else (other[4] if other[4] in (1, 2) else other[5])  # the joint they share
    links = [] if other is None else [(shared, other)]
    got = Utils.adjustWallByWall(WALL, links)
    for g, e in zip(got, expected):
        if e is None:
            assert g is None
        elif isinstance(e, tuple):
            assert tuple(g) == pytest.approx(e, abs=1e-6)
        else:
            assert g == pytest.approx(e, abs=1e-6) and type(g) is type(e)


@pytest.mark.parametrize("joint, beams, moved_to, expected", [
    (2, [rows.beam_row(9, (6000, 0), (6000, 5000), 2, 7, shape="1,300,600")], None, (0, 0, 6150.0, 0.0)),
    (2, [rows.beam_row(9, (6000, 5000), (6000, 0), 7, 2, ecc=50, shape="1,300,600")], None, (0, 0, 6200.0, 0.0)),
    (1, [rows.beam_row(9, (0, 0), (0, 5000), 1, 7, ecc=50, shape="1,300,600")], None, (-200.0, 0.0, 6000, 0)),
    (1, [rows.beam_row(9, (0, 0), (0, 5000), 1, 7, ecc=-250, shape="1,300,600")], None, (100.0, 0.0, 6000, 0)),
    # the largest offset wins
    (2, [rows.beam_row(9, (6000, 0), (6000, 5000), 2, 7, ecc=50, shape="1,300,600"),
         rows.beam_row(8, (6000, 5000), (6000, 0), 7, 2, ecc=50, shape="1,300,600")], None, (0, 0, 6200.0, 0.0)),
    # an end the wall step took 120 out goes on to the face; one taken 149.5 out stays
    (2, [rows.beam_row(9, (6000, 0), (6000, 5000), 2, 7, shape="1,300,600")], 6120, (0, 0, 6150.0, 0.0)),
    (2, [rows.beam_row(9, (6000, 0), (6000, 5000), 2, 7, shape="1,300,600")], 6149.5, (0, 0, 6149.5, 0)),
    # 30 degrees off square, the beam's axis 200 towards the wall: its far face, not 6350
    (2, [rows.beam_row(9, (6000, 0), (6000 + 5000 * S30, -5000 * C30), 2, 7, ecc=-200, shape="1,300,600")], None,
     (0, 0, 6000 - 50 / C30, 0.0)),
])
def test_a_wall_runs_to_the_far_face_of_the_beams_joined_at_its_end(joint, beams, moved_to, expected):
    wall = WALL if moved_to is None else rows.wall_row(1, (0, 0), (moved_to, 0), 1, 2)
    got = Utils.adjustWallByBeam(wall, [(joint, beams)], WALL)
    assert got == pytest.approx(expected)
    assert [type(g) for g in got] == [type(e) for e in expected]


def test_the_host_gets_the_wall_or_none_for_a_wall_that_cannot_stand(ifcfile, capsys):
    wall = Utils.CreateWall(ifcfile, WALL, rows.std_flr_row(3000), [], [])
    assert wall.is_a("IfcWall") and wall.Name == "Wall_1"
    flat = rows.wall_row(1, (0, 0), (0, 0), 1, 2)
    assert Utils.CreateWall(ifcfile, flat, rows.std_flr_row(3000), None, None) is None
    assert capsys.readouterr().out == "Wall_1, 两端点平面位置重合，未生成\n"
