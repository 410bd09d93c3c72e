"""Section sizes against the rules of the profiles their kind makes (the kind
table's `fits`, sect/sizes.hpp): a member whose section breaks one is left out
after "<member>, 截面尺寸<text>不合理" and the file stays valid; a section just
inside every rule converts to a valid file with the volume its profiles give.

Each family table puts one size at a rule's boundary per row: just inside it
(True) or on it or past it (False). The validator takes seconds a file, so
every family's rows, the haunched beams and the random draws are columns and
beams of one model per schema, converted and validated once for the module."""
import contextlib
import io
import math
import random

import pytest

import Sect
from conversion import convert, in_both_schemas, model, two_floor_model, valid_conversion, validation_errors
from sections import KINDS
from shapes import Shape

HEIGHT = 3000  # the storey height: every column's length
TAPERED = {21, 22, 23, 30, 50, 51}

# ---------------------------------------------------------------- the boundary tables, one per kind family

RECTANGLES_AND_CIRCLES = [
    ("1,300,600", True),
    ("3,500", True),
    # trapezium: the top edge is 300 + 2 * item 3 wide
    ("11,300,600,-149", True),
    ("11,300,600,-150", False),
    ("11,300,600,-1000", False),
    ("11,300,600,100", True),
]

HOLLOW_CIRCLES = [
    # the inner diameter lies strictly between 0 and the outer one
    ("8,200,1", True),
    ("8,200,0", False),
    ("8,200,-10", False),
    ("8,200,199", True),
    ("8,200,200", False),
    ("8,200,400", False),
    ("12,500,499", True),
    ("12,500,500", False),
    ("102,600,600,400,399", True),
    ("102,600,600,400,400", False),
    ("102,600,600,400,0", False),
    ("104,800,400,1", True),
    ("104,800,400,400", False),
    ("30,400,360,300,299", True),
    ("30,400,360,300,300", False),
    ("30,400,0,300,260", False),
]

I_T_CHANNELS_AND_ANGLES = [
    # I-section: web thinner than the flanges are wide, flanges together thinner than the depth
    ("2,199,400,200,16", True),
    ("2,200,400,200,16", False),
    ("2,400,400,200,16", False),
    ("2,10,400,200,199", True),
    ("2,10,400,200,200", False),
    ("2,10,400,200,300", False),
    ("2,10,400,200,-16", False),
    ("2,0,400,200,16", False),
    ("13,600,800,10,400,200,199", True),
    ("13,600,800,10,400,200,200", False),
    ("103,800,199,400,200,20", True),
    ("103,800,200,400,200,20", False),
    # channel of equal flanges
    ("5,99,300,100,14,100,14", True),
    ("5,100,300,100,14,100,14", False),
    ("5,10,300,100,149,100,149", True),
    ("5,10,300,100,150,100,150", False),
    ("5,-10,300,100,14,100,14", False),
    # channel of flanges of their own
    ("5,10,300,120,14,90,12", True),
    ("5,89,300,120,14,90,12", True),
    ("5,90,300,120,14,90,12", False),
    ("5,10,300,120,150,90,149", True),
    ("5,10,300,120,150,90,150", False),
    ("5,10,300,120,14,90,0", False),
    # T-section: flange thinner than the depth, web thinner than the flange is wide
    ("29,10,300,200,299", True),
    ("29,10,300,200,300", False),
    ("29,10,300,200,400", False),
    ("29,199,300,200,20", True),
    ("29,200,300,200,20", False),
    # angle of one thickness: thinner than the depth
    ("28,10,100,150,10", True),
    ("28,99,100,150,99", True),
    ("28,100,100,150,100", False),
    ("28,0,100,150,0", False),
    # angle of two thicknesses: each above 0, the flat leg thinner than the depth
    ("28,8,200,100,12", True),
    ("28,8,200,100,199", True),
    ("28,8,200,100,200", False),
    ("28,0,200,100,12", False),
    ("28,8,200,100,0", False),
    # tapered I-section of equal flanges, then of flanges of their own
    ("22,200,200,400,300,10,20,20", True),
    ("22,200,200,400,300,10,149,149", True),
    ("22,200,200,400,300,10,150,150", False),
    ("22,200,200,400,300,200,20,20", False),
    ("22,200,150,400,300,10,12,14", True),
    ("22,200,150,400,300,149,12,14", True),
    ("22,200,150,400,300,150,12,14", False),
    ("22,200,150,400,300,10,150,149", True),
    ("22,200,150,400,300,10,150,150", False),
]

