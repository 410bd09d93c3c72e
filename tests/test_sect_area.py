"""Section areas of profile definitions of any origin."""
import math

import pytest

import Sect


def at_origin(f):
    return f.create_entity("IfcAxis2Placement2D", f.create_entity("IfcCartesianPoint", (0.0, 0.0)))


def polyline(f, points):
    return f.create_entity("IfcPolyline", [f.create_entity("IfcCartesianPoint", p) for p in points])


def derived(f, parent):
    op = f.create_entity("IfcCartesianTransformationOperator2D", f.create_entity("IfcDirection", (0.0, 1.0)), None,
                         f.create_entity("IfcCartesianPoint", (500.0, 70.0)))
    return f.create_entity("IfcDerivedProfileDef", "AREA", None, parent, op)


# entity type, attributes after ProfileType, ProfileName and Position, area
PARAMETERISED = [
    ("IfcRectangleProfileDef", (20.0, 30.0), 600),
    ("IfcIShapeProfileDef", (20.0, 40.0, 2.0, 3.0), 188),
    ("IfcTShapeProfileDef", (30.0, 20.0, 2.0, 3.0), 114),   # Depth, FlangeWidth, ...
    ("IfcUShapeProfileDef", (30.0, 20.0, 2.0, 3.0), 168),
    ("IfcLShapeProfileDef", (15.0, 10.0, 1.0), 24),         # Depth, Width, Thickness
    ("IfcRectangleHollowProfileDef", (40.0, 20.0, 2.0), 224),
    ("IfcCircleHollowProfileDef", (10.0, 1.0), 19 * math.pi),
    ("IfcCircleProfileDef", (0.0,), 0),
    ("IfcTrapeziumProfileDef", (30.0, 50.0, 10.0, 123.0), 400),  # whatever its TopXOffset
]


@pytest.mark.parametrize("type_, attrs, expected", PARAMETERISED, ids=[c[0] for c in PARAMETERISED])
def test_a_parameterised_profile_has_the_area_of_its_shape(ifcfile, type_, attrs, expected):
    profile = ifcfile.create_entity(type_, "AREA", None, at_origin(ifcfile), *attrs)
    assert Sect.get_Area(profile) == pytest.approx(expected, rel=1e-12)
    # a copy, and a copy of the copy, keep the area of the shape they copy
    assert Sect.get_Area(derived(ifcfile, derived(ifcfile, profile))) == pytest.approx(expected, rel=1e-12)


SQUARE_WITH_NOTCH = [(0.0, 0.0), (40.0, 0.0), (40.0, 30.0), (20.0, 30.0), (20.0, 10.0), (0.0, 10.0)]  # 800


@pytest.mark.parametrize("points", [SQUARE_WITH_NOTCH, SQUARE_WITH_NOTCH[::-1], SQUARE_WITH_NOTCH + [(0.0, 0.0)]],
                         ids=["counter-clockwise", "clockwise", "closed"])
def test_an_outline_has_the_area_of_its_polygon_whichever_way_it_runs(ifc4, points):
    profile = ifc4.create_entity("IfcArbitraryClosedProfileDef", "AREA", None, polyline(ifc4, points))
    assert Sect.get_Area(profile) == pytest.approx(800)


def test_an_outline_of_composite_curve_segments_counts_its_polylines_only(ifc4):
    first = polyline(ifc4, [(0.0, 0.0), (40.0, 0.0), (40.0, 30.0)])
    second = polyline(ifc4, [(40.0, 30.0), (0.0, 30.0)])
    spline = ifc4.create_entity("IfcBSplineCurveWithKnots", 1, [ifc4.create_entity("IfcCartesianPoint", p) for p in
                                                                ((0.0, 30.0), (-50.0, 15.0), (0.0, 0.0))],
                                "UNSPECIFIED", False, False, (2, 1, 2), (0.0, 0.5, 1.0), "UNSPECIFIED")
    segments = [ifc4.create_entity("IfcCompositeCurveSegment", "CONTINUOUS", True, c) for c in (first, second, spline)]
    curve = ifc4.create_entity("IfcCompositeCurve", segments, False)
    profile = ifc4.create_entity("IfcArbitraryClosedProfileDef", "AREA", None, curve)
    assert Sect.get_Area(profile) == pytest.approx(1200)


def test_curves_that_are_not_polylines_are_not_implemented(ifc4):
    circle = ifc4.create_entity("IfcCircle", at_origin(ifc4), 10.0)
    with pytest.raises(NotImplementedError, match="Not Implemented"):
        Sect.get_Area(ifc4.create_entity("IfcArbitraryClosedProfileDef", "AREA", None, circle))
    trimmed = ifc4.create_entity("IfcTrimmedCurve", circle, [ifc4.create_entity("IfcParameterValue", 0.0)],
                                 [ifc4.create_entity("IfcParameterValue", 90.0)], True, "PARAMETER")
    segment = ifc4.create_entity("IfcCompositeCurveSegment", "CONTINUOUS", True, trimmed)
    curve = ifc4.create_entity("IfcCompositeCurve", [segment], False)
    with pytest.raises(NotImplementedError, match="Not Implemented"):
        Sect.get_Area(ifc4.create_entity("IfcArbitraryClosedProfileDef", "AREA", None, curve))


@pytest.mark.parametrize("builder, args", [(Sect.Comp1_Section, (400.0, 600.0, 50.0, 20.0, 30.0, 10.0)),
                                           (Sect.RH_Section_Ex, (400.0, 200.0, 10.0, 12.0, 14.0, 16.0))])
def test_a_profile_without_an_area_formula_is_a_lookup_error_naming_its_type(ifc4, builder, args):
    profile = builder(ifc4, *args)
    with pytest.raises(KeyError, match=profile.is_a()):
        Sect.get_Area(profile)


def test_a_profile_that_cannot_be_measured_says_why(ifc4):
    unset = ifc4.create_entity("IfcRectangleProfileDef", "AREA", None, at_origin(ifc4), 20.0, None)
    with pytest.raises(TypeError, match="YDim"):
        Sect.get_Area(unset)
    two_points = ifc4.create_entity("IfcArbitraryClosedProfileDef", "AREA", None,
                                    polyline(ifc4, [(0.0, 0.0), (10.0, 0.0)]))
    with pytest.raises(ValueError):
        Sect.get_Area(two_points)
