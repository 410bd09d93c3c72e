"""Members whose data cannot give a solid: skipped with a printed line naming
them, or refused with an error naming the member and the field."""
import pytest

from conversion import convert, model


@pytest.mark.parametrize("kind, text, line", [
    ("beam", "1,0,0", "Beam_1, 截面尺寸1,0,0不大于0"),
    ("beam", "1,-300,600", "Beam_1, 截面尺寸1,-300,600不大于0"),
    ("column", "1,0,500", "Column_1, 截面尺寸1,0,500不大于0"),
    ("brace", "3,0", "Brace_1, 截面尺寸3,0不大于0"),
    ("sub_beam", "2,8,0,300,10", "SubBeam_1, 截面尺寸2,8,0,300,10不大于0"),
])
def test_a_section_of_no_size_skips_its_member_with_a_printed_line(tmp_path, capsys, kind, text, line):
    db = model(tmp_path / "m.db")
    sf = db.sf
    code = int(text.split(",")[0])
    if kind == "beam":
        db.beam(sf, db.line(sf, (0, 0), (6000, 0)), db.beam_sect(code, text))
    elif kind == "column":
        db.column(sf, db.joint(0, 0), db.col_sect(code, text))
    elif kind == "brace":
        db.brace(sf, db.joint(0, 0), db.joint(6000, 0), db.brace_sect(code, text))
    else:
        db.sub_beam(sf, (0, 0), (6000, 0), db.beam_sect(code, text))
    # A sound member beside it is still built.
    db.column(sf, db.joint(9000, 9000), db.col_sect(1, "1,500,500"))
    f = convert(db, tmp_path / "o.ifc")
    assert line in capsys.readouterr().out.splitlines()
    assert [e.Name for e in f.by_type("IfcElement")] == ["Columm_" + ("2" if kind == "column" else "1")]


@pytest.mark.parametrize("mt", [False, True])
def test_a_coordinate_that_overflows_names_the_member(tmp_path, mt):
    db = model(tmp_path / "m.db")
    # Each end is finite; the beam between them is longer than any double.
    db.beam(db.sf, db.line(db.sf, (-1.7e308, 0), (1.7e308, 0)), db.beam_sect(1, "1,300,600"))
    with pytest.raises(ValueError, match=r"Beam_1: its [a-z ]+ is not a finite number"):
        convert(db, tmp_path / "o.ifc", mt)
    assert not (tmp_path / "o.ifc").exists()


def test_an_infinite_field_names_the_member_and_the_field(tmp_path):
    db = model(tmp_path / "m.db")
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,300,600"), ecc=float("inf"))
    with pytest.raises(ValueError, match=r"Beam_1: Ecc is not a finite number"):
        convert(db, tmp_path / "o.ifc")