HOLLOW_RECTANGLES = [
    # four equal walls: thinner than half of either side
    ("7,400,400,199,199,199,199", True),
    ("7,400,400,200,200,200,200", False),
    ("7,400,400,300,300,300,300", False),
    # walls of their own: each above 0, opposite walls together thinner than the side
    ("7,400,200,10,12,14,16", True),
    ("7,400,200,100,12,99,16", True),
    ("7,400,200,100,12,100,16", False),
    ("7,400,200,10,200,14,199", True),
    ("7,400,200,10,200,14,200", False),
    ("7,400,200,10,0,14,16", False),
    # rectangle and tube: the rectangle of the tube's outer size becomes its inside
    ("14,500,500,500,500,20,30", True),
    ("14,500,500,500,500,0,30", False),
    ("14,500,500,500,500,20,0", False),
    ("14,500,500,500,500,249,30", True),
    ("14,500,500,500,500,250,30", False),
    ("14,500,600,400,500,20,20", True),
    ("14,500,600,400,500,199,199", True),
    ("14,500,600,400,500,200,200", False),
    ("14,500,600,400,500,199,20", True),
    ("14,500,600,400,500,200,20", False),
    # tapered tube: item 4 the side walls, item 5 top and bottom (the end 300 high)
    ("23,400,600,300,12,10", True),
    ("23,400,600,300,199,10", True),
    ("23,400,600,300,200,10", False),
    ("23,400,600,300,12,149", True),
    ("23,400,600,300,12,150", False),
]

POLYGONS = [
    # a whole number of edges from 3 to 360
    ("4,1000,3", True),
    ("4,1000,6", True),
    ("4,1000,6.0", True),
    ("4,1000,360", True),
    ("4,1000,2", False),
    ("4,1000,361", False),
    ("4,1000,6.5", False),
    ("4,1000,2.5", False),
    ("4,1000,0", False),
    ("4,1000,-6", False),
    ("4,1000,1e8", False),
]

CROSSES = [
    # plate cross: the flat plate reaches beyond both faces, below the top and above the bottom
    ("6,20,400,100,16,150,120", True),
    ("6,20,400,383,16,150,120", True),
    ("6,20,400,384,16,150,120", False),
    ("6,20,400,0,16,150,120", False),
    ("6,20,400,100,0,150,120", False),
    ("6,20,400,100,16,0,120", False),
    ("6,20,400,100,16,150,0", False),
    # cross of two I-sections: webs thinner than flanges are wide, each web runs clear
    # to its flanges, the flat I's flanges beyond the upright I's ends or between its flanges
    ("10,10,400,20,200,8,300,12,150", True),
    ("10,199,400,20,200,8,300,12,150", True),
    ("10,200,400,20,200,8,300,12,150", False),
    ("10,10,400,195,200,8,300,12,150", True),
    ("10,10,400,196,200,8,300,12,150", False),
    ("10,10,400,20,200,8,300,144,150", True),
    ("10,10,400,20,200,8,300,145,150", False),
    ("10,10,400,20,200,8,224,12,359", True),
    ("10,10,400,20,200,8,224,12,360", False),
    ("10,10,400,20,200,8,225,12,360", True),
    ("10,10,400,20,200,150,300,12,150", False),
    ("15,800,800,10,20,400,200", True),
    ("15,800,800,10,20,400,359", True),
    ("15,800,800,10,20,400,360", False),
    ("101,800,800,10,20,400,200,8,12,300,150", True),
    ("101,800,800,10,20,400,200,150,12,300,150", False),
    ("105,800,10,20,400,200,8,12,300,150", True),
    ("105,800,10,20,400,10,8,12,300,150", False),
    # tapered cross: the upright I is item 9 high at the start
    ("50,10,400,20,200,8,300,12,150,600", True),
    ("50,10,400,20,200,8,300,12,150,49", True),
    ("50,10,400,20,200,8,300,12,150,48", False),
    # T-type I-section: the bottom plate lies between the lying I's flanges or below them
    ("51,10,300,12,200,8,250,200,14,180", True),
    ("51,10,300,12,382,8,250,200,14,275", True),
    ("51,10,300,12,381,8,250,200,14,276", True),
    ("51,10,300,12,382,8,250,200,14,276", False),
    ("51,10,300,12,200,179,250,200,14,180", True),
    ("51,10,300,12,200,180,250,200,14,180", False),
    ("51,10,300,12,200,275,250,200,14,300", True),
    ("51,10,300,12,200,276,250,200,14,300", False),
    ("51,199,300,12,200,8,250,200,14,180", True),
    ("51,200,300,12,200,8,250,200,14,180", False),
    ("51,10,300,12,200,8,250,15,14,180", True),
    ("51,10,300,12,200,8,250,14,14,180", False),
]

