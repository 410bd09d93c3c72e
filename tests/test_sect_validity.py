"""Profiles as written keep the file valid IFC: every point, direction and
operator of a profile is two-dimensional."""
import gc

import ifcopenshell
import ifcopenshell.validate
import pytest

import App
import config
import Sect
from test_sect_kinds import KINDS



def validation_errors(f, path):
    f.write(str(path))
    log = ifcopenshell.validate.json_logger()
    ifcopenshell.validate.validate(str(path), log, express_rules=True)
    gc.collect()  # the validator leaves its rule files to the collector: close them here
    return [s for s in log.statements if s.get("level") == "error"]


@pytest.mark.filterwarnings("ignore::ResourceWarning", "ignore::pytest.PytestUnraisableExceptionWarning")
@pytest.mark.parametrize("schema", ["IFC4", "IFC2X3"])
def test_the_profiles_of_every_kind_are_valid_ifc(tmp_path, schema):
    f = ifcopenshell.file(schema=schema)
    config.dict_profile = {}
    for kind, text, _ in KINDS:
        Sect.makeProfiles(f, kind, text)
    Sect.Polygon_Section(f, App.Vector(0, 0, 1), [App.Vector(*p) for p in ((0, 0, 0), (10, 0, 0), (10, 10, 0))])
    assert all(len(p.Coordinates) == 2 for p in f.by_type("IfcCartesianPoint"))
    assert all(len(d.DirectionRatios) == 2 for d in f.by_type("IfcDirection"))

    assert validation_errors(f, tmp_path / "profiles.ifc") == []
