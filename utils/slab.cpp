#include "utils/slab.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "core/pytext.hpp"
#include "sect/sect.hpp"
#include "utils/slab_fold.hpp"
#include "utils/slab_thick.hpp"

namespace kormand::utils {

namespace {

using app::DraftVecUtils::angle;

constexpr double kDistTolerance = 1e-06;  // a corner closer than this to the plane stays where it is
constexpr double kWarpLimit = 10.0;       // a corner farther than this from the plane makes the slab warped
constexpr double kCollinear = 0.01;       // edges within this angle (radians) run in one line

[[noreturn]] void fail(const SlabRow& slab, const std::string& what) {
    throw py::value_error(memberOf(slab).name() + ": " + what);
}

// A coordinate list (Xs, Ys or Zs): numbers each followed by a comma. The
// trailing comma is dropped (only a comma: "…,6000,100" keeps its 100), the
// rest split at every comma, every item read as a finite number.
std::vector<double> coordinateList(const SlabRow& slab, Text SlabRow::*list) {
    std::string body = requireText(slab, list, 0);  // NULL: not even item 0
    if (!body.empty() && body.back() == ',') body.pop_back();
    const std::vector<std::string> items = py_split(body, ',');
    std::vector<double> values;
    values.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) values.push_back(finiteItem(slab, list, items, i));
    return values;
}

// Every corner takes one entry of the X and Y lists and, where the corners
// take their heights from it, of the Z list: lists of different lengths are
// an error naming all three counts.
void oneEntryPerCorner(const SlabRow& slab, std::size_t nx, std::size_t ny, std::size_t nz, bool withZ) {
    if (nx == ny && (!withZ || nz == nx)) return;
    fail(slab, "its X, Y and Z lists have " + std::to_string(nx) + ", " + std::to_string(ny) + " and " +
                   std::to_string(nz) + " entries, not one per corner each");
}

// The corners as one line: [(x, y, z), ...], each coordinate as the host writes a float.
std::string vertexList(const std::vector<Vector>& points) {
    std::string out = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out += ", ";
        out += '(';
        out += py_float_repr(points[i].x);
        out += ", ";
        out += py_float_repr(points[i].y);
        out += ", ";
        out += py_float_repr(points[i].z);
        out += ')';
    }
    return out + "]";
}

// How a grid line is named in the outline message: its id, or its points when
// the outline came without ids.
std::string gridLineText(const grid::GridCord& c) {
    if (!c.gridId.empty()) return c.gridId;
    std::string out = "[";
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        const grid::GridPoint& p = c.points[i];
        out += (i ? ", (" : "(") + p.x.str() + ", " + p.y.str() + ", " + p.z.str() + ")";
    }
    return out + "]";
}

std::string gridLineError(const grid::GridCord& c) { return gridLineLine(gridLineText(c)); }

// A value of a joint of the slab's grid lines (its X, Y or HDiff), the joint
// named by its plan point.
double jointValue(const SlabRow& slab, const grid::GridPoint& p, const Num& n, const char* column) {
    if (n.isFinite()) return n.v;
    const std::string joint = "its grid lines' joint at (" + p.x.str() + ", " + p.y.str() + ")";
    notFinite(memberOf(slab), FieldName{column, joint}, n);
}

// What one slab call works with.
struct Slab {
    const SlabRow& row;
    double flrHeight;
    double tk;
    std::string name;
    std::vector<double> vz;
    std::span<const SlabPropRow* const> props;
    MemberPlan plan;

    const char* structureType() const { return isNominalSlab(tk) ? "VirtualElement" : "Slab"; }

    // A panel: `profile` swept up by the thickness in the frame (position, +Z
    // direction, +X refDirection).
    ElementPlan panel(std::string panelName, Profile profile, const Vector& position, const Vector& direction,
                      const Vector& refDirection) const {
        ElementPlan e;
        e.structureType = structureType();
        e.name = std::move(panelName);
        e.position = position;
        e.direction = direction;
        e.refDirection = refDirection;
        StraightBody body;
        body.section = std::move(profile);
        body.L = tk;
        e.body = std::move(body);
        if (!props.empty()) e.description = "折板";
        return e;
    }

