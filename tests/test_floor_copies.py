"""Standard floors built once and copied to every floor of their height; columns as the members."""
import numpy as np
import pytest

from conversion import convert, summary, two_floor_model, valid_conversion
from modeldb import ModelDB
from shapes import Shape, body_item, body_representation


def world_box(element):
    shape = Shape(element)
    return tuple(np.round(shape.min, 3)), tuple(np.round(shape.max, 3))


@pytest.fixture
def tower(tmp_path):
    """Three floors of the standard floor's height (given out of order), one taller
    floor, and a second standard floor; a plain column, a two-material column,
    a column marked no-IFC."""
    db = ModelDB(str(tmp_path / "tower.db"))
    sf = db.std_floor(1, 3000)
    other = db.std_floor(2, 4000)
    for level, height, no in [(6000, 3000, 3), (0, 3000, 1), (3000, 3000, 2), (9000, 3300, 4)]:
        db.floor(sf, level, height, no)
    db.floor(other, 12300, 4000, 5)
    square, tube = db.col_sect(1, "1,500,400"), db.col_sect(12, "12,600,560")
    db.column(sf, db.joint(0, 0), square, id=1)
    db.column(sf, db.joint(6000, 0), tube, id=2)
    hidden = db.column(sf, db.joint(0, 6000), square, id=3)
    db.no_ifc(hidden)
    db.column(other, db.joint(0, 0), square, id=4)
    beam = db.beam_sect(1, "1,300,600")
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), beam, id=5)
    db.beam(sf, db.line(sf, (6000, 0), (6000, 6000)), beam, id=6)
    db.sub_beam(sf, (3000, 0), (3000, 6000), db.beam_sect(1, "1,200,400"), id=7)
    db.brace(sf, db.joint(0, 0), db.joint(6000, 0), db.brace_sect(12, "12,300,280"), id=8)
    db.close()
    return db.path


def storeys(f):
    return {s.Name: s for s in f.by_type("IfcBuildingStorey")}


def contained(storey):
    return [e for rel in storey.ContainsElements for e in rel.RelatedElements]


def test_the_lowest_floor_holds_the_elements_and_further_floors_share_their_bodies(tower, tmp_path):
    f = convert(tower, tmp_path / "t.ifc")
    by_name = storeys(f)
    first, second, third = (contained(by_name[n]) for n in ("1", "2", "3"))
    names = ["Beam_5", "Beam_6", "SubBeam_7", "Columm_1", "Column_2", "Brace_8"]
    assert [e.Name for e in first] == names
    assert [e.Name for e in second] == [e.Name for e in third] == [n + "_cloned" for n in names]

    column, copy2, copy3 = first[3], second[3], third[3]
    body, item = body_representation(column), body_item(column)  # its one representation, of one item
    assert body.RepresentationType == "MappedRepresentation"
    for copy in (copy2, copy3):
        assert copy.is_a("IfcColumn") and copy.Description is None
        rep = body_representation(copy)
        assert rep != body and rep.RepresentationIdentifier == "Body" and body_item(copy) == item
        # one placement each, under its own storey, sharing the element's axes
        assert copy.ObjectPlacement != column.ObjectPlacement
        assert copy.ObjectPlacement.RelativePlacement == column.ObjectPlacement.RelativePlacement
    assert copy2.ObjectPlacement.PlacementRelTo == by_name["2"].ObjectPlacement
    # the element's own swept body survives only behind the map
    source = item.MappingSource.MappedRepresentation
    assert source.RepresentationType == "SweptSolid" and source.Items[0].is_a("IfcExtrudedAreaSolid")
    # one map per element of the standard floor: 2 beams, a secondary beam, the plain
    # column, the two parts of the other and the two parts of the brace
    assert len(f.by_type("IfcRepresentationMap")) == 8


def test_a_two_material_column_is_copied_as_a_new_assembly_of_copied_parts(tower, tmp_path):
    f = convert(tower, tmp_path / "t.ifc")
    by_name = storeys(f)
    assembly, copy = contained(by_name["1"])[4], contained(by_name["2"])[4]
    assert assembly.is_a("IfcElementAssembly") and assembly.Representation is None
    parts = assembly.IsDecomposedBy[0].RelatedObjects
    copied = copy.IsDecomposedBy[0]
    assert copied.Name == "Assembly" and copy.Name == "Column_2_cloned"
    assert [p.Name for p in parts] == ["Column_2_1", "Columm_2_2"]
    assert [p.Name for p in copied.RelatedObjects] == ["Column_2_1_cloned", "Columm_2_2_cloned"]
    for part, part_copy in zip(parts, copied.RelatedObjects):
        assert body_representation(part).RepresentationType == "MappedRepresentation"
        assert body_item(part_copy) == body_item(part)
        assert part_copy.ObjectPlacement.PlacementRelTo == by_name["2"].ObjectPlacement


def test_every_floor_shows_its_columns_at_its_elevation(tower, tmp_path):
    f = convert(tower, tmp_path / "t.ifc")
    by_name = storeys(f)
    for name, base, height in [("1", 0, 3000), ("2", 3000, 3000), ("3", 6000, 3000), ("4", 9000, 3300),
                               ("5", 12300, 4000)]:
        column = [e for e in contained(by_name[name]) if e.Name.startswith("Columm_")][0]
        assert world_box(column) == ((-250, -200, base), (250, 200, base + height))
        assert Shape(column).volume == pytest.approx(500 * 400 * height)
    tube = contained(by_name["3"])[4].IsDecomposedBy[0].RelatedObjects
    for part, radius in zip(tube, (300, 280)):  # the tube, then its core; circles within a millimetre
        expected = [6000 - radius, -radius, 6000, 6000 + radius, radius, 9000]
        assert np.ravel(world_box(part)) == pytest.approx(expected, abs=1.0)


