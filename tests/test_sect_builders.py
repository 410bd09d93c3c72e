"""The profile builders called by the host: attributes, names, corners,
operators and the structure of composites."""
import math

import pytest

import App
import Sect


def coords(polyline):
    return [tuple(p.Coordinates) for p in polyline.Points]


def approx_points(points):
    return [pytest.approx(p, abs=1e-9) for p in points]


# builder, arguments, entity type, ProfileName, attributes
PARAMETERISED = [
    (Sect.Rect_Section, (300.0, 600.0), "IfcRectangleProfileDef", "Rec_300*600", {"XDim": 300.0, "YDim": 600.0}),
    (Sect.Circle_Section, (500.0,), "IfcCircleProfileDef", "Circle_500", {"Radius": 250.0}),
    (Sect.CH_Section, (219.0, 199.0), "IfcCircleHollowProfileDef", "CH_219*199",
     {"Radius": 109.5, "WallThickness": 10.0}),
    (Sect.RH_Section, (400.0, 200.0, 10.0), "IfcRectangleHollowProfileDef", "RH_400*200*10",
     {"XDim": 400.0, "YDim": 200.0, "WallThickness": 10.0}),
    (Sect.Trap_Section, (400.0, 300.0, 100.0, 100.0), "IfcTrapeziumProfileDef", "Trap_400*300*100*100",
     {"BottomXDim": 400.0, "TopXDim": 600.0, "YDim": 300.0, "TopXOffset": -100.0}),
    (Sect.I_Section, (200.0, 400.0, 10.0, 20.0, 0.0), "IfcIShapeProfileDef", "I_200*400*10*20",
     {"OverallWidth": 200.0, "OverallDepth": 400.0, "WebThickness": 10.0, "FlangeThickness": 20.0}),
]


@pytest.mark.parametrize("builder, args, type_, name, attrs", PARAMETERISED, ids=[c[3] for c in PARAMETERISED])
def test_a_parameterised_profile_is_centred_on_a_placement_of_its_own(ifcfile, builder, args, type_, name, attrs):
    profile = builder(ifcfile, *args)
    again = builder(ifcfile, *args)
    assert (profile.is_a(), profile.ProfileName, profile.ProfileType) == (type_, name, "AREA")
    assert {k: getattr(profile, k) for k in attrs} == attrs
    assert profile.Position.Location.Coordinates == (0.0, 0.0)
    assert profile.Position.RefDirection is None
    if builder is Sect.I_Section:  # a radius of 0 is unset under IFC2X3, which types it as positive
        assert profile.FilletRadius == (None if ifcfile.schema == "IFC2X3" else 0.0)
    # every call makes its own entities
    assert again != profile and again.Position != profile.Position
    assert again.Position.Location != profile.Position.Location


@pytest.mark.parametrize("b, h", [(250.5, 251.5), (2.5, 3.5), (12.6, -0.4), (-2.5, 0.5), (1e16 + 2, 299.99999)])
def test_a_profile_name_writes_each_value_rounded_half_to_even(ifc2x3, b, h):
    assert Sect.Rect_Section(ifc2x3, b, h).ProfileName == "Rec_{:0.0f}*{:0.0f}".format(b, h)


def test_builders_take_their_dimensions_by_name(ifc4):
    profile = Sect.I_Section(ifcfile=ifc4, W=200, D=400, tw=10, tf=20, r=5)
    assert (profile.OverallWidth, profile.FilletRadius) == (200.0, 5.0)
    with pytest.raises(TypeError):
        Sect.Rect_Section(ifc4, 300.0)
    with pytest.raises(TypeError):
        Sect.Rect_Section(ifc4, 300.0, "600")