BUILT_UP = [
    # two channels: sound channels, their webs 0 or more apart
    ("9,10,300,120,14,90,6", True),
    ("9,10,300,120,14,90,0", True),
    ("9,10,300,120,14,90,-1", False),
    ("9,10,300,120,149,90,6", True),
    ("9,10,300,120,150,90,6", False),
    ("9,89,300,120,14,90,6", True),
    ("9,90,300,120,14,90,6", False),
    # boxes: flanges B by D, webs T by H - 2D on the flanges and apart, cover plates B - 2U by F
    ("24,400,600,50,20,30,10", True),
    ("24,400,600,50,20,299,10", True),
    ("24,400,600,50,20,300,10", False),
    ("24,400,600,180,20,30,10", True),
    ("24,400,600,181,20,30,10", False),
    ("24,400,600,50,20,30,0", False),
    ("25,400,600,50,20,299,10", True),
    ("25,400,600,50,20,300,10", False),
    ("25,300,600,16,10,400,10", False),
    ("25,400,600,180,20,30,10", True),
    ("25,400,600,181,20,30,10", False),
    ("25,400,600,50,20,30,0", False),
    # webs flush with the flange edges, but not beyond them
    ("24,400,600,0,20,30,10", True),
    ("24,400,600,-1,20,30,10", False),
    ("25,400,600,0,20,30,10", True),
    ("25,400,600,-1,20,30,10", False),
    ("25,123.7,600,70.8,10,30,19.6", False),
]

FAMILIES = {
    "rectangles and circles": RECTANGLES_AND_CIRCLES,
    "hollow circles": HOLLOW_CIRCLES,
    "I, T, channels and angles": I_T_CHANNELS_AND_ANGLES,
    "hollow rectangles": HOLLOW_RECTANGLES,
    "polygons": POLYGONS,
    "crosses": CROSSES,
    "built-up": BUILT_UP,
}


def kind_of(text):
    return int(text.split(",")[0])


HAUNCHED = [
    ("21,300,600,400", None),
    ("21,0,600,400", "不大于0"),
    ("21,300,600,0", "不大于0"),
    # the haunched box reads item 4 as its top and bottom plates, item 5 as its side plates
    ("23,400,900,600,20,12", None),
    ("23,400,900,600,299,12", None),
    ("23,400,900,600,300,12", "不合理"),
    ("23,400,900,600,20,199", None),
    ("23,400,900,600,20,200", "不合理"),
    ("23,400,900,600,20,0", "不合理"),
    ("23,400,900,600,0,12", "不合理"),
]

