"""Straight beams built from hand-made rows: skips, frames and slopes."""
import math

import numpy as np
import pytest

import Utils
from rows import beam_row, std_flr_row
from shapes import Shape, use_model_units

RECT = "1,250,500"


@pytest.fixture
def f(ifc4):
    return use_model_units(ifc4)


def build(f, row, links=(), height=3000):
    return Utils.CreateBeam(f, row, std_flr_row(height), list(links))


@pytest.mark.parametrize("row, low, high", [
    (beam_row(1, (0, 0), (6000, 0), 1, 2), (0, -125, 2500), (6000, 125, 3000)),
    # the eccentricity shifts the section to the left of end 1 -> end 2
    (beam_row(1, (0, 0), (6000, 0), 1, 2, ecc=50), (0, -75, 2500), (6000, 175, 3000)),
    (beam_row(1, (0, 0), (6000, 0), 1, 2, ecc=-50), (0, -175, 2500), (6000, 75, 3000)),
    (beam_row(1, (6000, 0), (0, 0), 1, 2, ecc=50), (0, -175, 2500), (6000, 75, 3000)),
    # the beam's own offset and its joint's offset both raise the top
    (beam_row(1, (0, 0), (6000, 0), 1, 2, hdiff=(100, 0), zdiff=(0, 100)), (0, -125, 2600), (6000, 125, 3100)),
    (beam_row(1, (0, 0), (3000, 4000), 1, 2), (-100, -75, 2500), (3100, 4075, 3000)),
])
def test_a_level_beam_hangs_its_section_below_its_top_line(f, row, low, high):
    (beam,) = build(f, row)
    assert beam.is_a("IfcBeam") and beam.Name == "Beam_1" and beam.Description is None
    shape = Shape(beam)
    assert np.allclose(shape.min, low, atol=1e-6) and np.allclose(shape.max, high, atol=1e-6)
    assert shape.volume == pytest.approx(250 * 500 * math.dist(row[5:7], row[7:9]))


@pytest.mark.parametrize("offsets, description", [
    ((0, 0, 0, -300), "(0,0), (0,-300)"),
    ((0.0, 0.0, 0.0, -300.0), "(0.0,0.0), (0.0,-300.0)"),
    ((-12.5, 100, 0, 0), "(-12.5,100), (0,0)"),
])
def test_a_sloped_beam_runs_along_its_top_line_and_describes_its_offsets(f, offsets, description):
    zdiff1, hdiff1, zdiff2, hdiff2 = offsets
    row = beam_row(1, (0, 0), (6000, 0), 1, 2, hdiff=(hdiff1, hdiff2), zdiff=(zdiff1, zdiff2))
    (beam,) = build(f, row)
    assert beam.Description == description
    rise = hdiff2 + zdiff2 - hdiff1 - zdiff1
    shape = Shape(beam)
    assert shape.volume == pytest.approx(250 * 500 * math.hypot(6000, rise))
    # The section centre hangs half the depth straight below each end's top.
    z1 = 3000 + hdiff1 + zdiff1
    assert np.allclose(shape.corners().mean(axis=0), (3000, 0, z1 - 250 + rise / 2), atol=1e-6)
    assert beam.ObjectPlacement.RelativePlacement.Location.Coordinates == pytest.approx((0, 0, z1 - 250))


@pytest.mark.parametrize("row, printed", [
    (beam_row(7, (0, 0), (6000, 0), 1, 2, mat=10), ""),
    (beam_row(7, (0, 0), (6000, 0), 1, 2, shape="1,100,100"), ""),
    (beam_row(7, (0, 0), (6000, 0), 1, 2, shape="26,300,600", kind=26), "Beam_7, 截面类型26未定义\n"),
    (beam_row(7, (3000, 0), (3000, 0), 1, 2, hdiff=(0, -500)), "Beam_7, 两端点平面位置重合，未生成\n"),
])
def test_a_beam_that_cannot_be_built_gives_nothing(f, capsys, row, printed):
    before = len(list(f))
    assert build(f, row) == []
    assert capsys.readouterr().out == printed
    assert len(list(f)) == before


@pytest.mark.parametrize("shape", ["1,100,200", "1,100.0,100", "1, 100,100", "3,500"])
def test_only_the_exact_text_100_100_marks_a_rigid_link(f, shape):
    # A circle's text has no item 2, and needs none.
    assert build(f, beam_row(1, (0, 0), (6000, 0), 1, 2, shape=shape, kind=int(shape[0])))


def test_heights_that_are_not_numbers_fail_even_for_a_skipped_beam(f):
    with pytest.raises(ValueError, match=r"^Beam_7: HDiff2 is not a finite number: None$"):
        build(f, beam_row(7, (0, 0), (6000, 0), 1, 2, mat=10, hdiff=(0, None)))


def test_a_beam_rising_half_its_plan_length_is_not_trimmed(f):
    partner = beam_row(2, (0, 0), (0, 4000), 1, 9, shape="1,300,600")
    (trimmed,) = build(f, beam_row(1, (0, 0), (6000, 0), 1, 2, hdiff=(0, 2999)), [(1, partner)])
    (steep,) = build(f, beam_row(1, (0, 0), (6000, 0), 1, 2, hdiff=(0, 3000)), [(1, partner)])
    assert trimmed.ObjectPlacement.RelativePlacement.Location.Coordinates[0] == pytest.approx(-150)
    assert steep.ObjectPlacement.RelativePlacement.Location.Coordinates[0] == 0