# builder, arguments, ProfileName, parent type, parent attributes, LocalOrigin, Axis1, Axis2.
# A radius of 0 is written as 0.0 under IFC4 and left unset under IFC2X3
# (which types it as a positive length): ZERO_RADIUS stands for that.
ZERO_RADIUS = object()
TURNED = [
    (Sect.T_Section, (200.0, 300.0, 10.0, 20.0, 0.0), "T_200*300*10*20", "IfcTShapeProfileDef",
     {"FlangeWidth": 200.0, "Depth": 300.0, "WebThickness": 10.0, "FlangeThickness": 20.0,
      "FilletRadius": ZERO_RADIUS},
     (0.0, 0.0), (1.0, 0.0), (0.0, -1.0)),
    (Sect.U_Section, (100.0, 300.0, 6.0, 14.0, 0.0), "U_100*300*6*14", "IfcUShapeProfileDef",
     {"FlangeWidth": 100.0, "Depth": 300.0, "WebThickness": 6.0, "FlangeThickness": 14.0,
      "FilletRadius": ZERO_RADIUS, "EdgeRadius": ZERO_RADIUS},
     (-47.0, 0.0), (-1.0, 0.0), (0.0, 1.0)),
    (Sect.L_Section, (150.0, 100.0, 10.0, 0.0), "L_160*100*10", "IfcLShapeProfileDef",
     {"Width": 160.0, "Depth": 100.0, "Thickness": 10.0, "FilletRadius": ZERO_RADIUS},
     (-75.0, 0.0), (-1.0, 0.0), (0.0, 1.0)),
    (Sect.L_Section, (-150.0, 100.0, 10.0, 0.0), "L_160*100*10", "IfcLShapeProfileDef",
     {"Width": 160.0, "Depth": 100.0}, (75.0, 0.0), None, None),
    (Sect.L_Section, (0.0, -100.0, 10.0, 0.0), "L_10*100*10", "IfcLShapeProfileDef",
     {"Width": 10.0, "Depth": 100.0}, (0.0, 0.0), (1.0, 0.0), (0.0, -1.0)),
    (Sect.L_Section_Ex, (100.0, 200.0, 8.0, 12.0), "I_108*200*8*12", "IfcArbitraryClosedProfileDef", {},
     (0.0, 0.0), None, None),
    (Sect.L_Section_Ex, (-100.0, -200.0, 8.0, 12.0), "I_108*200*8*12", "IfcArbitraryClosedProfileDef", {},
     (0.0, 0.0), (-1.0, 0.0), (0.0, -1.0)),
]


@pytest.mark.parametrize("builder, args, name, parent_type, parent_attrs, origin, axis1, axis2", TURNED,
                         ids=["%s%s" % (c[0].__name__, c[1]) for c in TURNED])
def test_a_turned_profile_derives_the_standard_shape_with_its_operator(
        ifcfile, builder, args, name, parent_type, parent_attrs, origin, axis1, axis2):
    profile = builder(ifcfile, *args)
    assert (profile.is_a(), profile.ProfileType, profile.ProfileName) == ("IfcDerivedProfileDef", "AREA", name)
    parent = profile.ParentProfile
    assert (parent.is_a(), parent.ProfileType, parent.ProfileName) == (parent_type, "AREA", None)
    zero = None if ifcfile.schema == "IFC2X3" else 0.0
    expected = {k: zero if v is ZERO_RADIUS else v for k, v in parent_attrs.items()}
    assert {k: getattr(parent, k) for k in parent_attrs} == expected
    op = profile.Operator
    assert op.LocalOrigin.Coordinates == origin
    assert (op.Axis1.DirectionRatios if op.Axis1 else None) == axis1
    assert (op.Axis2.DirectionRatios if op.Axis2 else None) == axis2
    assert op.Scale is None


def test_an_angle_of_two_thicknesses_draws_its_six_corners(ifc4):
    profile = Sect.L_Section_Ex(ifc4, -100.0, -200.0, 8.0, 12.0)
    assert coords(profile.ParentProfile.OuterCurve) == [
        (-104, -100), (4, -100), (4, 100), (-4, 100), (-4, -88), (-104, -88)]


