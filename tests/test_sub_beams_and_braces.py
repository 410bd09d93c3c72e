"""Secondary beams and braces built from hand-made rows; all three linear builders on several threads."""
import math

import numpy as np
import pytest

import Utils
from rows import beam_row, brace_row, std_flr_row, sub_beam_row
from shapes import Shape, body_item, use_model_units
from threads import run_together


@pytest.fixture
def f(ifc4):
    return use_model_units(ifc4)


# ---------------------------------------------------------------- secondary beams

def test_a_level_secondary_beam_hangs_below_its_top_line(f):
    (beam,) = Utils.CreateSubBeam(f, sub_beam_row(3, (0, 0), (6000, 0), "1,250,500", 1), std_flr_row())
    assert beam.is_a("IfcBeam") and beam.Name == "SubBeam_3"
    frame = beam.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (0, 0, 2750)
    assert frame.Axis.DirectionRatios == (1, 0, 0) and frame.RefDirection.DirectionRatios == (0, -1, 0)
    shape = Shape(beam)
    assert np.allclose(shape.min, (0, -125, 2500)) and np.allclose(shape.max, (6000, 125, 3000))


def test_a_sloped_secondary_beam_follows_its_top_line(f):
    row = sub_beam_row(3, (0, 0), (6000, 0), "1,250,500", 1, hdiff=(0, -600))
    (beam,) = Utils.CreateSubBeam(f, row, std_flr_row())
    assert body_item(beam).Depth == pytest.approx(math.hypot(6000, 600))
    assert Shape(beam).volume == pytest.approx(250 * 500 * math.hypot(6000, 600))


def test_a_secondary_beam_whose_ends_coincide_gives_nothing(ifc2x3, capsys):
    row = sub_beam_row(3, (0, 0), (0, 0), "1,250,500", 1, hdiff=(0, -500))
    assert Utils.CreateSubBeam(ifc2x3, row, std_flr_row()) == []
    assert capsys.readouterr().out == "SubBeam_3, 两端点平面位置重合，未生成\n"


# ---------------------------------------------------------------- braces

# A 200 by 400 rectangle: its local x axis shows as the 200-wide side.
RECT = "1,200,400"


@pytest.mark.parametrize("p1, p2, h, rotation, half", [
    # vertical: rotation 0 turns the section's x to +X, 90 to +Y
    ((0, 0), (0, 0), (0, 1), 0, (100, 200)),
    ((0, 0), (0, 0), (0, 1), 90, (200, 100)),
    # inclined in a plane parallel to X: the section's y is +Y
    ((0, 0), (3000, 0), (0, 1), 0, (None, 200)),
    # inclined in a plane parallel to Y: the section's x is +X
    ((0, 0), (0, 3000), (0, 1), 0, (100, None)),
    # level along X, where +X cannot orient the section: its x lies across the
    # brace, level, and the rotation still turns it
    ((0, 0), (6000, 0), (1, 1), 0, (None, 100, 200)),
    ((0, 0), (6000, 0), (1, 1), 90, (None, 200, 100)),
    ((6000, 0), (0, 0), (1, 1), 30, (None, 100 * math.cos(math.pi / 6) + 200 * math.sin(math.pi / 6),
                                     100 * math.sin(math.pi / 6) + 200 * math.cos(math.pi / 6))),
])
def test_a_brace_turns_its_section_about_its_axis_by_its_rotation(f, p1, p2, h, rotation, half):
    (brace,) = Utils.CreateBrace(f, brace_row(4, p1, p2, RECT, 1, h=h, rotation=rotation), std_flr_row())
    assert brace.is_a("IfcMember") and brace.Name == "Brace_4"
    shape = Shape(brace)
    assert shape.volume == pytest.approx(200 * 400 * math.dist((*p1, 3000 * (h[0] == 1)), (*p2, 3000 * (h[1] == 1))))
    centre = (shape.min + shape.max) / 2
    for axis, value in enumerate(half):
        if value is not None:
            assert (shape.max - centre)[axis] == pytest.approx(value)


def test_a_brace_stands_in_a_frame_at_end_1_with_the_global_axes(f):
    row = brace_row(4, (1000, 2000), (4000, 2000), RECT, 1, h=(0, 1), ecc1=(100, 50), ecc2=(-100, 0))
    (brace,) = Utils.CreateBrace(f, row, std_flr_row())
    frame = brace.ObjectPlacement.RelativePlacement
    assert frame.Location.Coordinates == (1100, 2050, 0)
    assert frame.Axis.DirectionRatios == (0, 0, 1) and frame.RefDirection.DirectionRatios == (1, 0, 0)
    assert body_item(brace).Depth == pytest.approx(math.dist((1100, 2050, 0), (3900, 2000, 3000)))


@pytest.mark.parametrize("h, hdiff, joints, ends", [
    ((1, 1.0), (0, 0), (1, 2), (3000, 3000)),
    ((0, 1), (200, -300), (1, 2), (200, 2700)),
    ((0, 1), (200, -300), (5, 5), (0, 3000)),  # one joint: the extra heights do not count
    ((500, 2500), (0, 0), (1, 2), (500, 2500)),
])
def test_a_brace_end_height_of_1_stands_for_the_storey_height(f, h, hdiff, joints, ends):
    (brace,) = Utils.CreateBrace(f, brace_row(4, (0, 0), (3000, 0), RECT, 1, h=h, hdiff=hdiff, joints=joints),
                                 std_flr_row())
    assert brace.ObjectPlacement.RelativePlacement.Location.Coordinates[2] == ends[0]
    assert body_item(brace).Depth == pytest.approx(math.hypot(3000, ends[1] - ends[0]))


@pytest.mark.parametrize("shape, kind, printed", [
    ("1,200,400", 1, ""),
    ("26,200,400", 26, "Brace_4, 截面类型26未定义\n"),
])
def test_a_brace_whose_ends_coincide_gives_nothing(f, capsys, shape, kind, printed):
    assert Utils.CreateBrace(f, brace_row(4, (0, 0), (0, 0), shape, kind, h=(1, 1)), std_flr_row()) == []
    assert capsys.readouterr().out == printed


def test_members_built_from_several_threads_at_once_come_out_whole(f):
    partner = beam_row(900, (0, 0), (0, 4000), 1, 9, shape="1,300,600")
    jobs = []
    for n in range(120):
        if n % 3 == 0:
            jobs.append((n, 250 * 500 * 6150, lambda n=n: Utils.CreateBeam(
                f, beam_row(n, (0, 0), (6000, 0), 1, 2, shape="1,250,500"), std_flr_row(), [(1, partner)])))
        elif n % 3 == 1:
            jobs.append((n, 250 * 500 * 6000, lambda n=n: Utils.CreateSubBeam(
                f, sub_beam_row(n, (0, 0), (6000, 0), "1,250,500", 1), std_flr_row())))
        else:
            jobs.append((n, 200 * 400 * 3000, lambda n=n: Utils.CreateBrace(
                f, brace_row(n, (0, 0), (0, 0), RECT, 1, rotation=n), std_flr_row())))
    results = {}

    def run(part):
        for n, _, job in part:
            results[n] = job()

    assert run_together(run, [(jobs[t::8],) for t in range(8)]) == [] and len(results) == len(jobs)
    for n, volume, _ in jobs:
        (member,) = results[n]
        assert member.Name.endswith(f"_{n}") and Shape(member).volume == pytest.approx(volume)
    rooted = f.by_type("IfcRoot")
    assert len({e.GlobalId for e in rooted}) == len(rooted)
