import math
import sqlite3
from types import SimpleNamespace

import pytest

import Grid
import Utils
from conversion import connect
from modeldb import SCHEMA, ModelDB


@pytest.fixture
def grids(tmp_path):
    """Grid lines 12, 15 and 17 of a square's corner, an arc 20 about joint 40,
    and line 30 whose axis row is missing."""
    db = ModelDB(str(tmp_path / "model.db"))
    sf = db.std_floor(1, 3000)
    db.line(sf, (0, 0), (6000, 0), id=12)
    db.line(sf, (6000, 0), (6000, 6000), id=15)
    db.line(sf, (6000, 6000), (0, 6000), hdiff1=0, hdiff2=150, id=17)
    db.joint(3000, 3000, 0, id=40)
    db.line(sf, (0, 6000), (0, 0), centre=(3000, 3000), id=20)
    db.add("tblGrid", ID=30, StdFlrID=sf, Jt1ID=1, Jt2ID=2, AxisID=999)
    db.close()
    return connect(db.path)


A, B, C, D = (0.0, 0.0, 0.0), (6000.0, 0.0, 0.0), (6000.0, 6000.0, 0.0), (0.0, 6000.0, 150.0)


@pytest.mark.parametrize("text, entries", [
    ("12,15,17,", [[A, B], [B, C], [C, D]]),
    ("12,15,17", [[A, B], [B, C], [C, D]]),  # without its trailing comma the last id is kept
    ("12,", [[A, B]]),
    ("15,15,", [[B, C], [B, C]]),
])
def test_the_entries_come_in_the_order_of_the_ids_each_followed_by_a_comma(grids, text, entries):
    assert Grid.getCordByGrids(grids, text) == entries


def test_an_empty_text_gives_an_empty_list_without_a_query():
    assert Grid.getCordByGrids(None, "") == []


def test_an_arc_entry_starts_with_its_centre_joint_at_height_0(grids):
    ((centre, p1, p2),) = Grid.getCordByGrids(grids, "20,")
    assert centre == (3000.0, 3000.0, 0) and type(centre[2]) is int
    assert (p1, p2) == ((0.0, 6000.0, 0.0), A)


@pytest.mark.parametrize("text, named", [("12,99,abc,", "99"), ("30,12,", "30")])
def test_a_grid_line_or_axis_that_is_missing_stops_the_reading_with_its_message(grids, capsys, text, named):
    # The id after the missing one is not an integer: it is never read.
    assert Grid.getCordByGrids(grids, text) is None
    assert capsys.readouterr().out == "ID %s网格线未定义或有错误\n" % named


@pytest.mark.parametrize("text, error, message", [
    ("12,x,", ValueError, r"gridsID '12,x,' is not a list of grid-line ids .*: 'x' is not an integer"),
    ("99999999999999999999,", ValueError, r"'99999999999999999999' is too large for a grid-line id"),
    (None, TypeError, "gridsID must be a text"),
])
def test_an_id_that_is_not_an_integer_or_no_text_at_all_is_an_error(grids, capsys, text, error, message):
    with pytest.raises(error, match=message):
        Grid.getCordByGrids(grids, text)
    assert capsys.readouterr().out == ""


def test_points_reach_the_host_as_stored_and_the_lowest_standard_floor_wins(tmp_path):
    db = ModelDB(str(tmp_path / "model.db"), tables=[t for t in SCHEMA if t != "tblJoint"])
    db.conn.execute("CREATE TABLE tblJoint (ID, X, Y, HDiff)")
    db.conn.executemany("INSERT INTO tblJoint VALUES (?, ?, ?, ?)", [(1, 0, 0.5, 0), (2, 6000, 0, None)])
    db.add("tblAxis", ID=1, Jt1ID=1, Jt2ID=2)
    db.add("tblGrid", ID=12, StdFlrID=2, Jt1ID=2, Jt2ID=1, AxisID=1)
    db.add("tblGrid", ID=12, StdFlrID=1, Jt1ID=1, Jt2ID=3, AxisID=1)
    db.close()
    ((p1, p2),) = Grid.getCordByGrids(connect(db.path), "12,")
    assert p1 == (0, 0.5, 0) and [type(v) for v in p1] == [int, float, int]
    assert p2 == (None, None, None)  # joint 3 does not exist


