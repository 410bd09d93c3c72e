"""The profile cache: one profile list per section kind and parameter text and
per conversion, shared by every member and every thread that asks for it."""
import re
import time

import pytest

import config
import Sect
from threads import run_together


def entity_count(f):
    return len(list(f))


def test_a_repeated_section_gets_the_same_list_and_creates_nothing(ifcfile):
    first = Sect.makeProfiles(ifcfile, 1, "1,300,500")
    before = entity_count(ifcfile)
    again = Sect.makeProfiles(ifcfile, 1.0, "1,300,500")  # 1.0 is kind 1
    assert again is first
    assert config.dict_profile[(1, "1,300,500")] is first
    assert entity_count(ifcfile) == before


def test_two_kinds_with_the_same_text_each_get_their_own_profiles(ifc4):
    # A circle section whose text reads like a rectangle's changes no rectangle,
    # whichever is asked for first.
    circle = Sect.makeProfiles(ifc4, 3, "1,300,600")
    rectangle = Sect.makeProfiles(ifc4, 1, "1,300,600")
    assert [p.ProfileName for p in circle] == ["Circle_300"]
    assert [p.ProfileName for p in rectangle] == ["Rec_300*600"]
    assert Sect.makeProfiles(ifc4, 3, "1,300,600") is circle
    assert Sect.makeProfiles(ifc4, 1, "1,300,600") is rectangle
    assert config.dict_profile == {(3, "1,300,600"): circle, (1, "1,300,600"): rectangle}


def test_a_composite_kind_and_a_one_profile_kind_with_the_same_text_do_not_mix(ifc4):
    # kind 12 reads its two profiles from the text; kind 1 reads one rectangle from it
    rectangle = Sect.makeProfiles(ifc4, 1, "1,500,400")
    tube, core = Sect.makeProfiles(ifc4, 12, "1,500,400")
    assert (tube.is_a(), core.is_a()) == ("IfcCircleHollowProfileDef", "IfcCircleProfileDef")
    assert [p.is_a() for p in Sect.makeProfiles(ifc4, 1, "1,500,400")] == ["IfcRectangleProfileDef"]
    assert Sect.makeProfiles(ifc4, 1, "1,500,400") is rectangle


def test_texts_are_compared_exactly(ifc4):
    a = Sect.makeProfiles(ifc4, 1, "1,300,500")
    b = Sect.makeProfiles(ifc4, 1, "1, 300,500")  # blanks around a number are read as the number
    assert a is not b
    assert (b[0].XDim, b[0].YDim) == (a[0].XDim, a[0].YDim) == (300.0, 500.0)


@pytest.mark.parametrize("kind", [27, 406, None, float("nan")])
def test_a_kind_without_a_row_gets_a_new_empty_list_and_stores_nothing(ifc4, kind):
    empty = Sect.makeProfiles(ifc4, kind, "1,300,500")
    assert empty == [] and Sect.makeProfiles(ifc4, kind, "1,300,500") is not empty
    assert config.dict_profile == {}
    # the rectangle of the same text is still a rectangle
    (rect,) = Sect.makeProfiles(ifc4, 1, "1,300,500")
    assert rect.is_a("IfcRectangleProfileDef")


@pytest.mark.parametrize("kind", [26, 405])
def test_a_kind_without_a_profile_stores_its_empty_list_under_its_own_code(ifc4, kind):
    empty = Sect.makeProfiles(ifc4, kind, "1,300,500")
    assert empty == [] and config.dict_profile == {(kind, "1,300,500"): empty}
    assert Sect.makeProfiles(ifc4, kind, "1,300,500") is empty
    (rect,) = Sect.makeProfiles(ifc4, 1, "1,300,500")
    assert rect.is_a("IfcRectangleProfileDef")


@pytest.mark.parametrize("kind", [1, 1.0, True])
def test_a_kind_is_compared_as_a_number(ifc4, kind):
    (rect,) = Sect.makeProfiles(ifc4, kind, "x,300,500,whatever")
    assert (rect.XDim, rect.YDim) == (300.0, 500.0)


@pytest.mark.parametrize("text, message", [
    ("1,300", "item 2 of ShapeVal '1,300' is not a finite number: None"),
    ("1,300,abc", "item 2 of ShapeVal '1,300,abc' is not a finite number: 'abc'"),
    ("1,300,", "item 2 of ShapeVal '1,300,' is not a finite number: ''"),
    # no IFC attribute takes these
    ("5,10,300,nan,14,nan,14", "item 3 of ShapeVal '5,10,300,nan,14,nan,14' is not a finite number: 'nan'"),
    ("1,300,-inf", "item 2 of ShapeVal '1,300,-inf' is not a finite number: '-inf'"),
    ("2,10,400,200", "item 4 of ShapeVal '2,10,400,200' is not a finite number: None"),
])
def test_a_malformed_text_names_what_is_wrong_and_stores_nothing(ifc4, text, message):
    before = entity_count(ifc4)
    with pytest.raises(ValueError, match="^%s$" % re.escape(message)):
        Sect.makeProfiles(ifc4, int(text[0]), text)
    assert config.dict_profile == {}
    assert entity_count(ifc4) == before


@pytest.mark.parametrize("kind, value", [("1", "'1'"), ("abc", "'abc'"), (b"1", "b'1'")])
def test_a_kind_code_that_is_not_a_number_is_the_number_rules_error(ifc4, kind, value):
    with pytest.raises(ValueError) as e:
        Sect.makeProfiles(ifc4, kind, "1,300,500")
    assert str(e.value) == "the kind code is not a finite number: %s" % value
    assert config.dict_profile == {}