# ---------------------------------------------------------------- random sizes for every kind

# One sound text of every kind and form that has a profile.
BASES = [text for kind, text, profiles in KINDS if profiles]
COUNTS = [-6, 0, 1, 2, 2.5, 3, 4, 6, 6.7, 12, 360, 361, 1000, 1e8]
DRAWS = {"IFC4": 10, "IFC2X3": 8}  # per base text


def number_text(x):
    return repr(int(x)) if float(x).is_integer() and abs(x) < 1e15 else repr(float(x))


def random_text(rng, base):
    """The base text with its sizes drawn anew: scaled, kept, taken from (or half
    or twice) another item of the text, 0, or negative; a polygon's edge count
    from COUNTS."""
    kind, *items = base.split(",")
    values = [float(v) for v in items]
    out = []
    for i, v in enumerate(values):
        r = rng.random()
        if kind == "4" and i == 1:
            x = rng.choice(COUNTS)
        elif r < 0.4:
            x = round(v * rng.uniform(0.0, 2.0), 1)
        elif r < 0.6:
            x = v
        elif r < 0.85:
            x = rng.choice(values) * rng.choice([0.5, 1, 1, 2])
        elif r < 0.93:
            x = 0
        else:
            x = round(-v * rng.uniform(0.0, 1.0), 1)
        out.append(number_text(x))
    return ",".join([kind] + out)


def random_texts(schema):
    rng = random.Random(21)  # seeded: the same draws every run
    bases = [b for b in BASES if schema == "IFC4" or kind_of(b) not in TAPERED]
    return [random_text(rng, base) for base in bases for _ in range(DRAWS[schema])]


# ---------------------------------------------------------------- one conversion per schema

class Converted:
    """One model of a schema: a column per family row (IFC2X3: the rows of kinds
    that are not tapered), then a column per random draw, and in IFC4 a beam per
    haunched row; converted, its printed lines kept, validated."""

    def __init__(self, tmp, schema):
        ifc4 = schema == "IFC4"
        self.rows = {name: [(t, fits) for t, fits in rows if ifc4 or kind_of(t) not in TAPERED]
                     for name, rows in FAMILIES.items()}
        self.first = {}  # the number of each family's first column
        texts = []
        for name, rows in self.rows.items():
            self.first[name] = len(texts) + 1
            texts += [t for t, _ in rows]
        self.random_first = len(texts) + 1
        self.random = random_texts(schema)
        texts += self.random
        db = model(tmp / "m.db")
        for i, text in enumerate(texts):
            joint = db.joint(9000 * (i % 20), 9000 * (i // 20))
            db.column(db.sf, joint, db.col_sect(kind_of(text), text), id=i + 1)
        self.haunched = HAUNCHED if ifc4 else []
        for n, (text, _) in enumerate(self.haunched, start=1):
            y = -3000 * n
            db.beam(db.sf, db.line(db.sf, (0, y), (6000, y)), db.beam_sect(kind_of(text), text), id=n)
        if ifc4 and not self.haunched:
            db.beam_sect(21, "21,300,600,400")  # a tapered section row makes the file IFC4
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.f = convert(db, tmp / "o.ifc")
        self.printed = out.getvalue().splitlines()
        self.errors = validation_errors(tmp / "o.ifc")


@pytest.fixture(scope="module", params=["IFC2X3", "IFC4"])
def converted(request, tmp_path_factory):
    return Converted(tmp_path_factory.mktemp(request.param), request.param)


def column_parts(f, n):
    """The elements that make column n: the column, the two parts of a composite one, or none."""
    by_name = {e.Name: e for e in f.by_type("IfcElement")}
    if "Columm_%d" % n in by_name:
        return [by_name["Columm_%d" % n]]
    return [by_name[name] for name in ("Column_%d_1" % n, "Columm_%d_2" % n) if name in by_name]


def lines_of(printed, n):
    return [line for line in printed if line.startswith("Column_%d, " % n)]


def solid(part):
    return part.Representation.Representations[0].Items[0]


def shoelace(curve):
    points = [p.Coordinates for p in curve.Points]
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]))) / 2


