import math
import re

import pytest

import App
import Beam
from conversion import connect
from modeldb import ModelDB
from rows import Plan


@pytest.fixture
def db(tmp_path):
    path = tmp_path / "model.db"
    model = ModelDB(str(path))
    yield model
    model.conn.close()


def read(db):
    db.close()
    return Beam.getBeams(connect(db.path))


def test_a_beam_row_carries_its_segment_grid_line_joints_section_and_axis_in_order(db):
    sf = db.std_floor(1, 3000)
    g = db.line(sf, (100, 200), (6100, 200), hdiff1=10, hdiff2=20)
    sect = db.beam_sect(7, "1,300,600", mat=5)
    seg = db.beam(sf, g, sect, ecc=25, hdiff1=-100, hdiff2=-150)
    j1, j2 = db.joint(100, 200, 10), db.joint(6100, 200, 20)
    (row,) = read(db)
    assert row == (sf, seg, 25.0, j1, j2, 100.0, 200.0, 6100.0, 200.0, "1,300,600", 5, 7,
                   -100.0, -150.0, 10.0, 20.0, j1, None, None)


def test_beams_come_ordered_by_standard_floor(db):
    sect = db.beam_sect(1, "1,300,600")
    for floor_id in (3, 1, 2):
        sf = db.std_floor(floor_id, 3000, id=floor_id)
        db.beam(sf, db.line(sf, (0, floor_id * 1000), (6000, floor_id * 1000)), sect, id=10 * floor_id)
    assert [b[0] for b in read(db)] == [1, 2, 3]


def test_a_beam_without_its_section_or_grid_line_still_yields_a_row_with_none(db):
    sf = db.std_floor(1, 3000)
    g = db.line(sf, (0, 0), (6000, 0))
    db.beam(sf, g, sect=99, id=1)
    db.beam(sf, grid=77, sect=db.beam_sect(1, "1,300,600"), id=2)
    no_section, no_grid = read(db)
    assert no_section[9:12] == (None, None, None)
    assert no_section[3] is not None
    assert no_grid[3:9] == (None,) * 6 and no_grid[14:] == (None,) * 5


def test_an_arc_beam_has_a_negative_marker_and_its_centre_a_straight_one_none(db):
    sf = db.std_floor(1, 3000)
    sect = db.beam_sect(1, "1,300,600")
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), sect)
    centre = db.joint(3000, -4000, 0, id=40)
    db.beam(sf, db.line(sf, (0, 0), (6000, 0), centre=(3000, -4000)), sect)
    straight, arc = read(db)
    assert straight[16] > 0 and straight[17:] == (None, None)
    assert arc[16] == -centre and arc[17:] == (3000.0, -4000.0)


def test_section_text_is_read_as_gbk(db):
    sf = db.std_floor(1, 3000)
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,300,600,混凝土"))
    assert read(db)[0][9] == "1,300,600,混凝土"


# ---- predicates ---------------------------------------------------------------

plan = Plan(O=(0, 0), E=(6000, 0))


@pytest.mark.parametrize("level1, level2, horizontal", [
    (0, 2999, True),
    (0, 3000, False),    # a slope of exactly 1 in 2
    (-3000, 0, False),
    (100, 100, True),
])
def test_a_beam_is_horizontal_when_its_ends_differ_by_less_than_half_its_plan_length(level1, level2, horizontal):
    assert Beam.isHorizontal(plan.beam("O", "E", level1, level2)) is horizontal


def test_a_beam_without_plan_length_is_not_horizontal():
    vertical = Plan(A=(5, 5), B=(5, 5))
    assert Beam.isHorizontal(vertical.beam("A", "B", 0, 0)) is False
    assert Beam.isHorizontal(vertical.beam("A", "B", 0, 3000)) is False


def test_end_levels_add_the_joint_offsets():
    row = list(plan.beam("O", "E", 0, 0))
    row[15] = 3000  # ZDiff2
    assert Beam.isHorizontal(tuple(row)) is False


def vec(degrees):
    r = math.radians(degrees)
    return App.Vector(math.cos(r), math.sin(r), 0)


