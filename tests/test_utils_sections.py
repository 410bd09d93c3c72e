"""Module Utils at load, and the section rules: tapered kinds, section depths, and the tilt of a tapered
beam's extrusion vector."""
import pytest

import App
import config
import Sect
import Utils
from App import Vector


def test_utils_binds_the_operations_its_builders_rest_on():
    assert Utils.makeProfiles is Sect.makeProfiles
    assert Utils.Vector is App.Vector and Utils.DraftVecUtils is App.DraftVecUtils
    assert Utils.config is config


@pytest.mark.parametrize("kind, tapered", [
    (20, False), (21, True), (22, True), (23, True), (21.0, True), (24, False), (29, False),
    (30, True), (31, False), (50, True), (51, True), (52, False), (1, False), (22.5, True),
])
def test_tapered_kinds(kind, tapered):
    assert Utils.IsTaper(kind) is tapered


@pytest.mark.parametrize("kind, text, depth", [
    (1, "1,300,600", 600.0),
    (3, "3,500", 500.0),                  # circles need item 1 alone
    (8, "8,500,400", 500.0),
    (12, "12,800,700", 800.0),
    (103, "103,900", 900.0),
    (105.0, "105,450", 450.0),
    (4, "4,600,6", 519.6152422706632),   # 600 cos(30 degrees)
    (22, "22,200,200,600,400", 600.0),    # the start depth of a tapered I
    (21, "21,300,600,400", 600.0),
    (51, "51,300,700", 700.0),
    (99, "99,1, 250 ", 250.0),            # any other kind: item 2, read as float() reads it
])
def test_the_depth_of_a_section_follows_its_kind(kind, text, depth):
    assert Utils.getHeightOfSect(kind, text.split(",")) == pytest.approx(depth, abs=1e-9)


@pytest.mark.parametrize("kind, paras, names", [
    (1, ["1", "300"], r"^item 2 of ShapeVal '1,300' is not a finite number: None$"),
    (3, ["3"], r"^item 1 of ShapeVal '3' is not a finite number: None$"),
    (1, ["1", "300", "6OO"], r"^item 2 of ShapeVal '1,300,6OO' is not a finite number: '6OO'$"),
    (1, ["1", "300", "inf"], r"^item 2 of ShapeVal '1,300,inf' is not a finite number: 'inf'$"),
    (4, ["4", "600", "0"], r"^a regular polygon's edge count is a whole number from 3 to 360, not 0\.0$"),
    (4, ["4", "600", "6.5"], r"^a regular polygon's edge count is a whole number from 3 to 360, not 6\.5$"),
])
def test_a_missing_or_malformed_item_is_an_error_that_names_it(kind, paras, names):
    with pytest.raises(ValueError, match=names):
        Utils.getHeightOfSect(kind, paras)


@pytest.mark.parametrize("kind, text, z", [
    (22, "22,200,200,600,400", 100.0),
    (21, "21,200,600,400", 100.0),
    (23, "23,200,400,600,20", -100.0),
    (21, "21,200,500,500", 0.0),
    (30, "30", 0.0),                       # other tapered kinds keep the direction, whatever the text
    (50, "50,x,y", 0.0),
    (51, "", 0.0),
])
def test_revise_direction_raises_the_end_by_half_the_depth_difference(kind, text, z):
    v = Vector(5000, 0, 0)
    revised = Utils.reviseDirection(v, kind, text.split(","))
    assert tuple(revised) == (5000.0, 0.0, z)
    assert revised is not v and tuple(v) == (5000.0, 0.0, 0.0)