def area(profile):
    """A profile's area: Sect.get_Area's, an outline with voids as its outer polygon
    less its voids, a built-up section as the sum of its placed copies."""
    if profile.is_a("IfcArbitraryProfileDefWithVoids"):
        return shoelace(profile.OuterCurve) - sum(shoelace(c) for c in profile.InnerCurves)
    if profile.is_a("IfcCompositeProfileDef"):
        return sum(area(p) for p in profile.Profiles)
    if profile.is_a("IfcDerivedProfileDef"):
        return area(profile.ParentProfile)
    return Sect.get_Area(profile)


def assert_the_volume_its_profiles_give(part, length, text):
    """A straight solid's volume is its length times its profile's area; a tapered
    one (whose loft the kernel makes its own way) has a volume above 0."""
    s = solid(part)
    v = Shape(part).volume
    if s.is_a("IfcExtrudedAreaSolidTapered"):
        assert v > 0, text
        return
    # the kernel tessellates circles: their solids come out up to 1 % smaller
    rel = 1e-2 if s.SweptArea.is_a() in ("IfcCircleProfileDef", "IfcCircleHollowProfileDef") else 1e-6
    assert v == pytest.approx(area(s.SweptArea) * length, rel=rel), text


def simple_ring_errors(points):
    """Why a closed ring through the points (the first not repeated) is not one simple
    polygon: an edge of no length, or two edges that cross or touch (adjacent edges
    meeting anywhere but at their shared corner)."""
    ring = [tuple(p) for p in points]
    if ring[0] == ring[-1]:
        ring = ring[:-1]
    n = len(ring)
    edges = [(ring[i], ring[(i + 1) % n]) for i in range(n)]
    errors = [f"edge {i} has no length" for i, (a, b) in enumerate(edges) if a == b]

    def orient(p, q, r):
        v = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        return (v > 0) - (v < 0)

    def on_segment(p, q, r):  # r on the segment p-q, given the three are collinear
        return min(p[0], q[0]) <= r[0] <= max(p[0], q[0]) and min(p[1], q[1]) <= r[1] <= max(p[1], q[1])

    def meet(a, b, c, d):
        o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
        if o1 != o2 and o3 != o4:
            return True
        return ((o1 == 0 and on_segment(a, b, c)) or (o2 == 0 and on_segment(a, b, d)) or
                (o3 == 0 and on_segment(c, d, a)) or (o4 == 0 and on_segment(c, d, b)))

    for i in range(n):
        for j in range(i + 1, n):
            (a, b), (c, d) = edges[i], edges[j]
            if j == i + 1 or (i == 0 and j == n - 1):
                # adjacent: they share one corner and must not run back over each other
                shared = b if j == i + 1 else a
                far1, far2 = (a, d) if j == i + 1 else (b, c)
                if orient(far1, shared, far2) == 0 and (on_segment(shared, far1, far2) or on_segment(shared, far2, far1)):
                    errors.append(f"edges {i} and {j} run back over each other")
            elif meet(a, b, c, d):
                errors.append(f"edges {i} and {j} cross or touch")
    return errors


def inside(p, ring):
    """Whether p lies strictly inside the ring (even-odd)."""
    x, y = p
    count = 0
    for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            count += 1
    return count % 2 == 1


def outline_errors(f):
    """Every outline profile of the file walks one simple closed polygon, its voids
    inside it."""
    errors = []
    for profile in f.by_type("IfcArbitraryClosedProfileDef"):
        outer = [tuple(p.Coordinates) for p in profile.OuterCurve.Points]
        errors += [f"{profile.ProfileName}: {e}" for e in simple_ring_errors(outer)]
        for curve in getattr(profile, "InnerCurves", None) or ():
            inner = [tuple(p.Coordinates) for p in curve.Points]
            errors += [f"{profile.ProfileName} void: {e}" for e in simple_ring_errors(inner)]
            errors += [f"{profile.ProfileName}: void corner {p} not inside" for p in inner if not inside(p, outer)]
            errors += [f"{profile.ProfileName}: corner {p} inside its void" for p in outer if inside(p, inner)]
    return errors


