"""Every section kind: the profiles it yields, their names, and the areas and
extents a user sees when the profiles are swept."""
import numpy as np
import pytest

import ifcopenshell
import ifcopenshell.geom

import Sect
from sections import KINDS


def kind_id(case):
    return "%s:%s" % (case[0], case[1])


# -- what a user sees of a profile ------------------------------------------
#
# Leaf profiles (parameterised and outline profiles) are swept by the geometry
# kernel over a depth of 1, so the swept volume is the profile's area; their
# bottom faces give the outline. Derived and composite profiles are resolved
# here by the IFC rules (each copy's operator applied once to its parent's
# face): the kernel applies the operator of a derived parameterised profile
# twice, which would hide faults as well as show false ones.

SETTINGS = ifcopenshell.geom.settings()
SETTINGS.set("circle-segments", 512)


def sweep(f, profile):
    place = f.create_entity("IfcAxis2Placement3D", f.create_entity("IfcCartesianPoint", (0.0, 0.0, 0.0)), None, None)
    solid = f.create_entity("IfcExtrudedAreaSolid", profile, place,
                            f.create_entity("IfcDirection", (0.0, 0.0, 1.0)), 1.0)
    return ifcopenshell.geom.create_shape(SETTINGS, solid)


def bottom_triangles(shape):
    verts = np.array(shape.verts).reshape(-1, 3)
    tris = verts[np.array(shape.faces).reshape(-1, 3)]
    return tris[(np.abs(tris[:, :, 2]) < 1e-9).all(axis=1)][:, :, :2]


def operator_map(op):
    """The map of an IfcCartesianTransformationOperator2D by the IFC rules:
    Axis1 or +x, its orthogonal complement turned to agree with Axis2."""
    u = np.array(op.Axis1.DirectionRatios[:2], float) if op.Axis1 else np.array([1.0, 0.0])
    u /= np.linalg.norm(u)
    v = np.array([-u[1], u[0]])
    if op.Axis2 and np.dot(op.Axis2.DirectionRatios[:2], v) < 0:
        v = -v
    origin = np.array(op.LocalOrigin.Coordinates[:2], float)
    scale = op.Scale if op.Scale is not None else 1.0
    return lambda pts: origin + scale * (pts[..., :1] * u + pts[..., 1:2] * v)


def face(f, profile):
    """The triangles of a profile's face, in the profile's own coordinates."""
    if profile.is_a("IfcCompositeProfileDef"):
        return np.concatenate([face(f, p) for p in profile.Profiles])
    if profile.is_a("IfcDerivedProfileDef"):
        return operator_map(profile.Operator)(face(f, profile.ParentProfile))
    return bottom_triangles(sweep(f, profile))


def area(tris):
    a, b, c = tris[:, 0], tris[:, 1], tris[:, 2]
    return float(np.sum(np.abs(np.cross(b - a, c - a))) / 2)


def bbox(tris):
    pts = tris.reshape(-1, 2)
    return tuple(pts.min(axis=0)), tuple(pts.max(axis=0))


def centroid(tris):
    a, b, c = tris[:, 0], tris[:, 1], tris[:, 2]
    w = np.abs(np.cross(b - a, c - a)) / 2
    return tuple((w[:, None] * (a + b + c) / 3).sum(axis=0) / w.sum())


def is_curved(profile):
    return profile.is_a() in ("IfcCircleProfileDef", "IfcCircleHollowProfileDef")


# -- tests -------------------------------------------------------------------

@pytest.mark.parametrize("kind, text, expected", KINDS, ids=[kind_id(c) for c in KINDS])
def test_each_kind_yields_the_profiles_it_names(ifc4, kind, text, expected):
    profiles = Sect.makeProfiles(ifc4, kind, text)
    assert isinstance(profiles, list)
    assert [(p.is_a(), p.ProfileName) for p in profiles] == [(t, n) for t, n, _ in expected]
    assert all(p.ProfileType == "AREA" for p in profiles)


@pytest.mark.parametrize("kind, text, expected", [c for c in KINDS if c[2]], ids=[kind_id(c) for c in KINDS if c[2]])
def test_each_kind_has_the_area_of_its_section(ifc4, kind, text, expected):
    profiles = Sect.makeProfiles(ifc4, kind, text)
    for profile, (_, _, analytic) in zip(profiles, expected):
        rel = 1e-4 if is_curved(profile) else 1e-9
        assert area(face(ifc4, profile)) == pytest.approx(analytic, rel=rel)
        if profile.is_a() in ("IfcCompositeProfileDef", "IfcArbitraryProfileDefWithVoids"):
            continue  # no area formula for these; the swept face above is the figure
        assert Sect.get_Area(profile) == pytest.approx(analytic, rel=1e-9)


