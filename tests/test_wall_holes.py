"""Wall openings from hand-made rows, and the model-wide opening index, checked by geometry."""
import math
import re

import ifcopenshell.guid
import numpy as np
import pytest

import Sect
import Utils
import Vandrel
import rows
from conversion import connect, convert
from modeldb import SCHEMA, ModelDB
from shapes import Shape, body_item, use_model_units


def wall_row(p1, p2, b=200, ecc=0, id=7, centre=None):
    """A wall from p1 to p2, an arc about `centre` when given."""
    if centre is None:
        return rows.wall_row(id, p1, p2, 1, 2, ecc=ecc, b=b)
    return rows.wall_row(id, p1, p2, 1, 2, ecc=ecc, b=b, arc=-9, centre=centre)


@pytest.fixture
def f(ifcfile):
    return use_model_units(ifcfile)


def extents(opening):
    s = Shape(opening)
    return np.round(np.stack([s.min, s.max], axis=1), 6)


# ---------------------------------------------------------------- straight walls

# (code, width, height, bottom) -> the box's x and z spans on the wall from (0, 0) to (6000, 0).
CODES = [
    ((1, 0, 900, 2100), (0, 900), (0, 2100)),            # flush with end 1
    ((0, 0, 1200, 2100), (2400, 3600), (0, 2100)),       # centred
    ((-1, 0, 1200, 2100), (4800, 6000), (0, 2100)),      # flush with end 2
    ((500, 0, 1000, 2100), (500, 1500), (0, 2100)),      # end-1 edge 500 from end 1
    ((-500, 0, 1000, 2100), (4500, 5500), (0, 2100)),    # end-2 edge 500 from end 2
    ((2, 0, 900, 2100), (2, 902), (0, 2100)),            # 2 is a distance, not a code
    ((1.0, 900, 1500, 1500), (0, 1500), (900, 2400)),    # a real 1.0 is the code 1; a window
    ((-1.0, 900, 600, 600), (5400, 6000), (900, 1500)),
]


def test_every_position_code_places_its_box_along_the_wall_and_through_it_20_mm_beyond_both_faces(f):
    holes = [(c, d, b, h) for (c, d, b, h), _, _ in CODES]
    openings = Utils.CreateHolesInWall(f, wall_row((0, 0), (6000, 0)), holes)
    assert len(openings) == len(CODES)
    for opening, (row, xs, zs) in zip(openings, CODES):
        assert opening.is_a("IfcOpeningElement") and opening.Name == "Wall_Hole"
        assert extents(opening).tolist() == [list(xs), [-120, 120], list(zs)], row


@pytest.mark.parametrize("p1, p2, ecc, xs, ys", [
    ((6000, 0), (0, 0), 0, (5100, 6000), (-120, 120)),   # drawn the other way: end 1 is at x 6000
    ((0, 0), (6000, 0), 50, (0, 900), (-70, 170)),       # the box follows the shifted wall
    ((6000, 0), (0, 0), 50, (5100, 6000), (-170, 70)),   # left of the other direction is -y
    ((0, 0), (0, 5000), 100, (-220, 20), (0, 900)),      # along y: left is -x
])
def test_an_opening_follows_the_direction_and_eccentricity_of_its_wall(f, p1, p2, ecc, xs, ys):
    (opening,) = Utils.CreateHolesInWall(f, wall_row(p1, p2, ecc=ecc), [(1, 0, 900, 2100)])
    assert extents(opening).tolist() == [list(xs), list(ys), [0, 2100]]


def test_openings_of_one_size_share_a_profile_and_the_same_size_as_reals_another(f):
    holes = [(1, 0, 900, 2100), (-1, 0, 900, 2100), (0, 0, 900.0, 2100.0)]
    profiles = [body_item(o).SweptArea for o in Utils.CreateHolesInWall(f, wall_row((0, 0), (6000, 0)), holes)]
    assert profiles[0] == profiles[1] and profiles[0] != profiles[2]
    assert profiles[0].ProfileName == profiles[2].ProfileName == "Rec_900*2100"


def test_no_opening_rows_give_no_openings(f):
    assert Utils.CreateHolesInWall(f, wall_row((0, 0), (6000, 0)), []) == []


# ---------------------------------------------------------------- arc walls

R = 5000
HEIGHT = 3000


