"""Whole conversions: header, floor list, storeys, spatial structure, errors, command line."""
import json
import os
import re
import shutil
import sqlite3
import tempfile

import ifcopenshell
import pytest

import Kormand
from conversion import convert, model, summary, validation_errors
from threads import run_together


def read(path):
    with open(path, encoding="ascii") as fp:
        return fp.read()


@pytest.fixture
def temp_folder(tmp_path, monkeypatch):
    """An empty temporary folder of the system, for the header file a conversion parses."""
    folder = tmp_path / "tmp"
    folder.mkdir()
    monkeypatch.setattr(tempfile, "tempdir", str(folder))
    return folder


def test_the_header_names_the_output_and_leaves_owner_fields_empty(tmp_path, temp_folder):
    db = model(tmp_path / "m.db")
    f = convert(db, tmp_path / "out.ifc")
    assert list(temp_folder.iterdir()) == []  # the parsed header file is gone
    assert f.schema == "IFC2X3"
    assert f.header.file_name.name == "out.ifc"
    assert f.header.file_name.author == ("",) and f.header.file_name.organization == ("",)
    assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", f.header.file_name.time_stamp)
    (person,), (org,) = f.by_type("IfcPerson"), f.by_type("IfcOrganization")
    assert person.GivenName == "" and org.Name == ""
    history = f.by_type("IfcOwnerHistory")[0]
    assert isinstance(history.CreationDate, int) and history.ChangeAction == "ADDED"
    assert history.LastModifiedDate == history.CreationDate
    (units,) = f.by_type("IfcUnitAssignment")
    assert [u.Name for u in units.Units] == ["METRE", "SQUARE_METRE", "CUBIC_METRE", "DEGREE"]
    project = f.by_type("IfcProject")[0]
    assert [c.ContextType for c in project.RepresentationContexts] == ["Model", "Plan"]
    # IfcOpenShell reads the Precision in metres: 1e-5 keeps corners of thin plates apart
    assert [c.Precision for c in project.RepresentationContexts] == [1e-5, 1e-5]
    assert project.UnitsInContext == units


@pytest.mark.parametrize("name", ["it's a \\ test.ifc", "塔楼.ifc", "$timestamp $version.ifc"])
def test_an_output_name_is_written_literally_into_the_header(tmp_path, name):
    db = model(tmp_path / "m.db")
    f = convert(db, tmp_path / name)
    assert f.header.file_name.name == name
    assert "$" not in f.header.file_name.time_stamp


def test_the_header_names_the_version_of_the_package(tmp_path):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "pyproject.toml"), encoding="utf-8") as fp:
        (version,) = re.findall(r'^version = "([^"]+)"', fp.read(), re.M)
    f = convert(model(tmp_path / "m.db"), tmp_path / "out.ifc")
    assert [a.Version for a in f.by_type("IfcApplication")] == [version]


def test_a_tapered_section_makes_the_file_ifc4(tmp_path):
    db = model(tmp_path / "m.db")
    db.col_sect(30, "30,500,400,300,200")
    f = convert(db, tmp_path / "out.ifc")
    assert f.schema == "IFC4"


def test_storeys_are_made_per_floor_and_sorted_by_number(tmp_path):
    floors = [(9000, 3000, 10, ""), (3000, 3000, 2, "二层"), (0, 3000, 1, "")]
    db = model(tmp_path / "m.db", floors)
    f = convert(db, tmp_path / "out.ifc")
    link = [r for r in f.by_type("IfcRelAggregates") if r.Name == "buildingLinke"][0]
    storeys = link.RelatedObjects
    assert [s.Name for s in storeys] == ["1", "2", "10"]
    assert [s.Description for s in storeys] == ["Floor_1", "二层", "Floor_10"]
    s10 = storeys[2]
    assert s10.Elevation == 9000 and s10.ObjectPlacement.RelativePlacement.Location.Coordinates == (0, 0, 9000)
    props = {p.Name: p.NominalValue.wrappedValue for p in s10.IsDefinedBy[0].RelatingPropertyDefinition.HasProperties}
    assert props == {"StdFlrNo": "1", "FloorNo": "10", "Height": 3000.0}
    site_link = [r for r in f.by_type("IfcRelAggregates") if r.Name == "siteLink"][0]
    project_link = [r for r in f.by_type("IfcRelAggregates") if r.Name == "projectLink"][0]
    assert site_link.RelatedObjects[0].Name == "Building" and project_link.RelatedObjects[0].Name == "Site"


