"""Whole conversions for the tests, and model databases opened as the driver opens them.

    db = model(tmp_path / "m.db")                # one standard floor db.sf, one floor
    db.column(db.sf, db.joint(0, 0), db.col_sect(1, "1,500,500"))
    f = convert(db, tmp_path / "m.ifc")          # closes db, converts, opens the IFC file
    f = convert(path, tmp_path / "mt.ifc", mt=True)
    beam = named(f, "Beam_1")
"""
import sqlite3

import ifcopenshell

import Kormand
from modeldb import ModelDB


def connect(db):
    """A connection as the driver opens it: text decoded as GBK, undecodable bytes dropped.

    `db` is an open ModelDB, closed here first, or the path of a closed one."""
    if isinstance(db, ModelDB):
        db.close()
        db = db.path
    conn = sqlite3.connect(str(db))
    conn.text_factory = lambda b: b.decode("gbk", "ignore")
    return conn


def model(path, floors=((0, 3000, 1, "一层"),), height=3000, **kw):
    """A model database with its project and one standard floor of `height`, kept
    as `db.sf`, and its floors given as (level, height, number, name). Keywords go
    to ModelDB (e.g. the tables to make)."""
    db = ModelDB(str(path), **kw)
    db.project()
    db.sf = db.std_floor(1, height)
    for level, h, no, name in floors:
        db.floor(db.sf, level, h, no, name)
    return db


def convert(db, out, mt=False):
    """Converts a model database to the IFC file `out` and opens the result.

    `db` is an open ModelDB, closed here first, or the path of a closed one."""
    if isinstance(db, ModelDB):
        db.close()
        db = db.path
    Kormand.Create(str(db), str(out), mt)
    return ifcopenshell.open(str(out))


def named(f, name):
    """The one product of the file with that name."""
    (element,) = [e for e in f.by_type("IfcProduct") if e.Name == name]
    return element