# kind, text, bounding box ((xmin, ymin), (xmax, ymax)) of the profile as placed
EXTENTS = [
    # T turned upside down, centred
    (29, "29,10,300,200,20", ((-100, -150), (100, 150))),
    # channels: web centre line on x = 0, flanges toward -x
    (5, "5,10,300,100,14,100,14", ((-95, -150), (5, 150))),
    (5, "5,10,300,120,14,90,12", ((-115, -150), (5, 150))),
    # angles: vertical leg's centre line on x = 0, the other leg toward -x for a
    # positive outstand and toward +x for a negative one
    (28, "28,10,100,150,10", ((-155, -50), (5, 50))),
    (28, "28,10,100,-150,10", ((-5, -50), (155, 50))),
    (28, "28,10,-100,150,10", ((-155, -50), (5, 50))),
    (28, "28,8,200,100,12", ((-104, -100), (4, 100))),
    (28, "28,8,200,-100,12", ((-4, -100), (104, 100))),
    (28, "28,8,-200,-100,12", ((-4, -100), (104, 100))),
    # two channels back to back, webs 6 apart: the wider (120) flanges outermost
    (9, "9,10,300,120,14,90,6", ((-123, -150), (123, 150))),
    # box sections: flange plates 400 wide, cover plates or web ends 10 beyond 600
    (24, "24,400,600,50,20,30,10", ((-200, -310), (200, 310))),
    (25, "25,400,600,50,20,30,10", ((-200, -310), (200, 310))),
    # T-type I: flanges 300 apart, the bottom plate 250 + 5 below the centre
    (51, "51,10,300,12,200,8,250,200,14,180", ((-150, -255), (150, 100))),
    # plate cross: vertical plate centred, horizontal plate 150 left, 120 right of it
    (6, "6,20,400,100,16,150,120", ((-160, -200), (130, 200))),
]


@pytest.mark.parametrize("kind, text, box", EXTENTS, ids=[kind_id(c) for c in EXTENTS])
def test_turned_mirrored_and_offset_shapes_lie_where_the_section_means(ifc4, kind, text, box):
    profile = Sect.makeProfiles(ifc4, kind, text)[0]
    lo, hi = bbox(face(ifc4, profile))
    assert lo == pytest.approx(box[0], abs=1e-9)
    assert hi == pytest.approx(box[1], abs=1e-9)


def test_a_turned_t_has_its_flange_at_the_bottom(ifc4):
    tee = Sect.makeProfiles(ifc4, 29, "29,10,300,200,20")[0]
    # flange 4000 mm² centred at y = -140, web 2800 mm² centred at y = 10
    assert centroid(face(ifc4, tee))[1] == pytest.approx((4000 * -140 + 2800 * 10) / 6800)


@pytest.mark.parametrize("text, leg_below", [
    ("28,10,100,150,10", True), ("28,10,100,-150,10", True), ("28,10,-100,150,10", False),
    ("28,8,200,100,12", True), ("28,8,-200,100,12", False), ("28,8,-200,-100,12", False),
])
def test_a_mirrored_angle_keeps_its_leg_on_the_side_the_section_means(ifc4, text, leg_below):
    # A mirror, not a half turn: the horizontal leg stays at the bottom unless
    # the depth is negative.
    angle = Sect.makeProfiles(ifc4, 28, text)[0]
    assert (centroid(face(ifc4, angle))[1] < 0) == leg_below


def test_a_double_channel_keeps_both_wide_flanges_on_top(ifc4):
    double = Sect.makeProfiles(ifc4, 9, "9,10,300,120,14,90,6")[0]
    centres = [centroid(face(ifc4, p)) for p in double.Profiles]
    assert centres[0][0] < 0 < centres[1][0]
    assert centres[0][1] == pytest.approx(centres[1][1]) and centres[0][1] > 0


def test_a_composite_lists_its_plates_where_the_box_puts_them(ifc4):
    comp1 = Sect.makeProfiles(ifc4, 24, "24,400,600,50,20,30,10")[0]
    centres = [tuple(np.round(centroid(face(ifc4, p)), 9)) for p in comp1.Profiles]
    assert centres == [(0, 285), (0, -285), (140, 0), (-140, 0), (0, 305), (0, -305)]
    comp2 = Sect.makeProfiles(ifc4, 25, "25,400,600,50,20,30,10")[0]
    centres = [tuple(np.round(centroid(face(ifc4, p)), 9)) for p in comp2.Profiles]
    assert centres[4:] == [(-140, 305), (140, 305), (-140, -305), (140, -305)]


@pytest.mark.parametrize("text", ["28,8,200,100,12", "28,8,200,-100,12", "28,8,-200,100,12", "28,8,-200,-100,12",
                                  "9,10,300,120,14,90,6"])
def test_outline_copies_resolve_as_the_geometry_kernel_draws_them(ifc4, text):
    # Where the kernel reads operators right (copies of outlines), it agrees
    # with the resolution above, which the other tests rely on.
    profile = Sect.makeProfiles(ifc4, int(text.split(",")[0]), text)[0]
    ours = bbox(face(ifc4, profile))
    kernel = bbox(bottom_triangles(sweep(ifc4, profile)))
    assert np.allclose(ours, kernel)
    assert area(bottom_triangles(sweep(ifc4, profile))) == pytest.approx(area(face(ifc4, profile)))
