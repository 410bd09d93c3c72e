"""Members of tapered sections, built directly by the member builders and through
whole conversions: one tapered solid under IFC4, nothing under IFC2X3."""
import math

import numpy as np
import pytest

import Utils
from conversion import convert, model, named
from rows import beam_row, brace_row, column_row, std_flr_row, sub_beam_row
from shapes import Shape, body_item, use_model_units

I_TAPER = "22,200,200,600,400,10,16,16"  # an I-section 600 deep at end 1, 400 at end 2
TAPER = "21,300,600,400"                # a rectangle 300 wide, 600 deep at its start, 400 at its end
COLUMN_TAPER = "21,400,600,300"


def beam_stays_level_on_top(f, beam):
    v = Shape(beam).verts
    end1, end2 = v[v[:, 0] < 100], v[v[:, 0] > 5900]
    # Both end sections are flush with the top; the underside rises from 2400 to 2600.
    assert end1[:, 2].max() == pytest.approx(3000, abs=0.1) and end2[:, 2].max() == pytest.approx(3000, abs=0.1)
    assert end1[:, 2].min() == pytest.approx(2400, abs=0.1) and end2[:, 2].min() == pytest.approx(2600, abs=0.1)


def sub_beam_keeps_both_ends_under_its_top(f, beam):
    assert body_item(beam).Depth == pytest.approx(math.hypot(6000, 100))
    assert beam.ObjectPlacement.RelativePlacement.Location.Coordinates == (0, 0, 2700)
    v = Shape(beam).verts
    end2 = v[v[:, 0] > 5990]
    assert end2[:, 2].max() == pytest.approx(3000, abs=0.1) and end2[:, 2].min() == pytest.approx(2600, abs=0.1)


def brace_narrows_from_its_foot_to_its_head(f, brace):
    assert (body_item(brace).SweptArea.YDim, body_item(brace).EndSweptArea.YDim) == (600, 400)
    b = Shape(brace).verts
    assert np.ptp(b[b[:, 2] < 1][:, 1]) == pytest.approx(600) and np.ptp(b[b[:, 2] > 2999][:, 1]) == pytest.approx(400)


def column_narrows_from_its_foot_to_its_head(f, column):
    assert column.is_a() == "IfcColumn" and not f.by_type("IfcElementAssembly")
    assert body_item(column).is_a() == "IfcExtrudedAreaSolidTapered"
    assert (body_item(column).SweptArea.YDim, body_item(column).EndSweptArea.YDim) == (600.0, 300.0)
    shape = Shape(column)
    foot, head = shape.at_z(100), shape.at_z(3000)
    # Turned by 90 degrees: the depth runs along x.
    assert np.allclose(np.ptp(foot, axis=0)[:2], [600, 400]) and np.allclose(np.ptp(head, axis=0)[:2], [300, 400])


# Each member kind: how a builder makes it, how a model database holds it, its
# element's name, the line printed where IFC2X3 has no tapered profile, and what
# its solid shows. A secondary beam is reported with the beams' prefix, and a
# column's element keeps its own spelling.
MEMBERS = [
    pytest.param(
        lambda f: Utils.CreateBeam(f, beam_row(7, (0, 0), (6000, 0), 1, 2, shape=I_TAPER, kind=22), std_flr_row(), []),
        lambda db: db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(22, I_TAPER), id=7),
        "Beam_7", "Beam_7, 截面类型22未定义", beam_stays_level_on_top, id="beam"),
    pytest.param(
        lambda f: Utils.CreateSubBeam(f, sub_beam_row(3, (0, 0), (6000, 0), TAPER, 21), std_flr_row()),
        lambda db: db.sub_beam(db.sf, (0, 0), (6000, 0), db.beam_sect(21, TAPER), id=3),
        "SubBeam_3", "Beam_3, 截面类型21未定义", sub_beam_keeps_both_ends_under_its_top, id="secondary beam"),
    pytest.param(
        lambda f: Utils.CreateBrace(f, brace_row(4, (0, 0), (0, 0), TAPER, 21), std_flr_row()),
        lambda db: db.brace(db.sf, db.joint(0, 0), db.joint(0, 0), db.brace_sect(21, TAPER), id=4),
        "Brace_4", "Brace_4, 截面类型21未定义", brace_narrows_from_its_foot_to_its_head, id="brace"),
    pytest.param(
        lambda f: Utils.CreateColumn(f, column_row(12, shape=COLUMN_TAPER, kind=21, hdiff_b=100, rotation=90),
                                     std_flr_row()),
        lambda db: db.column(db.sf, db.joint(1000, 2000), db.col_sect(21, COLUMN_TAPER), rotation=90, hdiff_b=100,
                             id=12),
        "Columm_12", "Column_12, 截面类型21未定义", column_narrows_from_its_foot_to_its_head, id="column"),
]


def assert_one_tapered_solid(f, element, name, check):
    assert element.Name == name
    solid = body_item(element)
    assert solid.is_a("IfcExtrudedAreaSolidTapered")
    check(f, element)


@pytest.mark.parametrize("build, add, name, line, check", MEMBERS)
def test_under_ifc4_a_tapered_member_is_one_tapered_solid(ifc4, build, add, name, line, check):
    f = use_model_units(ifc4)
    (element,) = build(f)
    assert_one_tapered_solid(f, element, name, check)


@pytest.mark.parametrize("build, add, name, line, check", MEMBERS)
def test_under_ifc2x3_a_tapered_member_is_reported_and_nothing_is_made(ifc2x3, capsys, build, add, name, line,
                                                                        check):
    before = len(list(ifc2x3))
    assert build(ifc2x3) == []
    assert capsys.readouterr().out == line + "\n"
    assert len(list(ifc2x3)) == before


@pytest.mark.parametrize("build, add, name, line, check", MEMBERS)
def test_a_tapered_member_makes_the_converted_file_ifc4_and_is_one_tapered_solid(tmp_path, build, add, name, line,
                                                                                 check):
    db = model(tmp_path / "m.db")
    add(db)
    f = convert(db, tmp_path / "m.ifc")
    assert f.schema == "IFC4"
    assert_one_tapered_solid(f, named(f, name), name, check)