def arc_wall(f, centre, p1, p2, b, ecc):
    """The revolved wall of an arc wall row: its section b by HEIGHT, ecc outward of
    end 1, swept about the centre along the shorter arc from end 1 to end 2."""
    c, a, e = np.array(centre, float), np.array(p1, float), np.array(p2, float)
    r1, r2 = a - c, e - c
    radius = np.linalg.norm(r1)
    u = r1 / radius
    angle = math.degrees(math.acos(np.clip(r1 @ r2 / radius / np.linalg.norm(r2), -1, 1)))
    tangent = np.array([-u[1], u[0]])
    if tangent @ r2 < 0:
        tangent = -tangent
    profile = Sect.makeProfiles(f, 1, "1,%s,%s" % (b, HEIGHT))[0]
    axis = f.create_entity("IfcAxis1Placement", f.create_entity("IfcCartesianPoint", (radius + ecc, 0.0, 0.0)),
                           f.create_entity("IfcDirection", (0.0, 1.0, 0.0)))
    pos = a + u * ecc
    return Utils.CreateArcStructure(f, "Wall", "Wall_7", profile, axis, angle, (pos[0], pos[1], HEIGHT / 2),
                                    (tangent[0], tangent[1], 0.0), (-r1[0], -r1[1], 0.0))


def cut(f, wall, opening):
    f.create_entity("IfcRelVoidsElement", ifcopenshell.guid.new(), f.by_type("IfcOwnerHistory")[0], None, None,
                    wall, opening)


def strip_of_ring(r_in, r_out, width):
    """Plan area of the ring between r_in and r_out within width/2 of a line through its centre."""
    t = width / 2

    def g(r):
        return t * math.sqrt(r * r - t * t) + r * r * math.asin(t / r)
    return g(r_out) - g(r_in)


def polar(degrees, r=R):
    a = math.radians(degrees)
    return np.array([r * math.cos(a), r * math.sin(a)])


@pytest.mark.parametrize("start, end, ecc", [
    (0, 90, 0),       # counter-clockwise
    (90, 0, 0),       # clockwise
    (0, 90, 100),     # eccentric: the wall and its openings lie 100 further out
    (90, 0, -150),
    (30, 150, 60),    # a wall of a third of a circle
])
def test_openings_of_an_arc_wall_lie_on_its_arc_and_cut_through_its_whole_thickness(f, start, end, ecc):
    b, w, h, bottom = 200, 1200, 2100, 300
    centre = np.array([1000.0, -2000.0])
    p1, p2 = centre + polar(start), centre + polar(end)
    row = wall_row(tuple(p1), tuple(p2), b=b, ecc=ecc, centre=tuple(centre))
    span, sense = abs(end - start), (1 if end > start else -1)
    edge = math.degrees(w / 2 / R)  # from an end of the wall to the middle of an opening flush with it
    # (position code, degrees along the wall from end 1 to the middle of the opening)
    cases = [(0, span / 2), (1, edge), (-1, span - edge),
             (1500, math.degrees(1500 / R) + edge), (-1500, span - math.degrees(1500 / R) - edge)]
    openings = Utils.CreateHolesInWall(f, row, [(code, bottom, w, h) for code, _ in cases])
    r_in, r_out = R + ecc - b / 2, R + ecc + b / 2
    for opening, (code, along) in zip(openings, cases):
        radial = np.array(polar(start + sense * along, 1.0))
        tangent = np.array([-radial[1], radial[0]])
        box = Shape(opening)
        plan = box.verts[:, :2] - centre
        # Square to the radius through its middle; from 20 mm inside the inner face
        # where it is furthest out (at the box's sides) to 20 mm outside the outer face.
        assert (plan @ tangent).min() == pytest.approx(-w / 2) and (plan @ tangent).max() == pytest.approx(w / 2)
        assert (plan @ radial).min() == pytest.approx(math.sqrt(r_in ** 2 - (w / 2) ** 2) - 20), code
        assert (plan @ radial).max() == pytest.approx(r_out + 20), code
        assert (box.min[2], box.max[2]) == pytest.approx((bottom, bottom + h))
        if abs(code) == 1:
            continue  # flush with an end, the box also reaches past the wall's end
        wall = arc_wall(f, tuple(centre), tuple(p1), tuple(p2), b, ecc)
        whole = Shape(wall).volume
        cut(f, wall, opening)
        assert whole - Shape(wall).volume == pytest.approx(strip_of_ring(r_in, r_out, w) * h, rel=2e-3), code


# ---------------------------------------------------------------- skipped openings