def test_a_standard_floor_without_a_floor_of_its_height_is_left_out(tmp_path, capsys):
    db = model(tmp_path / "m.db", [(0, 3300, 1, "")])
    f = convert(db, tmp_path / "out.ifc")
    assert "标准层1与其对应的实际楼层层高均不一致！" in capsys.readouterr().out
    assert not f.by_type("IfcBuildingStorey")
    # An aggregation needs at least one related object: the empty building gets none.
    assert [r.Name for r in f.by_type("IfcRelAggregates")] == ["siteLink", "projectLink"]
    assert f.by_type("IfcBuilding") and f.by_type("IfcSite") and f.by_type("IfcProject")


def test_a_floor_of_another_height_gets_its_own_storey_with_its_height(tmp_path):
    db = model(tmp_path / "m.db", [(0, 3000, 1, ""), (3000, 3600, 2, "")])
    f = convert(db, tmp_path / "out.ifc")
    heights = {s.Name: [p.NominalValue.wrappedValue for p in s.IsDefinedBy[0].RelatingPropertyDefinition.HasProperties
                        if p.Name == "Height"][0] for s in f.by_type("IfcBuildingStorey")}
    assert heights == {"1": 3000.0, "2": 3600.0}


def test_the_floor_list_is_sorted_by_elevation_and_counts_every_beam(tmp_path):
    db = model(tmp_path / "m.db", [(3000, 3000, 2, "二层"), (0, 3000, 1, ""), (3000, 3000, 3, "")])
    sf = db.sf
    sect = db.beam_sect(1, "1,300,600")
    db.beam(sf, db.line(sf, (0, 0), (6000, 0)), sect, hdiff1=200)
    hidden = db.beam(sf, db.line(sf, (0, 0), (0, 6000)), sect, hdiff1=300)
    db.beam(sf, db.line(sf, (6000, 0), (6000, 6000, ), hdiff1=50), sect, hdiff1=250)
    db.no_ifc(hidden)
    out = tmp_path / "out.ifc"
    convert(db, out)
    text = read(str(out) + ".json")
    assert "\\u4e8c\\u5c42" in text and not text.endswith("\n")
    records = json.loads(text)
    assert [r["No"] for r in records] == [1, 2, 3]
    assert list(records[0]) == ["Name", "No", "Elevation", "Height", "StdFlrNo", "Highest"]
    assert [r["Highest"] for r in records] == [300.0, 300.0, 300.0]


def test_a_model_without_floors_writes_an_empty_floor_list(tmp_path):
    db = model(tmp_path / "m.db", [])
    out = tmp_path / "out.ifc"
    convert(db, out)
    assert read(str(out) + ".json") == "[]"


@pytest.mark.parametrize("mt, extra, pooled", [(False, 0, False), (False, 1, True), (True, 0, True)])
def test_large_databases_and_mt_switch_the_pool_on(tmp_path, capsys, monkeypatch, mt, extra, pooled):
    db = model(tmp_path / "m.db")
    sect = db.beam_sect(1, "1,300,600")
    for x in (0, 6000):
        db.beam(db.sf, db.line(db.sf, (x, 0), (x, 6000)), sect)
        db.column(db.sf, db.joint(x, 0), db.col_sect(1, "1,500,500"))
    db.sub_beam(db.sf, (0, 3000), (6000, 3000), db.beam_sect(1, "1,200,400"))
    db.brace(db.sf, db.joint(0, 6000), db.joint(6000, 6000), db.brace_sect(1, "1,200,200"))
    db.close()
    plain = tmp_path / "plain.db"
    shutil.copyfile(db.path, plain)
    with open(db.path, "ab") as fp:  # SQLite ignores bytes past its last page
        fp.write(b"\0" * (20971520 - os.path.getsize(db.path) + extra))
    f = convert(db.path, tmp_path / "o.ifc", mt)
    assert ("use multithread" in capsys.readouterr().out) == pooled
    assert sorted(e.Name for e in f.by_type("IfcElement")) == [
        "Beam_1", "Beam_2", "Brace_1", "Columm_1", "Columm_2", "SubBeam_1"]
    # The pool builds every member as the plain path builds it, in row order.
    assert summary(f) == summary(convert(plain, tmp_path / "plain.ifc", False))
    assert "use multithread" not in capsys.readouterr().out


def test_two_conversions_share_no_profiles_or_shared_entities(tmp_path):
    import config
    db = model(tmp_path / "m.db")
    db.close()
    Kormand.Create(db.path, str(tmp_path / "a.ifc"))
    first = (config.dict_profile, config.origin)
    Kormand.Create(db.path, str(tmp_path / "b.ifc"))
    assert config.dict_profile is not first[0] and config.dict_profile == {}
    assert config.origin is not first[1]


def files(folder):
    """Every file below `folder` with its contents (None for a folder)."""
    return {str(p.relative_to(folder)): p.read_bytes() if p.is_file() else None for p in folder.rglob("*")}


