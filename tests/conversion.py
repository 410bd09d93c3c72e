"""Whole conversions for the tests, and model databases opened as the driver opens them.

    db = model(tmp_path / "m.db")                # one standard floor db.sf, one floor
    db.column(db.sf, db.joint(0, 0), db.col_sect(1, "1,500,500"))
    f = convert(db, tmp_path / "m.ifc")          # closes db, converts, opens the IFC file
    f = convert(path, tmp_path / "mt.ifc", mt=True)
    beam = named(f, "Beam_1")
    assert validation_errors(tmp_path / "m.ifc") == []
    assert summary(pooled) == summary(alone)

    @in_both_schemas                             # a test of a valid file, once an IFC2X3 and once an IFC4 one
    def test_valid(tmp_path, ifc4):
        db = two_floor_model(tmp_path / "v.db", ifc4)
        db.column(db.sf, db.joint(0, 0), db.col_sect(1, "1,500,500"))
        f = valid_conversion(db, tmp_path / "v.ifc")     # converts, checks the schema and validates
"""
import gc
import sqlite3
import warnings

import ifcopenshell
import numpy as np
import pytest

import Kormand
from modeldb import ModelDB
from shapes import Shape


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


def storey_elements(f):
    """Each storey's name with the elements it contains, in the file's order."""
    return {s.Name: [e for rel in s.ContainsElements for e in rel.RelatedElements]
            for s in f.by_type("IfcBuildingStorey")}


def summary(f):
    """What a user sees of a file, independent of GlobalIds and entity numbers: for
    each storey, its elements in order as (type, name, parts), each part (the element
    itself, or each part of an assembly) as (name, world box, volume rounded to mm³);
    and the number of entities of each type."""
    def part(p):
        shape = Shape(p)
        return p.Name, tuple(np.round(np.concatenate([shape.min, shape.max]), 3)), round(shape.volume)

    storeys = {}
    for name, elements in storey_elements(f).items():
        storeys[name] = [(e.is_a(), e.Name, [part(p) for p in (e.IsDecomposedBy[0].RelatedObjects
                                                              if e.is_a("IfcElementAssembly") else [e])])
                         for e in elements]
    counts = {}
    for e in f:
        counts[e.is_a()] = counts.get(e.is_a(), 0) + 1
    return storeys, counts


def validation_errors(path):
    """The messages of the errors the validator finds in the IFC file at `path`,
    its schema's rules included."""
    import ifcopenshell.validate

    log = ifcopenshell.validate.json_logger()
    with warnings.catch_warnings():
        # The validator leaves its rule files to the collector: close them here, quietly.
        warnings.simplefilter("ignore", ResourceWarning)
        ifcopenshell.validate.validate(str(path), log, express_rules=True)
        gc.collect()
    return [str(s["message"]) for s in log.statements if s.get("level") == "error"]


# A test of a valid file runs once for each schema: asked for IFC4, its model
# holds a tapered section, which makes the file IFC4 though no member uses it.
in_both_schemas = pytest.mark.parametrize("ifc4", [False, True], ids=["IFC2X3", "IFC4"])


def two_floor_model(path, ifc4, **kw):
    """A model database for a test of a valid file: two floors, at 0 and 3000, of its
    standard floor of height 3000, each floor after the first a copy; if `ifc4`, with a
    tapered column section that no member uses. Keywords go to model()."""
    db = model(path, floors=((0, 3000, 1, ""), (3000, 3000, 2, "")), **kw)
    db.ifc4 = ifc4
    if ifc4:
        db.col_sect(30, "30,500,400,300,200")
    return db


def valid_conversion(db, out):
    """Converts a model from two_floor_model to `out` and opens the result, checked to be
    of the schema asked for and without an error the validator finds."""
    f = convert(db, out)
    schema = "IFC4" if db.ifc4 else "IFC2X3"
    assert f.schema == schema, "the file is %s, not %s" % (f.schema, schema)
    errors = validation_errors(out)
    assert errors == [], errors
    return f
