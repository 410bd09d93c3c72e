import os
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The model-database writer lives in tools/.
sys.path.insert(0, os.path.join(ROOT, "tools"))


def new_ifc_file(schema):
    """A fresh IFC file as a conversion starts with: an owner history, the model
    context first, and the shared entities and an empty profile cache in config."""
    import ifcopenshell
    import config

    f = ifcopenshell.file(schema=schema)
    person = f.create_entity("IfcPerson", None, None, "", None, None, None, None, None)
    org = f.create_entity("IfcOrganization", None, "", None, None, None)
    po = f.create_entity("IfcPersonAndOrganization", person, org, None)
    app = f.create_entity("IfcApplication", org, "", "Dravolin", "7a3c90be_5f14_4d29_b86")
    f.create_entity("IfcOwnerHistory", po, app, None, "ADDED", None, po, app, 0)
    wcs = f.create_entity("IfcAxis2Placement3D", f.create_entity("IfcCartesianPoint", (0.0, 0.0, 0.0)),
                          f.create_entity("IfcDirection", (0.0, 0.0, 1.0)),
                          f.create_entity("IfcDirection", (1.0, 0.0, 0.0)))
    f.create_entity("IfcGeometricRepresentationContext", "3D", "Model", 3, 1e-5, wcs, None)
    f.create_entity("IfcGeometricRepresentationContext", None, "Plan", 3, 1e-5, wcs, None)
    config.origin = f.create_entity("IfcCartesianPoint", (0.0, 0.0, 0.0))
    config.directionX = f.create_entity("IfcDirection", (1.0, 0.0, 0.0))
    config.directionY = f.create_entity("IfcDirection", (0.0, 1.0, 0.0))
    config.directionZ = f.create_entity("IfcDirection", (0.0, 0.0, 1.0))
    config.placement = f.create_entity("IfcAxis2Placement3D", config.origin, None, None)
    config.dict_profile = {}
    return f


@pytest.fixture
def ifc2x3():
    return new_ifc_file("IFC2X3")


@pytest.fixture
def ifc4():
    return new_ifc_file("IFC4")


@pytest.fixture(params=["IFC2X3", "IFC4"])
def ifcfile(request):
    return new_ifc_file(request.param)
