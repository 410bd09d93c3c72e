"""Elements as a user sees them: turned into shapes by ifcopenshell.geom, in millimetres."""
import math

import ifcopenshell.geom
import ifcopenshell.guid
import ifcopenshell.util.shape
import numpy as np

def use_model_units(f):
    """Gives the file the conversion's units, millimetres and degrees, through a project."""
    length = f.create_entity("IfcSIUnit", UnitType="LENGTHUNIT", Prefix="MILLI", Name="METRE")
    radian = f.create_entity("IfcSIUnit", UnitType="PLANEANGLEUNIT", Name="RADIAN")
    dims = f.create_entity("IfcDimensionalExponents", 0, 0, 0, 0, 0, 0, 0)
    factor = f.create_entity("IfcMeasureWithUnit", f.create_entity("IfcPlaneAngleMeasure", math.pi / 180), radian)
    degree = f.create_entity("IfcConversionBasedUnit", dims, "PLANEANGLEUNIT", "DEGREE", factor)
    units = f.create_entity("IfcUnitAssignment", [length, degree])
    f.create_entity("IfcProject", ifcopenshell.guid.new(), f.by_type("IfcOwnerHistory")[0], "P", None, None, None,
                    None, [f.by_type("IfcGeometricRepresentationContext")[0]], units)
    return f


class Shape:
    def __init__(self, element):
        settings = ifcopenshell.geom.settings()
        settings.set("use-world-coords", True)
        settings.set("convert-back-units", True)  # millimetres, as the file holds them
        geometry = ifcopenshell.geom.create_shape(settings, element).geometry
        self.verts = np.array(geometry.verts).reshape(-1, 3)
        self.volume = ifcopenshell.util.shape.get_volume(geometry)
        self.min = self.verts.min(axis=0)
        self.max = self.verts.max(axis=0)

    def at_z(self, z, tol=1e-3):
        """The vertices in the horizontal plane at height z."""
        return self.verts[np.abs(self.verts[:, 2] - z) < tol]

    def corners(self):
        """The distinct vertices, rounded to a millionth of a millimetre."""
        return np.unique(np.round(self.verts, 6), axis=0)


def body_representation(element):
    """The element's one shape representation, its body."""
    (representation,) = element.Representation.Representations
    return representation


def body_item(element):
    """The one item of the element's body: its solid, or the mapped item of a copy."""
    (item,) = body_representation(element).Items
    return item


def rectangle(f, b, h, x=0.0, y=0.0):
    """A b by h rectangle profile centred on (x, y) of its plane."""
    pos = f.create_entity("IfcAxis2Placement2D", f.create_entity("IfcCartesianPoint", (float(x), float(y))), None)
    return f.create_entity("IfcRectangleProfileDef", "AREA", None, pos, float(b), float(h))


def box(f, b, h, depth, z0):
    """A b by h box, its foot centred on (0, 0, z0), swept up by depth."""
    pos = f.create_entity("IfcAxis2Placement3D", f.create_entity("IfcCartesianPoint", (0.0, 0.0, float(z0))),
                          None, None)
    up = f.create_entity("IfcDirection", (0.0, 0.0, 1.0))
    return f.create_entity("IfcExtrudedAreaSolid", rectangle(f, b, h), pos, up, float(depth))


def turned_box(center, b, h, degrees):
    """World extents in plan of a b by h rectangle centred on `center` and turned by `degrees`."""
    a = math.radians(degrees)
    ex = abs(b / 2 * math.cos(a)) + abs(h / 2 * math.sin(a))
    ey = abs(b / 2 * math.sin(a)) + abs(h / 2 * math.cos(a))
    return np.array([center[0] - ex, center[1] - ey]), np.array([center[0] + ex, center[1] + ey])


def assert_plan(shape, center, b, h, degrees):
    """The shape's plan extents are those of a b by h rectangle centred on `center`, turned by `degrees`."""
    low, high = turned_box(center, b, h, degrees)
    assert np.allclose(shape.min[:2], low, atol=1e-6) and np.allclose(shape.max[:2], high, atol=1e-6)