@pytest.mark.parametrize("degrees, colinear", [(0, True), (22, True), (23, False), (90, False), (157, False),
                                               (170, True), (180, True)])
def test_vectors_within_22_5_degrees_of_parallel_or_opposite_are_colinear(degrees, colinear):
    assert Beam.isColinear(App.Vector(1, 0, 0), vec(degrees)) is colinear


def test_a_zero_length_vector_is_colinear_with_every_vector():
    assert Beam.isColinear(App.Vector(0, 0, 0), vec(90)) is True


def t_plan(run_degrees, second_degrees):
    """A beam from O east, and a run of two beams through O."""
    p = Plan(O=(0, 0), E=(6000, 0))
    p.polar("A", "O", run_degrees)
    p.polar("B", "O", second_degrees)
    return p.beam("O", "E"), [p.beam("O", "A"), p.beam("O", "B")]


@pytest.mark.parametrize("first, second, perpendicular", [
    (95, 275, True),     # the run 5 degrees off square
    (97, 277, False),    # 7 degrees off square
    (90, 263, False),    # the two beams of the run 7 degrees apart
    (90, 90, True),      # parallel, same way
    (94, 278, True),     # only the first beam of the run is tested against the beam (the second is 8 off)
])
def test_a_beam_meets_a_run_of_two_beams_at_right_angles_within_6_degrees(first, second, perpendicular):
    beam, run = t_plan(first, second)
    assert Beam.isTwoPerp(beam, run) is perpendicular


def test_only_a_run_of_exactly_two_beams_counts():
    beam, run = t_plan(90, 270)
    assert Beam.isTwoPerp(beam, run + [run[0]]) is False
    assert Beam.isTwoPerp(beam, run[:1]) is False
    assert Beam.isTwoPerp(beam, []) is False


@pytest.mark.parametrize("mat, shape, rigid", [
    (10, "1,200,500", True),
    (10.0, "1,200,500", True),
    (5, "1,100,100", True),
    (5, "1,100,100.0", False),
    (5, "1, 100,100", False),
    (5, "1,200", False),      # item 2 is read only when item 1 is "100"
])
def test_a_rigid_link_is_material_10_or_a_100_by_100_section(mat, shape, rigid):
    assert Beam.isRigid(plan.beam("O", "E", shape=shape, mat=mat)) is rigid


@pytest.mark.parametrize("mat, shape, item", [
    (5, "1", "1 of the ShapeVal of its section '1'"),
    (5, "1,100", "2 of the ShapeVal of its section '1,100'"),
    (10, None, "1 of the ShapeVal of its section None"),  # the text is read before the material is looked at
])
def test_a_section_too_short_or_missing_for_the_rigid_test_is_an_error(mat, shape, item):
    with pytest.raises(ValueError, match=r": item %s is not a finite number: None$" % re.escape(item)):
        Beam.isRigid(plan.beam("O", "E", shape=shape, mat=mat))


def test_a_beam_without_joints_cannot_be_tested_for_level():
    row = list(plan.beam("O", "E"))
    row[5] = None
    with pytest.raises(ValueError, match=r": the X of its joint \d+ is not a finite number: None$"):
        Beam.isHorizontal(tuple(row))


@pytest.mark.parametrize("twice", [False, True], ids=["unique joint ids", "a joint id twice"])
def test_beams_of_a_floor_keep_their_segment_order_and_take_the_first_joint_of_an_id(db, twice):
    sf = db.std_floor(1, 3000)
    sect = db.beam_sect(1, "1,300,600")
    grids = [db.line(sf, (0, y), (6000, y)) for y in (0, 1000, 2000)]
    for seg_id, grid in zip((30, 10, 20), grids):
        db.beam(sf, grid, sect, id=seg_id)
    if twice:  # a second joint with the id of end 1 of the first beam: the first one counts
        db.add("tblJoint", ID=db.joint(0, 0), X=-1.0, Y=-1.0, HDiff=-1.0)
    rows = read(db)
    assert [r[1] for r in rows] == [30, 10, 20]
    assert [(r[5], r[6], r[14]) for r in rows] == [(0.0, 0.0, 0.0), (0.0, 1000.0, 0.0), (0.0, 2000.0, 0.0)]
