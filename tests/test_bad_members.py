"""Members whose data cannot give a solid: skipped with a printed line naming
them, or refused with an error naming the member and the field."""
import math

import pytest

import Utils
from conversion import convert, model
from rows import beam_row, brace_row, canti_slab_row, column_row, slab_row, std_flr_row, sub_beam_row, wall_row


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


# Every builder the host calls with a standard-floor row reads its storey height
# the same way, first of the numbers it checks.
BUILDERS = {
    "beam": lambda f, std: Utils.CreateBeam(f, beam_row(1, (0, 0), (6000, 0), 1, 2), std, []),
    "secondary beam": lambda f, std: Utils.CreateSubBeam(f, sub_beam_row(1, (0, 0), (6000, 0), "1,300,600", 1),
                                                         std),
    "column": lambda f, std: Utils.CreateColumn(f, column_row(1), std),
    "brace": lambda f, std: Utils.CreateBrace(f, brace_row(1, (0, 0), (6000, 0), "1,300,600", 1), std),
    "wall": lambda f, std: Utils.CreateWall(f, wall_row(1, (0, 0), (6000, 0), 1, 2), std, [], []),
    "slab": lambda f, std: Utils.CreateSlab(f, slab_row(1, ""), std, 120.0, None, [], []),
    "cantilever slab": lambda f, std: Utils.CreateCantiSlab(f, canti_slab_row(1, (0, 0), (6000, 0)), std, 120.0, []),
}


@pytest.mark.parametrize("height, text", [(math.inf, "inf"), (math.nan, "nan"), (None, "None"), ("3m", "'3m'")])
@pytest.mark.parametrize("builder", BUILDERS.values(), ids=list(BUILDERS))
def test_a_storey_height_that_is_not_a_finite_number_names_the_standard_floor(ifc2x3, builder, height, text):
    with pytest.raises(ValueError, match=r"^standard floor 1: Height is not a finite number: %s$" % text):
        builder(ifc2x3, std_flr_row(height))


# A member whose grid line or joint is missing, as the host's builders are
# handed it: named in the database's terms, as the conversion names it
# (test_bad_model_input.py), before any of its numbers is read (the openings
# of such a wall: test_wall_holes.py).
MISSING = {
    "a wall's grid line": (lambda f: Utils.CreateWall(f, wall_row(5, (None, None), (None, None), None, None, grid=99,
                                                               b=None), std_flr_row(), [], []),
                           "Wall_5: its grid line 99 is missing"),
    "a wall's joint": (lambda f: Utils.CreateWall(f, wall_row(5, (None, None), (6000, 0), 77, 2, grid=88),
                                                  std_flr_row(), [], []),
                       "Wall_5: joint 77 (end 1 of its grid line 88) has no plan point (X, Y)"),
    "a cantilever slab's joint": (
        lambda f: Utils.CreateCantiSlab(f, canti_slab_row(5, (None, None), (6000, 0), grid=88), std_flr_row(),
                                        120.0, []),
        "CantiSlab_5: the joint at end 1 of its grid line 88 has no plan point (X, Y)"),
    "an arc beam's centre joint": (
        lambda f: Utils.CreateBeam(f, beam_row(7, (5000, 0), (0, 5000), 1, 2, arc=-5, centre=(None, 0)),
                                   std_flr_row(), []),
        "Beam_7: joint 5 (the centre of its arc) has no plan point (X, Y)"),
}


@pytest.mark.parametrize("call, message", MISSING.values(), ids=list(MISSING))
def test_a_missing_grid_line_or_joint_is_named_by_the_hosts_builders_as_by_the_conversion(ifc4, call, message):
    with pytest.raises(ValueError) as e:
        call(ifc4)
    assert str(e.value) == message
