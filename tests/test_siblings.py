"""The sibling readers: the rows they return, field by field."""

import pytest

import Brace
import Column
import Floor
import Project
import Property
import Slab
import SubBeam
from conversion import connect
from modeldb import ModelDB


@pytest.fixture
def db(tmp_path):
    return ModelDB(str(tmp_path / "m.db"))


@pytest.mark.parametrize("projects, concrete", [([], True), ([(2, 5), (1, 1)], True), ([(1, 5), (2, 1)], False)])
def test_is_concrete_reads_the_project_with_the_smallest_id(db, projects, concrete):
    for pid, mat in projects:
        db.add("tblProject", ID=pid, Name="p", MatKind=mat)
    assert Project.IsConcrete(connect(db)) is concrete


def test_floors_and_standard_floors_come_in_number_order(db):
    s2 = db.std_floor(2, 3600, para="3,200,0", id=7)
    s1 = db.std_floor(1, 3000, id=9)
    db.floor(s2, 3000, 3600, 2, "二层", id=5)
    db.floor(s1, 0, 3000, 1, "", id=6)
    conn = connect(db)
    assert Floor.getStdFlrs(conn) == [(9, 3000.0, "0,120,0", 1), (7, 3600.0, "3,200,0", 2)]
    assert Floor.getFloors(conn) == [(9, 0.0, 3000.0, 6, 1, "", None, 1), (7, 3000.0, 3600.0, 5, 2, "二层", None, 2)]


def test_member_rows_take_their_joints_and_sections(db):
    j1, j2 = db.joint(100, 200), db.joint(700, 200)
    db.column(1, j1, db.col_sect(1, "1,400,500", mat=6), ecc_x=10, ecc_y=20, rotation=30, hdiff_b=5, hdiff=-5)
    db.sub_beam(1, (0, 0), (3000, 0), db.beam_sect(2, "2,10,300,150,12"), hdiff1=-50)
    db.brace(1, j1, j2, db.brace_sect(3, "3,200"), h1=0, h2=1, rotation=15, ecc1=(1, 2), ecc2=(3, 4))
    conn = connect(db)
    assert Column.getColumns(conn) == [(1, 1, 10.0, 20.0, j1, 100.0, 200.0, "1,400,500", 30.0, 5.0, 1, 6, -5.0)]
    assert SubBeam.getBeams(conn) == [(1, 1, 0.0, 0.0, -50.0, 3000.0, 0.0, 0.0, None, None, "2,10,300,150,12", 6, 2)]
    assert Brace.getBraces(conn) == [(1, 1, j1, j2, 1.0, 2.0, 3.0, 4.0, 0.0, 1.0, 15.0, 100.0, 200.0, 700.0, 200.0,
                                      "3,200", 6, 3, 0.0, 0.0)]


def test_slab_rows_and_their_per_slab_readers(db):
    g = db.line(1, (0, 0), (6000, 0))
    arc = db.line(1, (6000, 0), (0, 6000), centre=(0, 0))
    slab = db.slab(1, [0, 6000, 6000], [0, 0, 6000], [0, 0, 0], [g, arc], thick=150)
    db.canti_slab(1, g, 1200, side=-1, length=3000, offset=100, drop=20, thick=0, hdiff=5)
    db.canti_slab(1, arc, 800)
    db.slab_hole(1, slab, 1000, 1000, 600, 400, ecc=(10, 20), rotation=45)
    db.slab_prop(slab, "FoldedSlab_PosWid", "1,2")
    db.slab_prop(slab, "Other", "x")
    db.slab_prop(slab, "FoldedSlab_nPt", "4,4")
    beam = db.beam(1, g, db.beam_sect(1, "1,300,600"), hdiff1=-100)
    db.adj_beam(slab, beam)
    conn = connect(db)
    assert Slab.getSlabs(conn) == [(1, "0,6000,6000,", "0,0,6000,", "0,0,0,", 150.0, None, slab, f"{g},{arc},")]
    canti = Slab.getCantiSlabs(conn)
    assert canti[0] == (1, 1, 20.0, 100.0, -1.0, 3000.0, 1200.0, 0.0, 0.0, 0.0, 6000.0, 0.0, g, canti[0][13],
                        None, None, 5.0, None)
    assert canti[0][13] > 0 and canti[1][13] < 0 and canti[1][14:16] == (0.0, 0.0)
    assert Slab.getSlabHoles(conn, 1, slab) == [(1, slab, 10.0, 20.0, 45.0, 1, "1,600,400", None, 1000.0, 1000.0)]
    assert Slab.getSlabHoles(conn, 2, slab) == []
    assert [r[1] for r in Property.getSlabFoldProps(conn, slab)] == ["FoldedSlab_PosWid", "FoldedSlab_nPt"]
    assert Slab.getAdjacentBeams(conn, slab) == [(slab, beam, g, -100.0)]


def test_excluded_ids_are_a_set_and_text_is_decoded_as_gbk(db):
    db.no_ifc(4)
    db.no_ifc(9)
    db.floor(1, 0, 3000, 1, "地下室")
    conn = connect(db)
    assert Property.getExcludeIds(conn) == {4, 9}
    assert Floor.getFloors(conn)[0][5] == "地下室"


def test_an_id_with_sql_text_is_matched_as_a_value(db):
    db.slab_hole(1, 1, 0, 0, 100, 100)
    conn = connect(db)
    assert Slab.getSlabHoles(conn, "1 OR 1=1", "1; DROP TABLE tblSlabHole") == []
    assert len(Slab.getSlabHoles(conn, 1, 1)) == 1


def test_a_duplicated_joint_id_gives_each_member_once_with_the_first_joint(db):
    j1, j2, centre = db.joint(100, 200), db.joint(700, 200), db.joint(0, -500)
    for jid in (j1, j2, centre):
        db.joint(9000, 9000, id=jid)  # a later joint of the same id
    line = db.add("tblGrid", StdFlrID=1, Jt1ID=j1, Jt2ID=j2, AxisID=db.add("tblAxis", Jt1ID=j1, Jt2ID=j2))
    arc = db.add("tblGrid", StdFlrID=1, Jt1ID=j1, Jt2ID=j2, AxisID=db.add("tblAxis", Jt1ID=-centre, Jt2ID=j2))
    db.column(1, j1, db.col_sect(1, "1,400,500"))
    db.brace(1, j1, j2, db.brace_sect(3, "3,200"))
    db.canti_slab(1, line, 1200)
    db.canti_slab(1, arc, 1200)
    conn = connect(db)
    assert [r[5:7] for r in Column.getColumns(conn)] == [(100.0, 200.0)]
    assert [r[11:15] for r in Brace.getBraces(conn)] == [(100.0, 200.0, 700.0, 200.0)]
    canti = Slab.getCantiSlabs(conn)
    assert [r[8:12] for r in canti] == [(100.0, 200.0, 700.0, 200.0)] * 2
    assert canti[1][14:16] == (0.0, -500.0)
