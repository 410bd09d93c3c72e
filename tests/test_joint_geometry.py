"""Offset centre lines, eccentric joints, the trimming of beam ends at their joints, and the joint links
that no end can be trimmed against."""
import math
import re

import pytest

import Utils
from rows import beam_row, std_flr_row, wall_row

R3 = math.sqrt(3)
# The beam of most cases: joint 1 at (0, 0), joint 2 at (6000, 0), width 250.
BEAM = beam_row(1, (0, 0), (6000, 0), 1, 2)


def partner(to, ecc=0, at=(0, 0), jt=1, other=9, reverse=False, id=2):
    """A beam of width 300 from the joint `jt` at `at` towards `to` (stored backwards when `reverse`)."""
    if reverse:
        return beam_row(id, to, at, other, jt, ecc=ecc, shape="1,300,600")
    return beam_row(id, at, to, jt, other, ecc=ecc, shape="1,300,600")


def close(a, b, tol=1e-6):
    return all(abs(x - y) < tol for x, y in zip(a, b))


def test_two_lines_cross_where_their_equations_meet():
    assert Utils.findIntersection(0, 0, 10, 0, 5, -5, 5, 5) == (5, 0)
    assert Utils.findIntersection(x1=0, y1=0, x2=1, y2=1, x3=0, y3=2, x4=2, y4=0) == (1, 1)


def test_parallel_lines_have_no_crossing():
    with pytest.raises(ZeroDivisionError, match="parallel"):
        Utils.findIntersection(0, 0, 10, 0, 0, 5, 10, 5)


@pytest.mark.parametrize("row, type, ends", [
    (beam_row(1, (0, 0), (6000, 0), 1, 2, ecc=100), "beam", ((0, 100, 0), (6000, 100, 0))),
    (beam_row(1, (0, 0), (6000, 0), 1, 2, ecc=-100), "beam", ((0, -100, 0), (6000, -100, 0))),
    (wall_row(1, (0, 0), (0, 4000), 1, 2, ecc=100), "wall", ((-100, 0, 0), (-100, 4000, 0))),
    (beam_row(1, (5, 5), (5, 5), 1, 2, ecc=100), "beam", ((5, 5, 0), (5, 5, 0))),
])
def test_the_offset_centre_line_lies_left_of_the_reference_line_by_the_eccentricity(row, type, ends):
    p1, p2 = Utils.getCentLineOffset(row, type)
    assert close(p1, ends[0]) and close(p2, ends[1])


@pytest.mark.parametrize("target, reference, jt, type, expected", [
    # the crossing lies beyond the beam's end: positive
    (BEAM, partner((0, 4000), ecc=100), 1, "beam", 100),
    # inside the beam: negative
    (BEAM, partner((0, 4000), ecc=-100), 1, "beam", -100),
    (beam_row(1, (0, 0), (6000, 0), 1, 2, ecc=50), partner((0, 4000), ecc=100), 1, "beam", 100),
    # at end 2, the partner stored either way round
    (BEAM, partner((6000, 4000), ecc=100, at=(6000, 0), jt=2), 2, "beam", -100),
    (BEAM, partner((6000, 4000), ecc=100, at=(6000, 0), jt=2, reverse=True), 2, "beam", 100),
    (wall_row(1, (0, 0), (6000, 0), 1, 2, ecc=50), wall_row(2, (0, 0), (0, 4000), 1, 9, ecc=100), 1, "wall", 100),
])
def test_the_eccentric_joint_distance_is_signed_by_the_side_of_the_end(target, reference, jt, type, expected):
    assert Utils.reviseEcc(target, reference, jt, type) == pytest.approx(expected)


def test_a_member_without_length_has_no_eccentric_joint():
    with pytest.raises(ZeroDivisionError):
        Utils.reviseEcc(beam_row(1, (0, 0), (0, 0), 1, 2), partner((0, 4000), ecc=100), 1, "beam")


def test_a_beam_without_links_keeps_its_ends():
    assert Utils.adjustBeam(BEAM, []) == (0, 0, None, None, 6000, 0, None, None)


