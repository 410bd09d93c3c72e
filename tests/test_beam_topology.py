import pytest

import Beam
from rows import Plan


def plan():
    return Plan(O=(0, 0), E=(6000, 0))


def at_o(p, degrees, level=0, **kw):
    """A beam from joint O in the direction `degrees`, at `level` at both ends."""
    name = "to%s_%s" % (degrees, len(p.joints))
    p.polar(name, "O", degrees)
    return p.beam("O", name, level, **kw)


# Members around end 1 (joint O) of the beam O->E at level 0. `others` are
# beams from O as (direction in degrees, level[, row fields]); `partner` is the
# position in `others` of the expected partner at O, or None.
RULES = {
    "a column stands on the joint": dict(others=[(90, 0)], column=True, partner=None),
    "a wall ends at the joint": dict(others=[(90, 0)], wall_ends=True, partner=None),
    "a wall passes the joint without ending there": dict(others=[(90, 0)], wall_passes=True, partner=0),
    "no candidate": dict(others=[], partner=None),
    "one at the own level continues in line": dict(others=[(180, 0), (90, 500)], partner=None),
    "one at the own level comes back within 22.5 degrees": dict(others=[(20, 0)], partner=None),
    "one at the own level 160 degrees round": dict(others=[(160, 0)], partner=None),
    "one at the own level at right angles": dict(others=[(90, 0)], partner=0),
    "one at the own level 30 degrees round": dict(others=[(30, 0), (90, 500)], partner=0),
    "a straight run of two at right angles": dict(others=[(90, 0), (270, 0)], partner=0),
    "a straight run of two, listed the other way": dict(others=[(270, 0), (90, 0)], partner=0),
    "two at the own level not in a straight run": dict(others=[(90, 0), (135, 0)], partner=None),
    "three at the own level": dict(others=[(90, 0), (270, 0), (135, 0)], partner=None),
    "two at the own level and one at another": dict(others=[(90, 0), (270, 0), (135, 500)], partner=None),
    "none at the own level: the first not in line": dict(others=[(180, 500), (90, 300), (270, 200)], partner=1),
    "none at the own level, all in line": dict(others=[(180, 500), (170, 300)], partner=None),
    "a rigid link alone": dict(others=[(90, 0, dict(mat=10))], partner=None),
    "an arc beam alone": dict(others=[(90, 0, dict(arc=-7))], partner=None),
    "a beam steeper than 1 in 2 alone": dict(others=[(90, 0, dict(level2=3000))], partner=None),
    "a rigid link beside a beam at right angles": dict(others=[(270, 0, dict(shape="1,100,100")), (90, 0)],
                                                       partner=1),
}


@pytest.mark.parametrize("case", RULES.values(), ids=list(RULES))
def test_each_end_is_joined_by_the_rule_of_its_joint(case):
    p = plan()
    beam = p.beam("O", "E")
    others = [at_o(p, o[0], o[1], **(o[2] if len(o) > 2 else {})) for o in case["others"]]
    columns = [p.column("O")] if case.get("column") else []
    walls = []
    if case.get("wall_ends"):
        p.polar("WallEnd", "O", 225)
        walls.append(p.wall("WallEnd", "O"))
    if case.get("wall_passes"):
        p.joint("P", -3000, -3000), p.joint("Q", 3000, 3000)
        walls.append(p.wall("P", "Q"))
    links = Beam.getConnectBeams(beam, [beam] + others, columns, walls)
    if case["partner"] is None:
        assert links == []
    else:
        assert len(links) == 1
        joint, partner = links[0]
        assert joint == p.id("O") and partner is others[case["partner"]]


# Scenarios of a whole beam: each gives (the beam, the floor's beams, its
# columns, the links expected: (joint id, partner) pairs, end 1 first, or None).
def an_arc_beam(p):
    arc = p.beam("O", "E", arc=-3)
    return arc, [arc, at_o(p, 90)], [], None