    // The fold solids of a folded slab, for a panel whose first two corners
    // are `points` (none: a horizontal plate in the storey's axes).
    FoldSolids fold(const std::vector<Vector>* points) {
        if (props.empty()) return {};
        FoldSolids solids = createBooleanSolids({MemberKind::Slab, row.ID}, props, tk, points);
        plan.printed.insert(plan.printed.end(), solids.printed.begin(), solids.printed.end());
        return solids;
    }

    void notBuilt(const std::vector<Vector>& points) {
        plan.printed.push_back(slabLineName(memberOf(row)) + "未生成");
        plan.printed.push_back(vertexList(points));
    }
};

// A polygon panel on the planar corners `points` with normal `v`: its outline
// in the plane's frame (origin the first corner, x along the first edge), swept
// by the thickness up to the corners.
ElementPlan polygonPanel(Slab& s, Vector v, const std::vector<Vector>& points, int no, bool withUnion) {
    std::string name = no ? slabTriangleName(s.row.ID, no) : s.name;
    OutlineProfile outline;
    for (const auto& [x, y] : sect::polygonCoordinates(v, points)) outline.points.push_back({x, y});
    v.normalize();
    const Vector position = points[0] - v * s.tk;
    Vector refDirection = points[1] - points[0];
    refDirection.normalize();
    ElementPlan e = s.panel(std::move(name), std::move(outline), position, v, refDirection);
    FoldSolids solids = s.fold(&points);
    auto& body = std::get<StraightBody>(e.body);
    body.cut = std::move(solids.cut);
    if (withUnion) body.unite = std::move(solids.unite);
    return e;
}

// Corners from the slab's own lists, their heights by the first case that
// applies: (a) one height in the Z list; (b) no grid lines: none; (c) one
// height at every grid joint, raised or lowered by the adjacent beams; (d) as
// many raised grid joints as raised Z entries: the Z list; (e) none, after the
// conflict message. None also when the outline does not chain.
std::optional<std::vector<Vector>> corners(Slab& s, const std::vector<grid::GridCord>& cords,
                                           std::span<const AdjBeamRow* const> adjBeams) {
    const std::vector<double> vx = coordinateList(s.row, &SlabRow::Xs);
    const std::vector<double> vy = coordinateList(s.row, &SlabRow::Ys);
    const std::vector<double>& vz = s.vz;
    const std::size_t n = vx.size();
    oneEntryPerCorner(s.row, n, vy.size(), vz.size(), false);
    auto fromLists = [&](auto height) {
        std::vector<Vector> points;
        for (std::size_t i = 0; i < n; ++i) points.emplace_back(vx[i], vy[i], s.flrHeight + height(i));
        return points;
    };
    auto zList = [&](std::size_t i) { return vz[i]; };

    if (std::all_of(vz.begin(), vz.end(), [&](double z) { return z == vz.front(); })) {
        oneEntryPerCorner(s.row, n, vy.size(), vz.size(), true);
        return fromLists(zList);
    }
    if (cords.empty()) return std::nullopt;

    const grid::VertexOrder order = grid::orderVertices(cords);
    if (order.unchainable) {
        s.plan.printed.push_back(gridLineError(cords[*order.unchainable]));
        return std::nullopt;
    }
    std::vector<double> heights;
    for (const grid::VertexRef& r : order.vertices) {
        const grid::GridPoint& p = cords[r.entry].points[r.item];
        heights.push_back(jointValue(s.row, p, p.z, "HDiff"));
    }
    if (std::all_of(heights.begin(), heights.end(), [&](double z) { return z == heights.front(); })) {
        double zz = heights.front();
        // The adjacent beams: a raised one lifts the slab to the highest, then
        // a lowered one drops it to the lowest. A beam that is not there (its
        // offset NULL) neither lifts nor drops it.
        std::optional<double> up, down;
        for (const AdjBeamRow* b : adjBeams) {
            if (b->HDiff1.isNull()) continue;
            const double h = finite(*b, &AdjBeamRow::HDiff1);
            if (h > 0) up = std::max(up.value_or(h), h);
            if (h < 0) down = std::min(down.value_or(h), h);
        }
        if (up && *up > zz) zz = *up;
        if (down && *down < zz) zz = *down;
        return fromLists([&](std::size_t) { return zz; });
    }
    const auto raised = [](const std::vector<double>& zs) {
        return std::count_if(zs.begin(), zs.end(), [](double z) { return z != 0.0; });
    };
    if (raised(heights) == raised(vz)) {
        oneEntryPerCorner(s.row, n, vy.size(), vz.size(), true);
        return fromLists(zList);
    }
    s.plan.printed.push_back(slabLineName(memberOf(s.row)) + "轮廓线顶点坐标与网格坐标冲突！");
    return std::nullopt;
}