# ---- ordering -------------------------------------------------------------

a, b, c, d = (0, 0, 0), (10, 0, 0), (10, 10, 0), (0, 10, 0)
e = (5, 15, 0)


def test_sortGrids_chains_the_lines_of_a_closed_outline_from_the_first_line():
    lines = [[b, c], [a, b], [d, c], [a, d]]
    result = Grid.sortGrids(lines)
    assert result == [b, c, d, a]
    assert result[0] is lines[0][0]


@pytest.mark.parametrize("lines, vertices", [
    ([[a, b], [b, a]], [a, b]),
    ([], []),
    ([[a, b], [c, b], [a, c]], [a, b, c]),
])
def test_sortGrids_on_small_closed_outlines(lines, vertices):
    assert Grid.sortGrids(lines) == vertices


UNCHAINABLE_LINES = {
    "a single line": ([[a, b]], 0),
    "a gap": ([[a, b], [c, d], [d, a]], 1),
    "an open chain of as many vertices as lines": ([[a, b], [b, c], [c, d]], 2),
    "a branch from a corner": ([[a, b], [b, c], [c, a], [b, e]], 3),
    "a branch listed before the corner's side": ([[a, b], [b, e], [b, c], [c, a]], 2),
    "a height that differs at one joint": ([[a, b], [b, c], [c, (0, 0, 5)]], 2),
}


@pytest.mark.parametrize("lines, named", UNCHAINABLE_LINES.values(), ids=list(UNCHAINABLE_LINES))
def test_sortGrids_reports_lines_that_do_not_close_and_gives_no_outline(capsys, lines, named):
    assert Grid.sortGrids(lines) is None
    assert capsys.readouterr().out == "ID %s网格线未定义或有错误\n" % (lines[named],)


ARC = [(5, 5, 0), d, a]  # the arc from d to a about (5, 5)


def test_sortCords_turns_entries_to_continue_the_one_before():
    cords = [[a, b], [(5, 5, 0), c, b], [c, d], ARC]
    result = Grid.sortCords(cords)
    assert result == [[a, b], [(5, 5, 0), b, c], [c, d], ARC]
    assert result[0] is cords[0] and result[2] is cords[2] and result[3] is cords[3]
    assert cords[1] == [(5, 5, 0), c, b]  # the input is left as it was


@pytest.mark.parametrize("cords, ordered", [
    # a half disc: a straight edge and an arc between the same two joints
    ([[a, b], [(5, 0, 0), b, a]], [[a, b], [(5, 0, 0), b, a]]),
    ([[a, b], [(5, 0, 0), a, b]], [[a, b], [(5, 0, 0), b, a]]),
    # a disc of two half circles
    ([[(5, 0, 0), a, b], [(5, 0, 0), a, b]], [[(5, 0, 0), a, b], [(5, 0, 0), b, a]]),
], ids=["half disc", "half disc, arc listed the same way", "two half circles"])
def test_sortCords_chains_edges_that_share_both_joints(cords, ordered):
    assert Grid.sortCords(cords) == ordered


def test_sortCords_on_the_three_edge_outline_keeps_the_centre_first():
    centre = (5, -5, 0)
    assert Grid.sortCords([[a, b], [centre, c, b], [c, a]]) == [[a, b], [centre, b, c], [c, a]]
    assert Grid.sortCords([]) == []


UNCHAINABLE_EDGES = {
    "a single edge": ([[a, b]], 0),
    "a gap": ([[a, b], [c, d], ARC], 1),
    "an open chain of as many edges as entries": ([[a, b], [b, c], [c, d]], 2),
    "a branch that brings the chain back to its first edge": ([[a, b], [b, c], [c, a], [b, e]], 3),
    "a branch that leads away": ([[a, b], [b, e], [b, c], [c, a]], 2),
}


@pytest.mark.parametrize("cords, named", UNCHAINABLE_EDGES.values(), ids=list(UNCHAINABLE_EDGES))
def test_sortCords_reports_edges_that_do_not_close_and_gives_no_outline(capsys, cords, named):
    assert Grid.sortCords(cords) is None
    assert capsys.readouterr().out == "ID %s网格线未定义或有错误\n" % (cords[named],)