def outcome(c, n, text):
    """'built' or 'left out' for column n of section text `text`; fails unless
    exactly one of the two happened."""
    parts, lines = column_parts(c.f, n), lines_of(c.printed, n)
    assert bool(parts) != bool(lines), (text, parts, lines)
    if lines:
        assert lines in (["Column_%d, 截面尺寸%s不合理" % (n, text)], ["Column_%d, 截面尺寸%s不大于0" % (n, text)]), lines
        return "left out"
    return "built"


def errors_but_tapered_outlines(errors):
    """The validator's errors but those of IFC4's rule that a tapered solid's end
    profile be of the start profile's type or derived from it: a tapered kind drawn
    as outlines (22 of flanges of their own, 23, 50, 51) breaks it at any size
    (test_a_tapered_outline_member_breaks_the_rule_of_tapered_solids_at_any_size)."""
    return [e for e in errors if not e.startswith("IfcTaperedSweptAreaProfiles(")]


# ---------------------------------------------------------------- the tests

@pytest.mark.parametrize("family", list(FAMILIES))
def test_a_section_on_a_rule_is_left_out_and_one_just_inside_is_built(converted, family):
    c = converted
    for n, (text, fits) in enumerate(c.rows[family], start=c.first[family]):
        if fits:
            assert column_parts(c.f, n) and not lines_of(c.printed, n), text
            for part in column_parts(c.f, n):
                assert_the_volume_its_profiles_give(part, HEIGHT, text)
        else:
            assert lines_of(c.printed, n) == ["Column_%d, 截面尺寸%s不合理" % (n, text)], text
            assert column_parts(c.f, n) == [], text


def test_random_sizes_of_every_kind_give_a_sound_member_or_the_printed_line(converted):
    c = converted
    outcomes = [outcome(c, n, text) for n, text in enumerate(c.random, start=c.random_first)]
    # both sides of the rules were drawn
    assert 0.2 < outcomes.count("built") / len(outcomes) < 0.8
    for n, (text, result) in enumerate(zip(c.random, outcomes), start=c.random_first):
        if result == "built":
            for part in column_parts(c.f, n):
                assert_the_volume_its_profiles_give(part, HEIGHT, text)


def test_the_file_of_every_family_and_draw_is_valid_and_its_outlines_simple(converted):
    assert outline_errors(converted.f) == []
    assert errors_but_tapered_outlines(converted.errors) == []


@pytest.mark.xfail(strict=True, reason="IFC4 takes no tapered solid between two outlines; sizes do not matter")
@pytest.mark.parametrize("converted", ["IFC4"], indirect=True)
def test_a_tapered_outline_member_breaks_the_rule_of_tapered_solids_at_any_size(converted):
    assert converted.errors == []


@pytest.mark.parametrize("converted", ["IFC4"], indirect=True)  # haunched beams are of tapered kinds
def test_a_haunched_beam_whose_sizes_leave_no_outline_or_hollow_is_left_out(converted):
    c = converted
    assert [line for line in c.printed if line.startswith("Beam_")] == [
        "Beam_%d, 截面尺寸%s%s" % (n, text, line) for n, (text, line) in enumerate(c.haunched, start=1) if line]
    beams = c.f.by_type("IfcBeam")
    assert [b.Name for b in beams] == ["Beam_%d" % n for n, (_, line) in enumerate(c.haunched, start=1) if not line]
    for beam in beams:
        assert Shape(beam).volume > 0