// The corners without a corner repeated next to itself (the last one next to
// the first included).
std::vector<Vector> withoutRepeats(const std::vector<Vector>& points) {
    std::vector<Vector> out;
    for (const Vector& p : points)
        if (out.empty() || !p.same(out.back())) out.push_back(p);
    while (out.size() > 1 && out.back().same(out.front())) out.pop_back();
    return out;
}

// The normal of the slab's plane from its first edge and the first later edge
// that turns away from it, pointing up. None when every corner lies on one line.
std::optional<Vector> planeNormal(const std::vector<Vector>& points) {
    const Vector d1 = points[1] - points[0];
    Vector d2 = points[2] - points[1];
    if (d1.getAngle(d2) < kCollinear) {
        Vector pp = points[2];
        for (std::size_t i = 3; i < points.size(); ++i) {
            d2 = points[i] - pp;
            if (d1.getAngle(d2) > kCollinear) break;
            pp = points[i];
        }
    }
    Vector v = d1.cross(d2);
    // Edges along one line (either way) have no plane between them.
    if (!(v.Length() > 1e-9 * d1.Length() * d2.Length())) return std::nullopt;
    if (v.dot(Vector(0.0, 0.0, 1.0)) < 0) v = -v;
    return v;
}

void straightSlab(Slab& s, const std::vector<grid::GridCord>& cords, std::span<const AdjBeamRow* const> adjBeams) {
    const std::optional<std::vector<Vector>> given = corners(s, cords, adjBeams);
    if (!given) return;
    std::vector<Vector> points = withoutRepeats(*given);
    if (points.size() < 3) return s.notBuilt(*given);
    const std::optional<Vector> normal = planeNormal(points);
    if (!normal) return s.notBuilt(*given);
    Vector v = *normal;

    // Corners slightly off the plane are moved onto it; one far off makes the slab warped.
    bool planar = true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double dist = points[i].distanceToPlane(points[0], v);
        if (dist > kWarpLimit) {
            s.notBuilt(points);
            planar = false;
            break;
        }
        if (dist > kDistTolerance && dist < kWarpLimit) points[i] = points[i].projectToPlane(points[0], v);
    }
    if (planar) {
        s.plan.elements.push_back(polygonPanel(s, v, points, 0, true));
        return;
    }
    if (points.size() != 4) return;
    // A warped quadrilateral: two triangles on the diagonal from corner 0 to
    // corner 2. A folded one has its fold cut from both and its fold plate
    // added to the first only, so the plate is there once.
    s.plan.printed.push_back("按三角形生成");
    const OrientedTriangle t1 = adjustPoints({points[0], points[1], points[2]});
    const OrientedTriangle t2 = adjustPoints({points[0], points[2], points[3]});
    s.plan.elements.push_back(polygonPanel(s, t1.normal, t1.points, 1, true));
    s.plan.elements.push_back(polygonPanel(s, t2.normal, t2.points, 2, false));
}

// A plan point of an arc-edged outline (heights are dropped).
std::array<double, 2> planPoint(const Slab& s, const grid::GridPoint& p) {
    return {jointValue(s.row, p, p.x, "X"), jointValue(s.row, p, p.y, "Y")};
}