def second_beam(hdiff1=0, joint_hdiff=0, hidden=False):
    """Adds Beam_2 to the model of BAD_INPUTS, from its new joint 3 of offset
    `joint_hdiff`; marked no-IFC when hidden."""
    def add(d, db):
        beam = db.beam(1, db.line(1, (0, 6000), (6000, 6000), hdiff1=joint_hdiff), 1, hdiff1=hdiff1)
        if hidden:
            db.no_ifc(beam)
    return add


INF = float("inf")

# Each case: the input and output beside a good model m.db (one floor, one
# beam), what the case adds to the folder d or the model, the error, a fragment
# of its message.
BAD_INPUTS = {
    "the output is the database": ("m.db", "m.db", None, ValueError, "input and output must differ"),
    "the output is a link to the database": (
        "m.db", "link.ifc", lambda d, db: os.symlink(d / "m.db", d / "link.ifc"),
        ValueError, "input and output must differ"),
    "the output is the database spelt another way": (
        "m.db", "./m.db", None, ValueError, "input and output must differ"),
    "the floor list would be the database": (
        "m.db", "x", lambda d, db: os.link(d / "m.db", d / "x.json"), ValueError,
        r"^the floor list '.*/x\.json' of output '.*/x' would be the model database '.*/m\.db' itself: "
        r"input and output must differ$"),
    "the output is a folder": ("m.db", "out", lambda d, db: (d / "out").mkdir(), IsADirectoryError,
                               "output is a folder"),
    "the floor list is a folder": ("m.db", "q.ifc", lambda d, db: (d / "q.ifc.json").mkdir(), IsADirectoryError,
                                   r"the floor list of output '.*/q\.ifc' is a folder, not a file: '.*/q\.ifc\.json'$"),
    "the output folder does not exist": ("m.db", "nowhere/o.ifc", None, FileNotFoundError, "output folder"),
    "the database does not exist": ("missing.db", "out.ifc", None, FileNotFoundError, "missing.db"),
    "the database is not a model database": (
        "notes.db", "out.ifc", lambda d, db: (d / "notes.db").write_text("just some text, not a database" * 200),
        sqlite3.DatabaseError, "notes.db"),
    "a floor's elevation is not a number": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, "nan", 3000, 2),
        ValueError, r"^floor 2: LevelB is not a finite number: 'nan'$"),
    "a floor's height is infinite": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, 3000, float("inf"), 2),
        ValueError, r"^floor 2: Height is not a finite number: inf$"),
    "a beam's grid line does not exist": (
        "m.db", "out.ifc", lambda d, db: db.beam(1, 99, 1), ValueError, "Beam_2: its grid line is missing"),
    "a floor's name is a BLOB": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, 3000, 3000, 2, name=b"\x80\x81"),
        TypeError, r"floor 2: its name \(Name\) is not a text"),
    # The floor list holds the highest beam top of each standard floor: every
    # beam it is taken over (also one left out of the file, also one below the
    # highest) needs a finite top.
    "a beam left out of the file has an infinite offset": (
        "m.db", "out.ifc", second_beam(hdiff1=INF, hidden=True),
        ValueError, r"^Beam_2: HDiff1 is not a finite number: inf$"),
    "a beam below the highest has an offset of -inf": (
        "m.db", "out.ifc", second_beam(hdiff1=-INF), ValueError, r"^Beam_2: HDiff1 .*: -inf$"),
    "a beam's offset is a text": (
        "m.db", "out.ifc", second_beam(hdiff1="abc"), ValueError, r"^Beam_2: HDiff1 .*: 'abc'$"),
    "a beam's first joint has an infinite offset": (
        "m.db", "out.ifc", second_beam(joint_hdiff=INF),
        ValueError, r"^Beam_2: the HDiff of its joint 3 is not a finite number: inf$"),
    "a beam's top overflows": (
        "m.db", "out.ifc", second_beam(hdiff1=1e308, joint_hdiff=1e308), ValueError,
        r"^Beam_2: the top of its first end \(HDiff1 \+ HDiff of joint 3\) is not a finite number: "
        r"1e\+308 \+ 1e\+308$"),
    # The floor number sorts and names the storeys; a floor without one is named by its ID.
    "a floor's number is a text": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, 3000, 3000, "abc"),
        ValueError, r"^floor \(ID 2\): No is not a finite number: 'abc'$"),
    "a floor's number is not whole": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, 3000, 3000, 2.5),
        ValueError, r"^floor \(ID 2\): its number \(No\) is not an integer: 2.5$"),
    "a floor has no number": (
        "m.db", "out.ifc", lambda d, db: db.floor(1, 3000, 3000, None),
        ValueError, r"^floor \(ID 2\): No is not a finite number: None$"),
    "a standard floor's number is infinite": (
        "m.db", "out.ifc", lambda d, db: db.conn.execute("UPDATE tblStdFlr SET No = ?", (INF,)),
        ValueError, r"^tblStdFlr: No inf is not an integer id$"),
}