# Steel sections of thin plates, as real steel has them: outlines and built-up
# sections whose corners lie 6 to 8 mm apart, with their areas worked by hand.
THIN_PLATES = {
    "a channel of unequal flanges": ("5,6,300,100,8,120,10", 100 * 8 + 120 * 10 + 6 * (300 - 8 - 10)),
    "an angle": ("28,8,100,80,6", 100 * 8 + 80 * 6),
    "two channels": ("9,6,200,80,8,80,50", 2 * (2 * 80 * 8 + 6 * (200 - 2 * 8))),
    "a cross of two I-sections": ("10,8,300,10,150,8,300,10,150", 2 * (2 * 150 * 10 + 8 * 280) - 8 * 8),
    # 360 triangles of two 500 mm sides at 1 degree
    "a regular polygon of 360 edges": ("4,1000,360", 360 * 500 * 500 * math.sin(math.radians(1)) / 2),
}


@in_both_schemas
@pytest.mark.parametrize("text, area", THIN_PLATES.values(), ids=list(THIN_PLATES))
def test_a_thin_plate_section_builds_a_solid_of_its_area_times_the_length(tmp_path, ifc4, text, area):
    db = two_floor_model(tmp_path / "t.db", ifc4)
    kind = kind_of(text)
    db.column(db.sf, db.joint(0, 0), db.col_sect(kind, text))
    db.beam(db.sf, db.line(db.sf, (0, 0), (6000, 0)), db.beam_sect(kind, text))
    f = valid_conversion(db, tmp_path / "t.ifc")
    for name, length in (("Columm_1", 3000), ("Beam_1", 6000), ("Columm_1_cloned", 3000), ("Beam_1_cloned", 6000)):
        (element,) = [e for e in f.by_type("IfcElement") if e.Name == name]
        assert Shape(element).volume == pytest.approx(area * length, rel=1e-9), name


def test_every_row_of_the_issue_is_left_out_with_the_line_naming_member_and_section(tmp_path, capsys):
    db = model(tmp_path / "m.db")
    sf = db.sf
    rows = [("2,400,400,200,16", "beam"), ("2,10,400,200,300", "column"), ("2,10,400,200,-16", "sub_beam"),
            ("5,-10,300,100,14,100,14", "brace"), ("29,10,300,200,400", "beam"), ("8,200,0", "column"),
            ("8,200,400", "beam"), ("7,400,400,300,300,300,300", "column"), ("12,500,500", "column"),
            ("11,300,600,-1000", "beam"), ("28,0,200,100,0", "column"), ("14,500,500,500,500,0,0", "column"),
            ("25,300,600,16,10,400,10", "beam"), ("4,1000,1e8", "column"), ("4,1000,0", "beam"),
            ("4,1000,2.5", "brace")]
    expected = []
    for i, (text, member) in enumerate(rows, start=1):
        kind, y = kind_of(text), 3000 * i
        if member == "beam":
            db.beam(sf, db.line(sf, (0, y), (6000, y)), db.beam_sect(kind, text), id=i)
            expected.append("Beam_%d, 截面尺寸%s不合理" % (i, text))
        elif member == "sub_beam":
            db.sub_beam(sf, (0, y), (6000, y), db.beam_sect(kind, text), id=i)
            expected.append("SubBeam_%d, 截面尺寸%s不合理" % (i, text))
        elif member == "brace":
            db.brace(sf, db.joint(0, y), db.joint(6000, y), db.brace_sect(kind, text), id=i)
            expected.append("Brace_%d, 截面尺寸%s不合理" % (i, text))
        else:
            db.column(sf, db.joint(0, y), db.col_sect(kind, text), id=i)
            expected.append("Column_%d, 截面尺寸%s不合理" % (i, text))
    db.column(sf, db.joint(-9000, 0), db.col_sect(1, "1,500,500"), id=99)  # a sound member beside them
    f = convert(db, tmp_path / "o.ifc")
    assert sorted(capsys.readouterr().out.splitlines()) == sorted(expected)
    assert [e.Name for e in f.by_type("IfcElement")] == ["Columm_99"]
    assert validation_errors(tmp_path / "o.ifc") == []
