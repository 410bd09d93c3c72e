import math

import pytest

import Vandrel
from rows import Plan


def plan():
    return Plan(O=(0, 0), E=(6000, 0))


def from_o(p, degrees, kind, **kw):
    """A wall or beam from joint O in the direction `degrees`."""
    name = "to%s_%s" % (degrees, len(p.joints))
    p.polar(name, "O", degrees)
    return getattr(p, kind)("O", name, **kw)


def links(func, wall, beams=(), columns=(), walls=()):
    return func(wall, list(beams), list(columns), [wall] + list(walls))


@pytest.mark.parametrize("degrees, joined", [
    (90, True), (30, True), (20, False), (160, False), (math.degrees(math.pi / 8), True),
])
def test_one_other_straight_wall_at_a_joint_joins_unless_it_is_in_line(degrees, joined):
    p = plan()
    wall = p.wall("O", "E")
    other = from_o(p, degrees, "wall")
    result = links(Vandrel.getConnectWalls, wall, walls=[other])
    assert result == ([(p.id("O"), other)] if joined else [])
    if joined:
        assert result[0][1] is other


def test_two_other_walls_give_no_wall_pair_but_the_beams_there_are_still_returned():
    p = plan()
    wall = p.wall("O", "E")
    walls = [from_o(p, 90, "wall"), from_o(p, 225, "wall")]
    beam = from_o(p, 270, "beam")
    assert links(Vandrel.getConnectWalls, wall, [beam], walls=walls) == []
    assert links(Vandrel.getConnectBeams, wall, [beam], walls=walls) == [(p.id("O"), [beam])]
    # One of them in line with the wall stops the beams.
    walls.append(from_o(p, 180, "wall"))
    assert links(Vandrel.getConnectBeams, wall, [beam], walls=walls) == []


@pytest.mark.parametrize("mat, wall_pair", [(6, False), (6.0, False), (5, True), (None, True)])
def test_only_a_column_of_material_6_stops_the_wall_pair_but_every_column_stops_the_beams(mat, wall_pair):
    p = plan()
    wall = p.wall("O", "E")
    other, beam = from_o(p, 90, "wall"), from_o(p, 270, "beam")
    column = p.column("O", mat=mat)
    assert bool(links(Vandrel.getConnectWalls, wall, [beam], [column], [other])) is wall_pair
    assert links(Vandrel.getConnectBeams, wall, [beam], [column], [other]) == []


def test_a_curved_wall_gives_no_wall_pair_and_stops_the_beams_when_its_chord_is_in_line():
    p = plan()
    wall = p.wall("O", "E")
    beam = from_o(p, 90, "beam")
    square_arc = from_o(p, 270, "wall", arc=-5)
    in_line_arc = from_o(p, 180, "wall", arc=-5)
    assert links(Vandrel.getConnectWalls, wall, [beam], walls=[square_arc]) == []
    assert links(Vandrel.getConnectBeams, wall, [beam], walls=[square_arc]) == [(p.id("O"), [beam])]
    assert links(Vandrel.getConnectBeams, wall, [beam], walls=[in_line_arc]) == []


def test_the_beams_at_an_end_are_the_straight_ones_not_in_line_in_floor_order():
    p = plan()
    wall = p.wall("O", "E")
    beams = [from_o(p, 270, "beam"), from_o(p, 180, "beam"), from_o(p, 90, "beam", arc=-3),
             from_o(p, 45, "beam"), from_o(p, 10, "beam")]
    p.polar("N", "E", 90)
    at_e = p.beam("N", "E")
    result = links(Vandrel.getConnectBeams, wall, beams + [at_e])
    assert result == [(p.id("O"), [beams[0], beams[3]]), (p.id("E"), [at_e])]
    assert result[0][1][0] is beams[0]


def test_zero_length_members_are_in_line_with_everything():
    p = Plan(O=(0, 0), E=(6000, 0), Same=(0, 0))
    short = p.wall("O", "Same")
    assert links(Vandrel.getConnectWalls, short, walls=[from_o(p, 90, "wall")]) == []
    assert links(Vandrel.getConnectBeams, short, [from_o(p, 90, "beam")]) == []
    wall = p.wall("O", "E")
    point_wall = p.wall("O", "Same")
    assert links(Vandrel.getConnectWalls, wall, walls=[point_wall]) == []


def test_a_lone_wall_has_no_partners_and_is_never_its_own():
    p = plan()
    wall = p.wall("O", "E")
    assert links(Vandrel.getConnectWalls, wall, walls=[tuple(list(wall))]) == []
    assert links(Vandrel.getConnectBeams, wall) == []


def test_a_single_other_wall_without_arc_marker_is_an_error():
    p = plan()
    wall = p.wall("O", "E")
    with pytest.raises(ValueError, match=r"the Jt1ID of the axis of its grid line 1 is not a finite number: None$"):
        links(Vandrel.getConnectWalls, wall, walls=[from_o(p, 90, "wall", arc=None)])


def test_wall_isColinear_uses_22_5_degrees():
    import App
    r = math.radians(22.4)
    assert Vandrel.isColinear(App.Vector(1, 0, 0), App.Vector(math.cos(r), math.sin(r), 0)) is True
    r = math.radians(22.6)
    assert Vandrel.isColinear(App.Vector(1, 0, 0), App.Vector(-math.cos(r), -math.sin(r), 0)) is False


def test_the_topology_functions_carry_their_documentation_lines():
    assert "没有梁共节点，共线的要排除" in Vandrel.getConnectWalls.__doc__.splitlines()
    assert "有共节点且方向与墙垂直的梁，并且无共节点方向相同的墙" in Vandrel.getConnectBeams.__doc__.splitlines()