def end_1_blocked_by_a_column_and_end_2_joined(p):
    beam = p.beam("O", "E")
    p.polar("N", "E", 90)
    other = p.beam("E", "N")
    return beam, [beam, other, at_o(p, 90)], [p.column("O")], [(p.id("E"), other)]


def both_ends_joined(p):
    beam = p.beam("O", "E")
    p.polar("N", "E", 90)
    at_e, at_o_ = p.beam("N", "E"), at_o(p, 270)
    return beam, [at_e, beam, at_o_], [], [(p.id("O"), at_o_), (p.id("E"), at_e)]


def a_candidate_meeting_the_joint_with_its_end_2(p):
    beam = p.beam("O", "E")
    p.polar("W", "O", 180)
    p.polar("N", "O", 90)
    # In line with the beam, at the own level by its end 1 (0), though its end 2 at O is at 2000.
    in_line = p.beam("W", "O", 0, 2000)
    square = p.beam("N", "O", 300)
    return beam, [beam, in_line, square], [], []


def a_sloping_beam(p):
    beam = p.beam("O", "E", 0, 1000)
    p.polar("N", "E", 90)
    p.polar("S", "E", 270)
    at_end_2_level = p.beam("E", "N", 1000)
    at_end_1_level = p.beam("E", "S", 0)
    return beam, [beam, at_end_2_level, at_end_1_level], [], [(p.id("E"), at_end_1_level)]


def a_copy_of_the_beam_in_the_list(p):
    beam = p.beam("O", "E")
    square = at_o(p, 90)
    return beam, [tuple(list(beam)), beam, square], [], [(p.id("O"), square)]


def a_beam_whose_ends_share_one_joint(p):
    loop = list(p.beam("O", "E"))
    loop[4] = p.id("O")  # its end 2 names joint O as well
    loop = tuple(loop)
    square = at_o(p, 90)
    return loop, [loop, square], [], [(p.id("O"), square)] * 2


SCENARIOS = {
    "an arc beam has no links at all": an_arc_beam,
    "end 1 blocked by a column and end 2 joined give one pair for end 2": end_1_blocked_by_a_column_and_end_2_joined,
    "both ends joined give end 1 first": both_ends_joined,
    "a candidate meeting the joint with its end 2 is grouped by its end-1 level":
        a_candidate_meeting_the_joint_with_its_end_2,
    "a sloping beam compares both ends with its end-1 level": a_sloping_beam,
    "a copy of the beam in the list counts as the beam itself": a_copy_of_the_beam_in_the_list,
    "a beam whose ends share one joint gets the same pair twice": a_beam_whose_ends_share_one_joint,
}


@pytest.mark.parametrize("scenario", SCENARIOS.values(), ids=list(SCENARIOS))
def test_a_beam_gets_one_link_per_joined_end_end_1_first(scenario):
    beam, beams, columns, links = scenario(plan())
    assert Beam.getConnectBeams(beam, beams, columns, []) == links


def test_a_beam_without_arc_marker_fails_every_search_that_is_not_blocked():
    p = plan()
    beam = p.beam("O", "E")
    broken = at_o(p, 90, arc=None)
    p.polar("Far1", "E", 45), p.polar("Far2", "E", 90)
    far = p.beam("Far1", "Far2", arc=None)
    with pytest.raises(ValueError, match=r"the Jt1ID of the axis of its grid line is not a finite number: None$"):
        Beam.getConnectBeams(beam, [beam, far], [], [])
    # Both ends blocked by columns: the floor's beams are never searched.
    assert Beam.getConnectBeams(beam, [beam, broken], [p.column("O"), p.column("E")], []) == []


def test_the_partner_is_the_row_the_caller_passed_and_arguments_go_by_keyword():
    p = plan()
    beam = p.beam("O", "E")
    square = at_o(p, 90)
    (joint, partner), = Beam.getConnectBeams(beam=beam, f_beams=[beam, square], f_columns=[], f_walls=[])
    assert partner is square and joint is beam[3]