@pytest.mark.parametrize("ecc, x1", [(0, -150), (100, -250), (-100, -50)])
def test_a_square_joint_lengthens_the_end_to_the_partners_far_face(ecc, x1):
    x, y, p1, n1, x2, y2, p2, n2 = Utils.adjustBeam(BEAM, [(1, partner((0, 4000), ecc=ecc))])
    assert (x, y) == pytest.approx((x1, 0))
    assert (p1, n1, x2, y2, p2, n2) == (None, None, 6000, 0, None, None)


@pytest.mark.parametrize("link, end, x, point, normal", [
    # partner at end 1, 60 degrees counter-clockwise, and its mirror
    ((1, partner((1500, 1500 * R3))), 1, -425 / R3, 125 / R3, (0.5, 0, R3 / 2)),
    ((1, partner((1500, -1500 * R3))), 1, -425 / R3, 125 / R3, (-0.5, 0, R3 / 2)),
    # partner at end 2, 120 degrees
    ((2, partner((7500, -1500 * R3), at=(6000, 0), jt=2)), 2, 6000 + 425 / R3, 6000 + 425 / R3 - 125 / R3,
     (0.5, 0, -R3 / 2)),
])
def test_a_skew_joint_is_cut_by_a_plane_through_the_partners_far_face(link, end, x, point, normal):
    r = Utils.adjustBeam(BEAM, [link])
    xs, ps, ns = (r[0], r[4]), (r[2], r[6]), (r[3], r[7])
    assert xs[end - 1] == pytest.approx(x)
    assert close(ps[end - 1], (0, 0, point)) and close(ns[end - 1], normal)
    assert ps[2 - end] is None and ns[2 - end] is None


def test_links_at_both_ends_are_computed_from_the_rows_ends():
    links = [(1, partner((1500, 1500 * R3))), (2, partner((7500, -1500 * R3), at=(6000, 0), jt=2, id=3))]
    x1, _, p1, _, x2, _, p2, _ = Utils.adjustBeam(BEAM, links)
    assert (x1, x2) == pytest.approx((-425 / R3, 6000 + 425 / R3))
    assert p2.z == pytest.approx(x2 - x1 - 125 / R3)


@pytest.mark.parametrize("degrees, planed", [(89.95, False), (89.9, True), (90, False)])
def test_a_joint_within_a_thousandth_of_a_radian_of_square_gets_no_plane(degrees, planed):
    a = math.radians(degrees)
    r = Utils.adjustBeam(BEAM, [(1, partner((4000 * math.cos(a), 4000 * math.sin(a))))])
    assert (r[2] is not None) == planed


def test_the_end_2_plane_of_a_sloped_beam_sits_on_its_own_axis_at_the_partners_far_face():
    # 6000 in plan, rising 1200: the axis is 6118.8 long; the plane point must lie
    # where the axis reaches the far face, not 119 mm short of it.
    sloped = beam_row(1, (0, 0), (6000, 0), 1, 2, hdiff=(0, 1200))
    x1, _, _, _, x2, _, p2, _ = Utils.adjustBeam(sloped, [(2, partner((7500, -1500 * R3), at=(6000, 0), jt=2))])
    plan = x2 - x1
    axis = math.hypot(plan, 1200)
    assert p2.z * plan / axis == pytest.approx(plan - 125 / R3)


WALL = wall_row(1, (0, 0), (6000, 0), 1, 2)
BEAM_AT_5 = [beam_row(9, (6000, 0), (6000, 5000), 5, 7), beam_row(8, (6000, 0), (6000, -5000), 5, 6)]