def test_an_opening_without_size_position_or_bottom_is_skipped_with_a_line_naming_its_wall(f, capsys):
    holes = [
        (1, 0, None, None),      # its size definition is missing
        (0, 0, 1200, 2100),
        (None, 0, 900, 2100),    # no position code
        (-1, None, 900, 2100),   # no bottom height
        (500, 0, 0, 2100),       # no width
        (-1, 0, 900, 2100),
    ]
    openings = Utils.CreateHolesInWall(f, wall_row((0, 0), (6000, 0), id=12), holes)
    assert capsys.readouterr().out.splitlines() == [
        "Wall_12, 洞口1尺寸未定义",
        "Wall_12, 洞口3位置未定义",
        "Wall_12, 洞口4底标高未定义",
        "Wall_12, 洞口5尺寸0*2100不大于0",
    ]
    assert [extents(o)[0].tolist() for o in openings] == [[2400, 3600], [5100, 6000]]


@pytest.mark.parametrize("row, line", [
    (wall_row((100, 100), (100, 100), id=3), "Wall_3, 墙两端重合，洞口未生成"),
    (wall_row((0, 0), (0, 5000), id=4, centre=(0, 0)), "Wall_4, 弧墙端点与圆心重合，洞口未生成"),
])
def test_a_wall_without_length_or_radius_gets_no_openings_and_a_line(f, capsys, row, line):
    assert Utils.CreateHolesInWall(f, row, [(0, 0, 900, 2100)]) == []
    assert capsys.readouterr().out.splitlines() == [line]


@pytest.mark.parametrize("field, value, message", [
    (10, None, "the B of its section is not a finite number: None"),
    (6, None, "joint 1 (end 1 of its grid line 1) has no plan point (X, Y)"),
    (2, float("inf"), "Ecc is not a finite number: inf"),
    (19, None, "the X of its centre joint 9 is not a finite number: None"),
    (18, None, "the Jt1ID of the axis of its grid line 1 is not a finite number: None"),
])
def test_a_wall_field_the_openings_need_that_is_missing_is_an_error_naming_the_wall(f, field, value, message):
    row = list(wall_row((0, 0), (6000, 0), id=9, centre=(3000, -4000)))
    row[field] = value
    with pytest.raises(ValueError, match="^Wall_9: %s$" % re.escape(message)):
        Utils.CreateHolesInWall(f, tuple(row), [(0, 0, 900, 2100)])


# ---------------------------------------------------------------- the opening index

def test_every_wall_of_a_conversion_gets_the_openings_the_per_wall_reader_reads_for_it(tmp_path, capsys):
    # The opening table keys its rows by reals (1.0): the database matches them
    # with the walls' integer keys, and so must the conversion's opening index.
    db = ModelDB(str(tmp_path / "model.db"), tables=[t for t in SCHEMA if t != "tblWallHole"])
    db.conn.execute("CREATE TABLE tblWallHole (ID INTEGER, StdFlrID REAL, GridID REAL, SectID INTEGER, "
                    "Ecc REAL, HDiff REAL)")
    db.project()
    floors = [db.std_floor(n, 3000) for n in (1, 2, 3)]
    sect = db.wall_sect(200)
    lines = {}
    for n, sf in enumerate(floors):
        db.floor(sf, 3000 * n, 3000, n + 1)
        lines[sf] = [db.line(sf, (0, 1000 * i), (6000, 1000 * i)) for i in range(4)]
        for grid in lines[sf]:
            db.wall(sf, grid, sect)
    # Openings of every floor and line, interleaved; the last line of each floor has none.
    for k in range(40):
        sf = floors[k % 3]
        db.wall_hole(sf, lines[sf][(k * 7) % 3], 600 + k, 900 + k, ecc=(k % 5) - 2, hdiff=10 * k)
    # An opening whose size row is missing: left out after a line naming the wall and its place.
    db.add("tblWallHole", StdFlrID=floors[1], GridID=lines[floors[1]][0], SectID=999, Ecc=1, HDiff=0)
    conn = connect(db)
    expected, missing = {}, []
    for w in Vandrel.getVandrels(conn):
        rows = Vandrel.getWallHoles(conn, w[0], w[3])
        expected["Wall_%d" % w[1]] = [(b, h) for _, _, b, h in rows if b is not None]
        missing += ["Wall_%d, 洞口%d尺寸未定义" % (w[1], k + 1) for k, row in enumerate(rows) if row[2] is None]
    assert sum(len(sizes) for sizes in expected.values()) == 40 and len(missing) == 1

    f = convert(db.path, tmp_path / "model.ifc")
    made = {name: [] for name in expected}
    for rel in f.by_type("IfcRelVoidsElement"):
        area = rel.RelatedOpeningElement.Representation.Representations[0].Items[0].SweptArea
        made[rel.RelatingBuildingElement.Name].append((area.XDim, area.YDim))
    assert made == expected
    assert capsys.readouterr().out.splitlines() == missing