def test_a_text_that_is_not_a_text_is_an_error(ifc4):
    with pytest.raises(TypeError):
        Sect.makeProfiles(ifc4, 1, 300)
    assert config.dict_profile == {}


@pytest.mark.parametrize("kind, text", [(21, "21,300,600,400"), (22, "22,200,200,400,300,10,20,20"),
                                        (23, "23,400,600,300,12,10"), (30, "30,400,360,300,260"),
                                        (50, "50,10,400,20,200,8,300,12,150,600"),
                                        (51, "51,10,300,12,200,8,250,200,14,180"), (21, "21,not,a,number")])
def test_a_tapered_section_has_no_profile_in_an_ifc2x3_file_and_is_not_stored(ifc2x3, kind, text):
    first = Sect.makeProfiles(ifc2x3, kind, text)
    second = Sect.makeProfiles(ifc2x3, kind, text)
    assert first == [] and second == [] and first is not second
    assert config.dict_profile == {}
    assert not ifc2x3.by_type("IfcProfileDef")


def test_a_tapered_section_in_an_ifc4_file_is_stored(ifc4):
    start, end = Sect.makeProfiles(ifc4, 21, "21,300,600,400")
    assert (start.XDim, start.YDim, end.XDim, end.YDim) == (300.0, 600.0, 300.0, 400.0)
    assert config.dict_profile[(21, "21,300,600,400")] == [start, end]


def test_each_conversion_has_its_own_cache(ifc4):
    first = Sect.makeProfiles(ifc4, 1, "1,300,500")
    config.dict_profile = {}
    second = Sect.makeProfiles(ifc4, 1, "1,300,500")
    assert second is not first and config.dict_profile == {(1, "1,300,500"): second}


class SlowFile:
    """An IFC file that gives the other threads a turn at every entity it
    creates, so that concurrent callers do overlap."""

    def __init__(self, f):
        self._f = f
        self.schema = f.schema

    def create_entity(self, *args):
        time.sleep(0.002)
        return self._f.create_entity(*args)


def test_concurrent_callers_with_the_same_text_share_one_build(ifc4):
    slow = SlowFile(ifc4)
    texts = ["24,400,600,50,20,30,10", "1,300,500"] * 4
    results = [None] * len(texts)

    def ask(i):
        results[i] = Sect.makeProfiles(slow, int(texts[i].split(",")[0]), texts[i])

    assert run_together(ask, [(i,) for i in range(len(texts))], timeout=60) == []
    assert all(r is results[0] for r in results[0::2])
    assert all(r is results[1] for r in results[1::2])
    # one six-plate box and one rectangle: their entities were made once
    assert len(ifc4.by_type("IfcCompositeProfileDef")) == 1
    assert len(ifc4.by_type("IfcRectangleProfileDef")) == 3 + 1
    assert len(ifc4.by_type("IfcDerivedProfileDef")) == 6


# ---------------------------------------------------------------- in a conversion: no section changes another

def profile_names(f):
    """Each element's name with the ProfileName of its solid's profile."""
    return {e.Name: e.Representation.Representations[0].Items[0].SweptArea.ProfileName
            for e in f.by_type("IfcElement") if e.Representation}


@pytest.mark.parametrize("circle_first", [True, False])
def test_a_section_whose_kind_disagrees_with_its_text_changes_no_other_member(tmp_path, capsys, circle_first):
    from conversion import convert, model, validation_errors

    db = model(tmp_path / "m.db")
    sf = db.sf
    rect, circle = db.beam_sect(1, "1,300,600"), db.beam_sect(3, "1,300,600")
    first, second = (circle, rect) if circle_first else (rect, circle)
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), first, id=1)
    db.beam(sf, db.line(sf, (0, 3000), (6000, 3000)), second, id=2)
    # a beam section that reads like a wall opening's rectangle
    db.beam_sect(3, "1,900.0,2100.0")
    wall_line = db.line(sf, (0, 9000), (6000, 9000))
    db.wall(sf, wall_line, db.wall_sect(200), id=1)
    db.wall_hole(sf, wall_line, 900.0, 2100.0, ecc=1000)
    # a hollow-circle column section whose text reads like a rectangle's
    square, tube = db.col_sect(1, "1,500,500"), db.col_sect(12, "1,500,500")
    db.column(sf, db.joint(0, 20000), square, id=1)
    db.column(sf, db.joint(3000, 20000), tube, id=2)
    db.column(sf, db.joint(6000, 20000), square, id=3)
    f = convert(db, tmp_path / "o.ifc")

    names = profile_names(f)
    assert names["Beam_" + ("2" if circle_first else "1")] == "Rec_300*600"
    assert names["Beam_" + ("1" if circle_first else "2")] == "Circle_300"
    assert names["Wall_Hole"] == "Rec_900*2100"
    assert names["Columm_1"] == names["Columm_3"] == "Rec_500*500"
    # the tube's wall (500 - 500) / 2 is no wall: that column alone is left out
    assert capsys.readouterr().out.splitlines() == ["Column_2, 截面尺寸1,500,500不合理"]
    assert "Column_2_1" not in names and "Columm_2" not in names
    assert validation_errors(tmp_path / "o.ifc") == []


def test_a_cache_that_holds_too_few_profiles_for_a_member_names_the_member(ifc4):
    import Utils
    from rows import column_row, std_flr_row

    # the builder asks for two profiles of kind 12; a host left one under its key
    config.dict_profile[(12, "12,800,700")] = [Sect.Circle_Section(ifc4, 800)]
    with pytest.raises(IndexError, match=r"^Columm_7_2: section text '12,800,700' of kind 12 has 1 profile\(s\), "
                                         r"not a profile 2$"):
        Utils.CreateColumn(ifc4, column_row(7, shape="12,800,700", kind=12), std_flr_row())