# builder, arguments, ProfileName, corners of the outline in order
OUTLINES = [
    (Sect.I_Section_Ex, (10.0, 400.0, 200.0, 150.0, 12.0, 14.0), "I_10*400*200*150*12*14",
     [(-100, -200), (100, -200), (100, -188), (5, -188), (5, 186), (75, 186), (75, 200), (-75, 200), (-75, 186),
      (-5, 186), (-5, -188), (-100, -188)]),
    (Sect.Double_I_Section, (200.0, 400.0, 10.0, 20.0), "I_200*400*10*20",
     [(-100, -200), (100, -200), (100, -180), (5, -180), (5, -5), (180, -5), (180, -100), (200, -100), (200, 100),
      (180, 100), (180, 5), (5, 5), (5, 180), (100, 180), (100, 200), (-100, 200), (-100, 180), (-5, 180), (-5, 5),
      (-180, 5), (-180, 100), (-200, 100), (-200, -100), (-180, -100), (-180, -5), (-5, -5), (-5, -180),
      (-100, -180)]),
    (Sect.Double_I_Section_Ex, (10.0, 400.0, 20.0, 200.0, 8.0, 300.0, 12.0, 150.0), "DI_10*400*20*200*8*300*12*150",
     [(-100, -200), (100, -200), (100, -180), (5, -180), (5, -4), (138, -4), (138, -75), (150, -75), (150, 75),
      (138, 75), (138, 4), (5, 4), (5, 180), (100, 180), (100, 200), (-100, 200), (-100, 180), (-5, 180), (-5, 4),
      (-138, 4), (-138, 75), (-150, 75), (-150, -75), (-138, -75), (-138, -4), (-5, -4), (-5, -180),
      (-100, -180)]),
    (Sect.HV_Section, (20.0, 400.0, 100.0, 16.0, 150.0, 120.0), "HV_20*400*100*16*150*120",
     [(-10, -200), (10, -200), (10, 84), (130, 84), (130, 100), (10, 100), (10, 200), (-10, 200), (-10, 100),
      (-160, 100), (-160, 84), (-10, 84)]),
    (Sect.TI_Section, (10.0, 300.0, 12.0, 200.0, 8.0, 250.0, 14.0, 180.0), "TI_10*300*12*200*8*250*14*180",
     [(-90, -255), (90, -255), (90, -241), (4, -241), (4, -5), (138, -5), (138, -100), (150, -100), (150, 100),
      (138, 100), (138, 5), (-138, 5), (-138, 100), (-150, 100), (-150, -100), (-138, -100), (-138, -5), (-4, -5),
      (-4, -241), (-90, -241)]),
    (Sect.U_Section_Ex, (10.0, 300.0, 120.0, 14.0, 90.0, 12.0), "U_10*300*120*14*90*12",
     [(-85, -150), (5, -150), (5, 150), (-115, 150), (-115, 136), (-5, 136), (-5, -138), (-85, -138)]),
    (Sect.NGon_Section, (1000.0, 4.0), "NGon_1000*4", [(500, 0), (0, 500), (-500, 0), (0, -500)]),
    (Sect.NGon_Section, (1000.0, 6.0), "NGon_1000*6",
     [(500 * math.cos(i * math.pi / 3), 500 * math.sin(i * math.pi / 3)) for i in range(6)]),
    (Sect.NGon_Section, (1000.0, 360.0), "NGon_1000*360",
     [(500 * math.cos(i * math.pi / 180), 500 * math.sin(i * math.pi / 180)) for i in range(360)]),
]


@pytest.mark.parametrize("builder, args, name, corners", OUTLINES, ids=[c[2] for c in OUTLINES])
def test_an_outline_profile_runs_through_its_corners_once(ifcfile, builder, args, name, corners):
    profile = builder(ifcfile, *args)
    assert (profile.is_a(), profile.ProfileType, profile.ProfileName) == ("IfcArbitraryClosedProfileDef", "AREA", name)
    assert profile.OuterCurve.is_a("IfcPolyline")
    assert coords(profile.OuterCurve) == approx_points(corners)


def test_a_hollow_rectangle_insets_its_hole_by_each_wall(ifcfile):
    profile = Sect.RH_Section_Ex(ifcfile, 400.0, 200.0, 10.0, 12.0, 14.0, 16.0)
    assert (profile.is_a(), profile.ProfileName) == ("IfcArbitraryProfileDefWithVoids", "RH_400*200*10*12*14*16")
    assert coords(profile.OuterCurve) == [(-200, -100), (200, -100), (200, 100), (-200, 100)]
    (hole,) = profile.InnerCurves
    assert coords(hole) == [(-188, -86), (184, -86), (184, 90), (-188, 90)]


def test_a_cross_of_equal_i_sections_has_the_corners_of_the_general_cross(ifc4):
    equal = Sect.Double_I_Section(ifc4, 200.0, 400.0, 10.0, 20.0)
    general = Sect.Double_I_Section_Ex(ifc4, 10.0, 400.0, 20.0, 200.0, 10.0, 400.0, 20.0, 200.0)
    assert coords(equal.OuterCurve) == coords(general.OuterCurve)
    assert (equal.ProfileName, general.ProfileName) == ("I_200*400*10*20", "DI_10*400*20*200*10*400*20*200")


@pytest.mark.parametrize("count, text", [(0.0, "0.0"), (2.0, "2.0"), (2.9, "2.9"), (6.5, "6.5"), (361.0, "361.0"),
                                         (-6.0, "-6.0"), (float("nan"), "nan"), (float("inf"), "inf")])
def test_a_polygon_whose_edges_are_not_a_whole_number_from_3_to_360_is_refused_before_anything_is_written(
        ifc4, count, text):
    before = len(list(ifc4))
    with pytest.raises(ValueError) as e:
        Sect.NGon_Section(ifc4, 1000.0, count)
    assert str(e.value) == "a regular polygon's edge count is a whole number from 3 to 360, not " + text
    assert len(list(ifc4)) == before


def placed_copies(composite):
    return [(c.ParentProfile, c.Operator.LocalOrigin.Coordinates,
             c.Operator.Axis1.DirectionRatios if c.Operator.Axis1 else None) for c in composite.Profiles]


