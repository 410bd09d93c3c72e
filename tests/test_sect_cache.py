"""The profile cache: one profile list per parameter text and conversion,
shared by every member and every thread that asks for it."""
import time

import pytest

import config
import Sect
from threads import run_together


def entity_count(f):
    return len(list(f))


def test_a_repeated_text_gets_the_same_list_and_creates_nothing(ifcfile):
    first = Sect.makeProfiles(ifcfile, 1, "1,300,500")
    before = entity_count(ifcfile)
    # the text alone is the key: another kind with the same text gets the rectangle
    again = Sect.makeProfiles(ifcfile, 2, "1,300,500")
    assert again is first
    assert config.dict_profile["1,300,500"] is first
    assert entity_count(ifcfile) == before


def test_texts_are_compared_exactly(ifc4):
    a = Sect.makeProfiles(ifc4, 1, "1,300,500")
    b = Sect.makeProfiles(ifc4, 1, "1, 300,500")  # blanks around a number are read as the number
    assert a is not b
    assert (b[0].XDim, b[0].YDim) == (a[0].XDim, a[0].YDim) == (300.0, 500.0)


@pytest.mark.parametrize("kind", [27, 406, 26, 405, "1", None, float("nan")])
def test_a_kind_without_a_profile_stores_the_empty_list(ifc4, kind):
    empty = Sect.makeProfiles(ifc4, kind, "1,300,500")
    assert empty == [] and config.dict_profile["1,300,500"] is empty
    assert Sect.makeProfiles(ifc4, 1, "1,300,500") is empty


@pytest.mark.parametrize("kind", [1, 1.0, True])
def test_a_kind_is_compared_as_a_number(ifc4, kind):
    (rect,) = Sect.makeProfiles(ifc4, kind, "x,300,500,whatever")
    assert (rect.XDim, rect.YDim) == (300.0, 500.0)


@pytest.mark.parametrize("text, error, message", [
    ("1,300", IndexError, "has no item 2"),
    ("1,300,abc", ValueError, "item 2 .* is not a number: 'abc'"),
    ("1,300,", ValueError, "item 2"),
    # no IFC attribute takes these
    ("5,10,300,nan,14,nan,14", ValueError, "item 3 .* is not a finite number: 'nan'"),
    ("1,300,-inf", ValueError, "item 2 .* is not a finite number"),
    ("2,10,400,200", IndexError, "has no item 4"),
])
def test_a_malformed_text_names_what_is_wrong_and_stores_nothing(ifc4, text, error, message):
    before = entity_count(ifc4)
    with pytest.raises(error, match=message):
        Sect.makeProfiles(ifc4, int(text[0]), text)
    assert text not in config.dict_profile
    assert entity_count(ifc4) == before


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
    assert config.dict_profile["21,300,600,400"] == [start, end]


def test_each_conversion_has_its_own_cache(ifc4):
    first = Sect.makeProfiles(ifc4, 1, "1,300,500")
    config.dict_profile = {}
    second = Sect.makeProfiles(ifc4, 1, "1,300,500")
    assert second is not first and config.dict_profile == {"1,300,500": second}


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
