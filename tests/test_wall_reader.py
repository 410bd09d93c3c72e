import pytest

import Vandrel
from conversion import connect
from modeldb import ModelDB


@pytest.fixture
def db(tmp_path):
    model = ModelDB(str(tmp_path / "model.db"))
    yield model
    model.conn.close()


def opened(db):
    db.close()
    return connect(db.path)


def test_a_wall_row_carries_its_segment_grid_line_joints_section_and_axis_in_order(db):
    sf = db.std_floor(1, 3000)
    g = db.line(sf, (100, 200), (6100, 200), hdiff1=10, hdiff2=20)
    sect = db.wall_sect(250, kind=3, mat=5)
    seg = db.wall(sf, g, sect, ecc=25, hdiff1=-100, hdiff2=-150, hdiff_b=300)
    j1, j2 = db.joint(100, 200, 10), db.joint(6100, 200, 20)
    (row,) = Vandrel.getVandrels(opened(db))
    assert row == (sf, seg, 25.0, g, j1, j2, 100.0, 200.0, 6100.0, 200.0, 250.0, 3, 5,
                   -100.0, -150.0, 300.0, 10.0, 20.0, j1, None, None)


def test_walls_of_all_standard_floors_come_in_one_list_grouped_by_floor(db):
    sect = db.wall_sect(200)
    for floor_id in (2, 1, 2, 3, 1):
        sf = db.std_floor(floor_id, 3000, id=floor_id)
        db.wall(sf, db.line(sf, (0, 0), (6000, 0)), sect)
    assert [w[0] for w in Vandrel.getVandrels(opened(db))] == [1, 1, 2, 2, 3]


def test_a_model_without_walls_gives_an_empty_list(db):
    assert Vandrel.getVandrels(opened(db)) == []


def test_an_arc_wall_has_its_centre_and_a_wall_without_section_or_grid_line_has_none(db):
    sf = db.std_floor(1, 3000)
    sect = db.wall_sect(200)
    centre = db.joint(3000, -4000, 0, id=40)
    db.wall(sf, db.line(sf, (0, 0), (6000, 0), centre=(3000, -4000)), sect, id=1)
    db.wall(sf, db.line(sf, (0, 0), (0, 6000)), sect=99, id=2)
    db.wall(sf, 77, sect, id=3)
    arc, no_section, no_grid = Vandrel.getVandrels(opened(db))
    assert arc[18] == -centre and arc[19:] == (3000.0, -4000.0)
    assert no_section[10:13] == (None, None, None) and no_section[18] > 0 and no_section[19:] == (None, None)
    assert no_grid[3] == 77 and no_grid[4:10] == (None,) * 6 and no_grid[16:] == (None,) * 5


@pytest.fixture
def holes(db):
    sf1, sf2 = db.std_floor(1, 3000), db.std_floor(2, 3000)
    g1, g2 = db.line(sf1, (0, 0), (6000, 0)), db.line(sf1, (0, 0), (0, 6000))
    db.wall_hole(sf1, g1, 900, 2100, ecc=1, hdiff=0)
    db.wall_hole(sf1, g1, 1500, 1200, ecc=-2, hdiff=900)
    db.wall_hole(sf2, g1, 600, 600, ecc=0)
    db.add("tblWallHole", StdFlrID=sf1, GridID=g2, SectID=99, Ecc=0, HDiff=0)
    return opened(db), sf1, sf2, g1, g2


def test_the_openings_of_a_grid_line_of_a_standard_floor_are_read_with_their_sizes(holes):
    conn, sf1, sf2, g1, g2 = holes
    assert Vandrel.getWallHoles(conn, sf1, g1) == [(1.0, 0.0, 900.0, 2100.0), (-2.0, 900.0, 1500.0, 1200.0)]
    assert Vandrel.getWallHoles(conn, sf2, g1) == [(0.0, 0.0, 600.0, 600.0)]
    # An opening without its definition row.
    assert Vandrel.getWallHoles(conn, sf1, g2) == [(0.0, 0.0, None, None)]


@pytest.mark.parametrize("floor_id, grid_id", [(2, 2), (9, 1), (1, 99)])
def test_a_grid_line_without_openings_or_an_unknown_id_gives_an_empty_list(holes, floor_id, grid_id):
    assert Vandrel.getWallHoles(holes[0], floor_id, grid_id) == []


@pytest.mark.parametrize("grid_id", ["1 OR 1=1", "1' OR '1'='1", "1; DROP TABLE tblWallHole; --", '1" OR ""="'])
def test_an_id_holding_sql_text_is_matched_as_a_value(holes, grid_id):
    conn = holes[0]
    assert Vandrel.getWallHoles(conn, 1, grid_id) == []
    assert Vandrel.getWallHoles(conn, grid_id, 1) == []
    assert len(Vandrel.getWallHoles(conn, 1, 1)) == 2
