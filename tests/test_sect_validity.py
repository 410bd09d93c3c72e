"""Profiles as written keep the file valid IFC: every point, direction and
operator of a profile is two-dimensional."""
import ifcopenshell
import pytest

import App
import config
import Sect
from conversion import validation_errors
from sections import KINDS


@pytest.mark.parametrize("schema", ["IFC4", "IFC2X3"])
def test_the_profiles_of_every_kind_are_valid_ifc(tmp_path, schema):
    f = ifcopenshell.file(schema=schema)
    config.dict_profile = {}
    for kind, text, _ in KINDS:
        Sect.makeProfiles(f, kind, text)
    Sect.Polygon_Section(f, App.Vector(0, 0, 1), [App.Vector(*p) for p in ((0, 0, 0), (10, 0, 0), (10, 10, 0))])
    assert all(len(p.Coordinates) == 2 for p in f.by_type("IfcCartesianPoint"))
    assert all(len(d.DirectionRatios) == 2 for d in f.by_type("IfcDirection"))

    f.write(str(tmp_path / "profiles.ifc"))
    assert validation_errors(tmp_path / "profiles.ifc") == []