@pytest.mark.parametrize("call, message", [
    # a link at neither end, whichever joint rule or builder it is handed to
    (lambda f: Utils.adjustBeam(BEAM, [(5, partner((0, 4000), jt=5))]),
     "Beam_1: joint 5 of its link to Beam_2 is neither of its end joints (1, 2)"),
    (lambda f: Utils.CreateBeam(f, BEAM, std_flr_row(3000), [(5, partner((0, 4000), jt=5))]),
     "Beam_1: joint 5 of its link to Beam_2 is neither of its end joints (1, 2)"),
    (lambda f: Utils.adjustWallByWall(WALL, [(5, wall_row(2, (0, 0), (0, 4000), 5, 9))]),
     "Wall_1: joint 5 of its link to Wall_2 is neither of its end joints (1, 2)"),
    (lambda f: Utils.adjustWallByBeam(WALL, [(5, BEAM_AT_5)], WALL),
     "Wall_1: joint 5 of its link to Beam_9, Beam_8 is neither of its end joints (1, 2)"),
    (lambda f: Utils.CreateWall(f, WALL, std_flr_row(3000), [], [(5, BEAM_AT_5)]),
     "Wall_1: joint 5 of its link to Beam_9, Beam_8 is neither of its end joints (1, 2)"),
    (lambda f: Utils.reviseEcc(BEAM, partner((0, 4000), jt=5, ecc=100), 5, "beam"),
     "Beam_1: joint 5 of its link to Beam_2 is neither of its end joints (1, 2)"),
    # the same rule for the member on the other side of the link
    (lambda f: Utils.adjustBeam(BEAM, [(1, partner((0, 4000), jt=7))]),
     "Beam_2: joint 1 of its link to Beam_1 is neither of its end joints (7, 9)"),
    (lambda f: Utils.reviseEcc(BEAM, partner((0, 4000), jt=7, ecc=100), 1, "beam"),
     "Beam_2: joint 1 of its link to Beam_1 is neither of its end joints (7, 9)"),
    (lambda f: Utils.reviseEcc(WALL, wall_row(2, (0, 0), (0, 4000), 7, 9, ecc=100), 1, "wall"),
     "Wall_2: joint 1 of its link to Wall_1 is neither of its end joints (7, 9)"),
    (lambda f: Utils.adjustWallByWall(WALL, [(1, wall_row(2, (0, 0), (0, 4000), 7, 9))]),
     "Wall_2: joint 1 of its link to Wall_1 is neither of its end joints (7, 9)"),
    (lambda f: Utils.adjustWallByBeam(WALL, [(2, BEAM_AT_5)], WALL),
     "Beam_9: joint 2 of its link to Wall_1 is neither of its end joints (5, 7)"),
    # a partner in line with the member, eccentric or not
    (lambda f: Utils.adjustBeam(BEAM, [(1, partner((-4000, 0)))]),
     "Beam_1: Beam_2, joined at its joint 1, runs in line with it"),
    (lambda f: Utils.adjustBeam(BEAM, [(1, partner((-4000, 0), ecc=100))]),
     "Beam_1: Beam_2, joined at its joint 1, runs in line with it"),
    (lambda f: Utils.adjustWallByWall(WALL, [(1, wall_row(2, (0, 0), (-4000, 0), 1, 9, ecc=50))]),
     "Wall_1: Wall_2, joined at its joint 1, runs in line with it"),
], ids=["beam trim", "beam builder", "wall by wall", "wall by beam", "wall builder", "eccentric joint",
        "partner of a beam trim", "partner of an eccentric joint", "partner of an eccentric wall joint",
        "partner of a wall by wall", "beam of a wall by beam",
        "beam in line", "eccentric beam in line", "eccentric wall in line"])
def test_a_link_that_cannot_be_a_joint_partner_is_an_error_naming_both_members(ifc2x3, call, message):
    with pytest.raises(ValueError) as e:
        call(ifc2x3)
    assert str(e.value) == message


@pytest.mark.parametrize("shape, item", [("1,abc,600", "'abc'"), ("1", "None"), ("1,nan,600", "'nan'")])
def test_a_partner_section_without_a_finite_width_is_an_error_naming_the_partner(shape, item):
    bad = beam_row(2, (0, 0), (0, 4000), 1, 9, shape=shape)
    message = "Beam_2: item 1 of the ShapeVal of its section %r is not a finite number: %s" % (shape, item)
    with pytest.raises(ValueError, match="^%s$" % re.escape(message)):
        Utils.adjustBeam(BEAM, [(1, bad)])