def test_a_floor_of_another_height_gets_its_members_built_anew(tower, tmp_path):
    f = convert(tower, tmp_path / "t.ifc")
    rebuilt = contained(storeys(f)["4"])
    assert [e.Name for e in rebuilt] == ["Beam_5", "Beam_6", "SubBeam_7", "Columm_1", "Column_2", "Brace_8"]
    assert body_representation(rebuilt[3]).RepresentationType == "SweptSolid" and body_item(rebuilt[3]).Depth == 3300
    assert all(not e.Name.startswith("Columm_3") for e in f.by_type("IfcColumn"))  # marked no-IFC


def test_one_floor_of_its_height_gets_no_mapped_bodies(tmp_path):
    db = ModelDB(str(tmp_path / "one.db"))
    sf = db.std_floor(1, 3000)
    db.floor(sf, 0, 3000, 1)
    db.column(sf, db.joint(0, 0), db.col_sect(1, "1,500,500"))
    db.close()
    f = convert(db.path, tmp_path / "one.ifc")
    assert not f.by_type("IfcRepresentationMap") and not f.by_type("IfcMappedItem")
    assert body_representation(f.by_type("IfcColumn")[0]).RepresentationType == "SweptSolid"


def test_the_thread_pool_gives_the_same_model(tower, tmp_path, capsys):
    alone = summary(convert(tower, tmp_path / "st.ifc", mt=False))
    pooled = summary(convert(tower, tmp_path / "mt.ifc", mt=True))
    assert "use multithread" in capsys.readouterr().out
    assert pooled == alone


def test_global_ids_are_unique_in_a_pooled_conversion(tmp_path):
    db = ModelDB(str(tmp_path / "grid.db"))
    sf = db.std_floor(1, 3000)
    db.floor(sf, 0, 3000, 1)
    db.floor(sf, 3000, 3000, 2)
    sect = db.col_sect(12, "12,600,560")
    for i in range(20):
        for j in range(20):
            db.column(sf, db.joint(i * 1000, j * 1000), sect)
    db.close()
    f = convert(db.path, tmp_path / "grid.ifc", mt=True)
    ids = [e.GlobalId for e in f.by_type("IfcRoot")]
    assert len(f.by_type("IfcColumn")) == 4 * 400 and len(ids) == len(set(ids))


@pytest.mark.parametrize("ifc4, tapered_member", [
    (False, False), (True, False), (True, True),
], ids=["IFC2X3", "IFC4", "IFC4 with a tapered member"])
def test_a_converted_model_is_valid_ifc(tmp_path, ifc4, tapered_member):
    db = two_floor_model(tmp_path / "v.db", ifc4)
    sf = db.sf
    beam = db.beam_sect(1, "1,300,600")
    db.column(sf, db.joint(0, 0), db.col_sect(12, "12,600,560"))
    # a beam meeting another at 60 degrees: clipped by a half-space
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), beam)
    db.beam(sf, db.line(sf, (6000, 0), (9000, 5196.152)), beam)
    # an arc beam: a revolved solid
    db.beam(sf, db.line(sf, (5000, -2000), (0, 3000), centre=(0, -2000)), beam)
    if ifc4:
        # a haunched box meeting a beam at 60 degrees: outline profiles, clipped, with its opening
        db.beam(sf, db.line(sf, (0, -8000), (6000, -8000)), db.beam_sect(23, "23,400,900,600,20,12"))
        db.beam(sf, db.line(sf, (6000, -8000), (9000, -2803.848)), beam)
    if tapered_member:
        # a tapered column: an extruded solid that tapers
        db.column(sf, db.joint(-6000, 0), db.col_sect(22, "22,200,200,600,400,10,16,16"))
    f = valid_conversion(db, tmp_path / "v.ifc")
    assert any(rep.RepresentationType == "Clipping" for rep in f.by_type("IfcShapeRepresentation"))
    if tapered_member:
        assert f.by_type("IfcExtrudedAreaSolidTapered")


def test_arc_beams_and_haunched_boxes_come_out_the_same_on_the_pool(tmp_path, capsys):
    db = ModelDB(str(tmp_path / "curved.db"))
    sf = db.std_floor(1, 3000)
    db.floor(sf, 0, 3000, 1)
    db.floor(sf, 3000, 3000, 2)
    box, tee = db.beam_sect(23, "23,400,900,600,20,12"), db.beam_sect(29, "29,20,600,300,30")
    for i in range(8):
        db.beam(sf, db.line(sf, (i * 1000, 0), (i * 1000, 6000)), box)
        db.beam(sf, db.line(sf, (i * 1000 + 5000, 8000), (i * 1000, 13000), centre=(i * 1000, 8000)), tee, ecc=50)
    db.close()
    alone = summary(convert(db.path, tmp_path / "st.ifc", mt=False))
    pooled = summary(convert(db.path, tmp_path / "mt.ifc", mt=True))
    assert "use multithread" in capsys.readouterr().out
    assert pooled == alone
    assert alone[1]["IfcRelVoidsElement"] == 16 and alone[1]["IfcRevolvedAreaSolid"] == 8