// A horizontal plate whose outline is the grid lines head to tail, arcs as
// circle arcs (the shorter way from start to end; half a circle runs
// counter-clockwise), its top at the first Z entry.
void arcSlab(Slab& s, const std::vector<grid::GridCord>& cords) {
    const grid::EdgeOrder order = grid::orderEdges(cords);
    if (order.unchainable) {
        s.plan.printed.push_back(gridLineError(cords[*order.unchainable]));
        return;
    }
    CurveProfile outline;
    for (const grid::EdgeRef& ref : order.edges) {
        const grid::GridCord c = ref.reversed ? cords[ref.entry].reversed() : cords[ref.entry];
        CurveEdge edge;
        edge.start = planPoint(s, c.start());
        edge.end = planPoint(s, c.end());
        if (c.isArc()) {
            const std::array<double, 2> centre = planPoint(s, c.points[0]);
            // An arc whose end lies on its centre has no radius there.
            if (edge.start == centre || edge.end == centre) {
                s.plan.printed.push_back(s.name + ", 圆弧端点与圆心重合，未生成");
                return;
            }
            edge.centre = centre;
            const Vector w1(edge.start[0] - centre[0], edge.start[1] - centre[1], 0.0);
            const Vector w2(edge.end[0] - centre[0], edge.end[1] - centre[1], 0.0);
            edge.ccw = !(angle(w1, w2) < 0);
        }
        outline.edges.push_back(edge);
    }
    if (s.vz.empty()) fail(s.row, "its Z list is empty");
    const Vector position(0.0, 0.0, s.flrHeight + s.vz[0] - s.tk);
    ElementPlan e = s.panel(s.name, std::move(outline), position, Vector(0.0, 0.0, 1.0), Vector(1.0, 0.0, 0.0));
    FoldSolids solids = s.fold(nullptr);
    auto& body = std::get<StraightBody>(e.body);
    body.cut = std::move(solids.cut);
    body.unite = std::move(solids.unite);
    s.plan.elements.push_back(std::move(e));
}

}  // namespace

Num getSlabThick(const SlabRow& slab, const Num& flr_tk) {
    finite(slab, &SlabRow::Thick);
    return slabThick(slab.Thick, flr_tk);
}

OrientedTriangle adjustPoints(const std::vector<Vector>& points) {
    const Vector &p0 = points[0], &p1 = points[1], &p2 = points[2];
    const Vector v = (p1 - p0).cross(p2 - p0);
    if (v.dot(Vector(0.0, 0.0, 1.0)) > 0) return {v, points, false, {0, 1, 2}};
    return {-v, {p2, p1, p0}, true, {2, 1, 0}};
}

MemberPlan planSlab(const SlabRow& slab, const StdFlrRow& stdFlr, double flr_tk,
                    const std::optional<std::vector<grid::GridCord>>& cords,
                    std::span<const AdjBeamRow* const> adjBeams, std::span<const SlabPropRow* const> slabProps,
                    const Schema&) {
    const auto empty = [](const Text& t) { return !t || t->empty(); };
    if (empty(slab.Xs) && empty(slab.Ys) && empty(slab.Zs)) return {};
    const double flrHeight = stdFlr.storeyHeight();
    const Num tk = getSlabThick(slab, Num::real(flr_tk));
    // A plate needs a positive depth; 0 stored is the nominal thickness, so
    // only a negative thickness, or a floor default of 0 or below, ends here.
    if (!(tk.v > 0.0)) return MemberPlan::skip(memberOf(slab).name() + ", 板厚" + tk.str() + "不大于0，未生成");
    Slab s{slab, flrHeight, tk.v, memberOf(slab).name(), coordinateList(slab, &SlabRow::Zs), slabProps, {}};
    // The grid-line reader has reported an outline it could not read.
    if (!cords) return {};
    const bool straight = std::all_of(cords->begin(), cords->end(), [](const grid::GridCord& c) { return !c.isArc(); });
    if (straight)
        straightSlab(s, *cords, adjBeams);
    else
        arcSlab(s, *cords);
    return std::move(s.plan);
}

}  // namespace kormand::utils