def test_a_six_plate_box_places_copies_of_three_plates(ifcfile):
    comp = Sect.Comp1_Section(ifcfile, 400.0, 600.0, 50.0, 20.0, 30.0, 10.0)
    assert (comp.is_a(), comp.ProfileType, comp.ProfileName) == (
        "IfcCompositeProfileDef", "AREA", "Comp1_400*600*50*20*30*10")
    copies = placed_copies(comp)
    flange, web, cover = copies[0][0], copies[2][0], copies[4][0]
    assert [(p.XDim, p.YDim, p.ProfileName) for p in (flange, web, cover)] == [
        (400, 30, "Rec_400*30"), (20, 540, "Rec_20*540"), (300, 10, "Rec_300*10")]
    assert copies == [(flange, (0.0, 285.0), None), (flange, (0.0, -285.0), None), (web, (140.0, 0.0), None),
                      (web, (-140.0, 0.0), None), (cover, (0.0, 305.0), None), (cover, (0.0, -305.0), None)]
    assert all(c.is_a() == "IfcDerivedProfileDef" and c.ProfileType == "AREA" and c.ProfileName is None
               for c in comp.Profiles)
    assert len({c.Operator for c in comp.Profiles}) == 6
    assert len({c.Operator.LocalOrigin for c in comp.Profiles}) == 6
    assert len(ifcfile.by_type("IfcRectangleProfileDef")) == 3


def test_an_eight_plate_box_continues_its_webs_beyond_the_flanges(ifc4):
    comp = Sect.Comp2_Section(ifc4, 400.0, 600.0, 50.0, 20.0, 30.0, 10.0)
    copies = placed_copies(comp)
    extension = copies[4][0]
    assert (extension.XDim, extension.YDim) == (20.0, 10.0)
    assert [c[1:] for c in copies[4:]] == [((-140.0, 305.0), None), ((140.0, 305.0), None),
                                           ((-140.0, -305.0), None), ((140.0, -305.0), None)]
    assert all(c[0] == extension for c in copies[4:])


def test_two_channels_share_one_outline_the_second_mirrored(ifcfile):
    comp = Sect.Double_U_Section(ifcfile, 10.0, 300.0, 120.0, 14.0, 90.0, 12.0, 0.0)
    assert comp.ProfileName == "DU_10*300*120*14*90*12*0"
    (left, at_left, axis_left), (right, at_right, axis_right) = placed_copies(comp)
    assert left == right and left.ProfileName == "U_10*300*120*14*90*12"
    assert (at_left, axis_left, at_right, axis_right) == ((-5.0, 0.0), None, (5.0, 0.0), (-1.0, 0.0))


V = App.Vector
SQUARE = [V(0, 0, 0), V(1000, 0, 0), V(1000, 1000, 0), V(0, 1000, 0)]


@pytest.mark.parametrize("normal, points, expected", [
    (V(0, 0, 1), SQUARE, [(0, 0), (1000, 0), (1000, 1000), (0, 1000)]),
    (V(0, 0, -1), SQUARE, [(0, 0), (1000, 0), (1000, -1000), (0, -1000)]),
    # the same square on a plane sloping up along y at 30 degrees
    (V(0, -0.5, math.sqrt(3) / 2), [V(0, 0, 0), V(1000, 0, 0), V(1000, 500 * math.sqrt(3), 500),
                                    V(0, 500 * math.sqrt(3), 500)], [(0, 0), (1000, 0), (1000, 1000), (0, 1000)]),
    # a first edge along y; a repeat of the first point; a vertex on the -vy side
    (V(0, 0, 2), [V(5, 5, 7), V(5, 105, 7), V(5, 5, 7), V(55, 55, 7)], [(0, 0), (100, 0), (0, 0), (50, -50)]),
])
def test_a_plane_polygon_is_drawn_in_the_frame_of_its_first_edge(ifcfile, normal, points, expected):
    given = [tuple(normal)] + [tuple(p) for p in points]
    profile = Sect.Polygon_Section(ifcfile, normal, points)
    assert (profile.is_a(), profile.ProfileType, profile.ProfileName) == ("IfcArbitraryClosedProfileDef", "AREA", None)
    assert coords(profile.OuterCurve) == approx_points(expected)
    assert [tuple(normal)] + [tuple(p) for p in points] == given  # nothing handed in is changed


def test_a_plane_polygon_needs_two_points(ifc4):
    with pytest.raises(IndexError):
        Sect.Polygon_Section(ifc4, V(0, 0, 1), [V(0, 0, 0)])
    assert not ifc4.by_type("IfcPolyline")
