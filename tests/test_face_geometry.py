"""Face geometry over the host's edge, vertex and face objects, given here by
stand-ins that have only the members the functions read."""
import math

import pytest

import Utils
from App import Vector


class Vertex:
    __slots__ = ("X", "Y", "Z")

    def __init__(self, x, y, z=0):
        self.X, self.Y, self.Z = x, y, z


class Edge:
    __slots__ = ("Vertexes",)

    def __init__(self, *points):
        self.Vertexes = [Vertex(*p) for p in points]


class Point:
    __slots__ = ("x", "y", "z")

    def __init__(self, x, y, z):
        self.x, self.y, self.z = x, y, z


class Face:
    __slots__ = ("_normal", "CenterOfMass")

    def __init__(self, normal, centre):
        self._normal, self.CenterOfMass = Point(*normal), Point(*centre)

    def normalAt(self, u, v):
        assert (u, v) == (0, 0)
        return self._normal


def xyz(v):
    return (v.x, v.y, v.z)


def edges(*chain):
    return [Edge(a, b) for a, b in chain]


RECT_CCW = [((0, 0, 0), (400, 0, 0)), ((400, 0, 0), (400, 300, 0)), ((400, 300, 0), (0, 300, 0)),
            ((0, 300, 0), (0, 0, 0))]
RECT_CW = [((0, 0, 0), (0, 300, 0)), ((0, 300, 0), (400, 300, 0)), ((400, 300, 0), (400, 0, 0)),
           ((400, 0, 0), (0, 0, 0))]


@pytest.mark.parametrize("chain, expected", [
    (RECT_CCW, ((0, 0, 0), (400, 0, 0), (0, 300, 0))),                 # pair 2 decides
    (RECT_CW, ((0, 0, 0), (400, 0, 0), (0, 300, 0))),                  # pair 3 decides
    ([((0, 0, 0), (5, 0, 0)), ((0, 0, 0), (0, 300, 0))], ((0, 0, 0), (5, 0, 0), (0, 300, 0))),   # pair 1 before 3
    ([((0, 0, 0), (400, 0, 0)), ((0, 9.9, 0), (0, 300, 0))], ((0, 0, 0), (400, 0, 0), (0, 290.1, 0))),
    # 0.197 rad off X still runs along X; a diagonal does not; the sides keep their heights
    ([((0, 0, 0), (500, 100, 50)), ((0, 0, 0), (300, 300, 0))], ((0, 0, 0), (500, 100, 50), (300, 300, 0))),
    # an edge with no length in plan counts as running along X, and the lowest start wins
    ([((0, 50, 0), (0, 50, 100)), ((0, 0, 7), (400, 0, 7)), ((0, 0, 0), (0, 200, 0))],
     ((0, 0, 7), (400, 0, 0), (0, 200, 0))),
])
def test_the_corner_is_where_the_lowest_x_edge_meets_the_leftmost_other_edge(chain, expected):
    base, vx, vy = Utils.getPositionAndDirection(edges(*chain))
    assert all(isinstance(v, Vector) for v in (base, vx, vy))
    for got, want in zip((base, vx, vy), expected):
        assert xyz(got) == pytest.approx(want)


NO_CORNER = "the lowest edge along X and the leftmost other edge have no ends closer than 10: no corner"


@pytest.mark.parametrize("chain, message", [
    ([((0, 0, 0), (400, 0, 0)), ((0, 10, 0), (0, 300, 0))], NO_CORNER),     # ends exactly 10 apart
    ([((0, 0, 0), (400, 0, 0)), ((0, 100, 0), (400, 100, 0))], "every edge runs along X: no edge to meet"),
    ([((0, 0, 0), (500, 110, 0)), ((0, 0, 0), (0, 300, 0))], "no edge runs along X"),   # 0.217 rad off X
])
def test_edges_without_a_corner_are_an_error(chain, message):
    with pytest.raises(ValueError) as e:
        Utils.getPositionAndDirection(edges(*chain))
    assert str(e.value) == message


def test_an_edge_needs_two_vertices_and_the_edges_are_taken_by_position_only():
    with pytest.raises(ValueError, match="^an edge has fewer than two vertices$"):
        Utils.getPositionAndDirection([Edge((0, 0, 0))] + edges(*RECT_CCW))
    with pytest.raises(TypeError):
        Utils.getPositionAndDirection(edges=edges(*RECT_CCW))


@pytest.mark.parametrize("normal, centre, a, b, expected", [
    ((0, 0, 1), (0, 0, 100), (0, 0, 0), (0, 0, 10), (0, 0, 100)),       # beyond B
    ((0, 0, 2), (5, 5, 50), (0, 0, 0), (10, 0, 10), (50, 0, 50)),       # a normal of any length
    ((1, 1, 0), (100, 0, 0), (0, 0, 0), (10, 0, 0), (100, 0, 0)),
    ((0, 0, 1), (0, 0, 100), (0, 0, 0), (100, 0, 0), None),             # parallel, off the plane
])
def test_a_line_meets_the_plane_of_a_face(normal, centre, a, b, expected):
    hit = Utils.intersecLinePlane(Vector(*a), Vector(*b), Face(normal, centre))
    if expected is None:
        assert hit is None
    else:
        assert isinstance(hit, Vector) and xyz(hit) == pytest.approx(expected)


@pytest.mark.parametrize("normal, a, b", [
    ((0, 0, 1), (0, 0, 100), (100, 0, 100)),   # the line lies in the plane
    ((0, 0, 0), (1, 2, 3), (4, 5, 6)),         # a zero normal: every line does
])
def test_a_line_in_the_plane_gives_back_its_first_point(normal, a, b):
    A = Point(*a)
    assert Utils.intersecLinePlane(A=A, B=Point(*b), plane=Face(normal, (0, 0, 100))) is A


def test_the_distance_of_two_vertices():
    d = Utils.distance(vertex1=Vertex(0, 0, 0), vertex2=Vertex(3, 4, 12))
    assert type(d) is float and d == 13.0
    assert Utils.distance(Vertex(1, 1, 1), Vertex(1, 1 + math.sqrt(2), 2)) == pytest.approx(math.sqrt(3))


def test_an_object_without_a_member_read_is_an_error():
    class Bare:
        X = Y = 0

    with pytest.raises(AttributeError):
        Utils.distance(Bare(), Vertex(0, 0, 0))