def test_an_outline_entry_must_hold_two_or_three_points():
    with pytest.raises(ValueError, match="two points"):
        Grid.sortCords([[a]])
    with pytest.raises(ValueError, match="X, Y, HDiff"):
        Grid.sortGrids([[(0, 0), (1, 0)]])


# ---- auxiliary point functions ------------------------------------------------

@pytest.mark.parametrize("p1, p2, identical", [
    ((0, 0, 5), (5e-07, 0, 9), True),
    ((0, 0), (1e-06, 0), False),
    ((1, 1), (1, 1, 3), True),
])
def test_points_are_identical_when_less_than_a_millionth_apart_in_plan(p1, p2, identical):
    assert Grid.IsIdenticalPoint(p1, p2) is identical


def test_a_point_is_in_a_list_when_one_of_its_points_is_identical():
    assert Grid.IsPointInList((0, 0), [(1, 1), (0, 5e-07)]) is True
    assert Grid.IsPointInList((0, 0), [(1, 1)]) is False
    assert Grid.IsPointInList((0, 0), []) is False


def test_centerXY_averages_all_three_coordinates():
    assert Grid.centerXY([(0, 0, 0), (2, 0, 0), (2, 2, 3)]) == pytest.approx((4 / 3, 2 / 3, 1))
    with pytest.raises(ValueError):
        Grid.centerXY([])


# ---- points the host passes ---------------------------------------------------

SQUARE = [[(0, 0, 0), (1, 0, 0)], [(1, 0, 0), (1, 1, 0)], [(1, 1, 0), (0, 0, 0)]]
BAD_POINTS = {
    "a text in a plan point": (lambda: Grid.IsIdenticalPoint(("1", "2"), (1, 2)), "the x of a point", "'1'"),
    "a text in a listed point": (lambda: Grid.IsPointInList((0, 0), [(1, 1), (0, b"0")]), "the y of a point",
                                 "b'0'"),
    "None in a point with a height": (lambda: Grid.centerXY([(0, 0, 0), (2, 0, None)]), "the z of a point", "None"),
    "nan in a point to sort": (lambda: Grid.sortPoints([(1, 1, 0), (float("nan"), 1, 0)]), "the x of a point",
                               "nan"),
    "a text in a corner of a triangle": (lambda: Utils.adjustPoints([(0, 0, 0), (1000, "0", 0), (0, 1000, 0)]),
                                         "the y of a point", "'0'"),
    "inf in a vertex": (lambda: Utils.distance(SimpleNamespace(X=0, Y=0, Z=0), SimpleNamespace(X=math.inf, Y=0, Z=0)),
                        "the X of a vertex", "inf"),
    "a text in an outline point": (lambda: Grid.sortGrids([SQUARE[0], [(1, 0, 0), (1, "1", 0)], SQUARE[2]]),
                                   "the Y of an outline point", "'1'"),
}


@pytest.mark.parametrize("call, what, value", BAD_POINTS.values(), ids=list(BAD_POINTS))
def test_a_point_the_host_passes_holds_numbers_or_is_the_number_rules_error(call, what, value):
    with pytest.raises(ValueError) as e:
        call()
    assert str(e.value) == "%s is not a finite number: %s" % (what, value)


def test_an_outline_keeps_the_values_its_reader_hands_out_for_a_missing_joint(capsys):
    # None and nan (a joint missing, or of a value that is no number) do not chain.
    for missing in (None, float("nan")):
        assert Grid.sortGrids([SQUARE[0], [(1, 0, 0), (1, missing, 0)], SQUARE[2]]) is None
    assert capsys.readouterr().out.count("网格线未定义或有错误") == 2


def test_sortPoints_orders_clockwise_from_minus_x_and_keeps_ties_in_order():
    pts = [(1, 1, 0), (-1, -1, 0), (-1, 1, 0), (1, -1, 0)]
    result = Grid.sortPoints(pts)
    assert result == [(-1, 1, 0), (1, 1, 0), (1, -1, 0), (-1, -1, 0)]
    assert result[0] is pts[2]
    near, far = (2, 2, 0), (4, 4, 0)
    assert Grid.sortPoints([far, (-3, -3, 0), near]) == [far, near, (-3, -3, 0)]