@pytest.mark.parametrize("case", BAD_INPUTS)
def test_bad_input_is_refused_and_leaves_every_file_as_it_was(tmp_path, temp_folder, case):
    source, output, prepare, error, message = BAD_INPUTS[case]
    db = model(tmp_path / "m.db")
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(1, "1,300,600"))
    (tmp_path / "out.ifc").write_text("an earlier IFC file")
    (tmp_path / "out.ifc.json").write_text("an earlier floor list")
    if prepare:
        prepare(tmp_path, db)
    db.close()
    before = files(tmp_path)
    with pytest.raises(error, match=message):
        Kormand.Create(os.path.join(tmp_path, source), os.path.join(tmp_path, output))
    assert files(tmp_path) == before  # nothing written, renamed or left behind, the temporary folder included


def test_a_floor_list_that_fails_while_written_leaves_the_earlier_one_and_no_partial_file(tmp_path, monkeypatch):
    db = model(tmp_path / "m.db")
    db.close()
    (tmp_path / "out.ifc.json").write_text("an earlier floor list")

    def dump(records, fp, **options):
        fp.write("[{")
        raise OSError("disk full")

    monkeypatch.setattr(json, "dump", dump)
    with pytest.raises(OSError, match="disk full"):
        Kormand.Create(db.path, str(tmp_path / "out.ifc"))
    assert sorted(os.listdir(tmp_path)) == ["m.db", "out.ifc.json"]
    assert read(tmp_path / "out.ifc.json") == "an earlier floor list"


def test_two_host_threads_converting_at_once_both_write_complete_files(tmp_path):
    paths = []
    for name, count in (("a", 12), ("b", 20)):
        db = model(tmp_path / f"{name}.db", [(0, 3000, 1, ""), (3000, 3000, 2, "")])
        sf = db.sf
        beam, column = db.beam_sect(1, "1,300,600"), db.col_sect(1, "1,500,500")
        for i in range(count):
            db.column(sf, db.joint(i * 6000, 0), column)
            db.beam(sf, db.line(sf, (i * 6000, 0), (i * 6000 + 6000, 0)), beam)
        db.close()
        paths.append(db.path)

    alone = [summary(convert(path, tmp_path / f"alone{i}.ifc", mt=True)) for i, path in enumerate(paths)]
    both = [(path, str(tmp_path / f"both{i}.ifc"), True) for i, path in enumerate(paths)]
    assert run_together(Kormand.Create, both) == []
    for i in range(len(paths)):
        assert validation_errors(tmp_path / f"both{i}.ifc") == []
        assert summary(ifcopenshell.open(str(tmp_path / f"both{i}.ifc"))) == alone[i]


def test_a_missing_table_ends_the_conversion_without_an_ifc_file(tmp_path):
    tables = [t for t in __import__("modeldb").SCHEMA if t != "tblColSeg"]
    db = model(tmp_path / "m.db", tables=tables)
    db.close()
    (tmp_path / "o.ifc").write_text("the IFC file of an earlier run")
    (tmp_path / "o.ifc.json").write_text("the floor list of an earlier run")
    with pytest.raises(sqlite3.OperationalError, match="tblColSeg"):
        Kormand.Create(db.path, str(tmp_path / "o.ifc"))
    # The floor list was written before; the earlier IFC file went with the
    # earlier floor list, so the two files never come from two runs.
    assert sorted(os.listdir(tmp_path)) == ["m.db", "o.ifc.json"]
    assert json.loads(read(tmp_path / "o.ifc.json"))[0]["No"] == 1


def test_an_output_without_folder_goes_to_the_current_folder(tmp_path, monkeypatch):
    db = model(tmp_path / "m.db")
    db.close()
    monkeypatch.chdir(tmp_path)
    Kormand.Create("m.db", "plain.ifc")
    assert sorted(os.listdir(tmp_path)) == ["m.db", "plain.ifc", "plain.ifc.json"]


def test_the_command_line_converts_and_times(tmp_path, capsys):
    db = model(tmp_path / "tower.db")
    db.close()
    assert Kormand.main(["kormand", db.path, str(tmp_path / "t.ifc"), "ignored"]) == 0
    lines = capsys.readouterr().out.splitlines()
    assert lines[0] == "tower" and re.fullmatch(r"总耗时为：\d+\.\d+(e-\d+)?", lines[1])
    assert (tmp_path / "t.ifc").exists()


def test_the_command_line_without_paths_prints_its_usage(capsys):
    assert Kormand.main(["kormand", "only-one.db"]) == 2
    assert capsys.readouterr().out == "usage: kormand input_path output_path\n"
