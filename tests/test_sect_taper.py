"""Whether a model holds tapered sections: the schema choice."""
import sqlite3

import pytest

import Sect
from modeldb import ModelDB

SECTION_TABLES = ["tblBeamSect", "tblColSect", "tblBraceSect"]


class RecordingConnection(sqlite3.Connection):
    """A connection that keeps every statement run on it."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.statements = []
        self.set_trace_callback(self.statements.append)


@pytest.fixture
def model(tmp_path):
    """Writes a model database with the given section tables and kinds and
    opens it; the statements run on the connection are recorded."""
    def make(sections, tables=SECTION_TABLES):
        path = str(tmp_path / "model.db")
        db = ModelDB(path, tables=tables)
        for table, kinds in sections.items():
            for kind in kinds:
                db.add(table, Kind=kind, ShapeVal="%s,300,600" % kind, Mat=6)
        db.close()
        return sqlite3.connect(path, factory=RecordingConnection)

    return make


def tables_queried(conn):
    return [next(t for t in SECTION_TABLES if t in s) for s in conn.statements]


@pytest.mark.parametrize("sections, answer, queried", [
    ({"tblBeamSect": [1, 24], "tblColSect": [30, 2], "tblBraceSect": [1]}, True, ["tblBeamSect", "tblColSect"]),
    ({"tblBeamSect": [1, 24, 25, 26, 101], "tblColSect": [2, 3], "tblBraceSect": [29]}, False, SECTION_TABLES),
    ({}, False, SECTION_TABLES),
    ({"tblBeamSect": [21, 22, 23, 30, 50, 51]}, True, ["tblBeamSect"]),
    ({"tblBraceSect": [51]}, True, SECTION_TABLES),
], ids=["column table", "none tapered", "empty tables", "several in the beam table", "brace table"])
def test_a_model_with_a_tapered_section_asks_for_ifc4(model, sections, answer, queried):
    conn = model(sections)
    assert Sect.hasTaperSects(conn) is answer
    assert tables_queried(conn) == queried


def test_the_search_stops_before_a_missing_table_once_it_has_an_answer(model):
    conn = model({"tblBeamSect": [21]}, tables=["tblBeamSect"])
    assert Sect.hasTaperSects(conn) is True


def test_a_missing_table_that_is_asked_is_an_error(model):
    conn = model({"tblBeamSect": [1]}, tables=["tblBeamSect", "tblBraceSect"])
    with pytest.raises(sqlite3.OperationalError, match="tblColSect"):
        Sect.hasTaperSects(conn)


@pytest.mark.parametrize("table, answer", [("tblBeamSect", False), ("tblColSect", True), ("tblBraceSect", False)])
def test_one_section_table_is_asked_by_name(model, table, answer):
    conn = model({"tblBeamSect": [1], "tblColSect": [23], "tblBraceSect": [22.5]})
    assert Sect.TaperSects(conn, table) is answer
    assert Sect.TaperSects(conn=conn, table=table) is answer


@pytest.mark.parametrize("table", ["tblBeamSeg", "tblBeamSect; DROP TABLE tblColSect", "tblbeamsect", ""])
def test_only_a_section_table_is_put_into_the_query(model, table):
    conn = model({"tblColSect": [21]})
    with pytest.raises(ValueError, match="is not a section table"):
        Sect.TaperSects(conn, table)
    assert conn.statements == []
    assert Sect.TaperSects(conn, "tblColSect") is True
