#include "utils/slab_fold.hpp"

#include <geos_c.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "core/pytext.hpp"

namespace kormand::utils {

namespace {

using Point2 = std::array<double, 2>;

constexpr std::string_view kCounts = "FoldedSlab_nPt";
constexpr std::string_view kData = "FoldedSlab_PosWid";

// One edge record of the fold outline that matched two distinct vertices.
struct FoldEdge {
    std::size_t a, b;  // indices into the merged vertex list
    double w;          // rim width; only a positive width moves the edge
    bool operator==(const FoldEdge&) const = default;
};

// The value text of the first property row of that name; none when there is
// no such row or its value is null.
const std::string* propertyValue(std::span<const SlabPropRow* const> props, std::string_view name) {
    for (const SlabPropRow* row : props)
        if (row->Name && *row->Name == name) return row->Value ? &*row->Value : nullptr;
    return nullptr;
}

// Items of a property value, read as numbers on demand.
class Items {
public:
    Items(const Member& slab, std::string_view property, const std::string& text)
        : slab_(slab), name_(property), property_("its property " + std::string(property)), text_(text),
          items_(py_split(text, ',')) {}

    std::size_t size() const { return items_.size(); }

    // Item i as a finite number; the error names the slab and the property's Value.
    double number(std::size_t i) const {
        return itemValue(items_, i, slab_, FieldName{"Value", property_},
                         [&] { return std::optional<std::string>(text_); });
    }

    // Fails unless at least n items are there.
    void require(double n, std::string_view what) const {
        if (static_cast<double>(items_.size()) < n)
            throw py::value_error(slab_.name() + ": " + std::string(name_) + " has " +
                                  std::to_string(items_.size()) + " item(s), too few for " + std::string(what));
    }

private:
    const Member& slab_;
    std::string_view name_;  // the property's Name
    std::string property_;   // the property as errors name it: "its property <Name>"
    const std::string& text_;
    std::vector<std::string> items_;
};

// A count of the fold properties: the number truncated toward zero, a
// negative count reading no items.
std::size_t count(const Items& items, std::size_t i) {
    const double v = std::trunc(items.number(i));
    return v <= 0.0 ? 0 : static_cast<std::size_t>(std::min(v, 1e15));
}

// Vertices closer than 1 mm to any earlier vertex (dropped ones included) are
// merged into the first of their cluster.
std::vector<Point2> removeDuplicate(const std::vector<Point2>& verts) {
    std::vector<Point2> out;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        bool near = false;
        for (std::size_t j = 0; j < i && !near; ++j) {
            const double dx = verts[i][0] - verts[j][0], dy = verts[i][1] - verts[j][1];
            near = dx * dx + dy * dy < 1.0;
        }
        if (!near) out.push_back(verts[i]);
    }
    return out;
}

// Index of the first vertex equal to p (both coordinates exactly), or -1.
long findIndex(const Point2& p, const std::vector<Point2>& verts) {
    for (std::size_t i = 0; i < verts.size(); ++i)
        if (verts[i] == p) return static_cast<long>(i);
    return -1;
}

// The strict point-in-polygon test of the rim offset, through GEOS.
class InsideTest {
public:
    InsideTest() : h_(GEOS_init_r()) {
        GEOSContext_setErrorMessageHandler_r(
            h_, [](const char* message, void* self) { static_cast<InsideTest*>(self)->error_ = message; }, this);
    }
    ~InsideTest() {
        if (polygon_) GEOSGeom_destroy_r(h_, polygon_);
        GEOS_finish_r(h_);
    }
    InsideTest(const InsideTest&) = delete;
    InsideTest& operator=(const InsideTest&) = delete;

    // The polygon through the vertices in order, closed implicitly.
    void setPolygon(const std::vector<Point2>& verts, const Member& slab) {
        if (polygon_) GEOSGeom_destroy_r(h_, polygon_), polygon_ = nullptr;
        const auto n = static_cast<unsigned>(verts.size());
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, n + 1, 2);
        for (unsigned i = 0; i <= n; ++i) GEOSCoordSeq_setXY_r(h_, seq, i, verts[i % n][0], verts[i % n][1]);
        GEOSGeometry* shell = GEOSGeom_createLinearRing_r(h_, seq);  // owns seq
        polygon_ = shell ? GEOSGeom_createPolygon_r(h_, shell, nullptr, 0) : nullptr;  // owns shell
        if (!polygon_) fail(slab);
    }

    // Whether p lies strictly inside the polygon (a point on its boundary does not).
    bool contains(const Point2& p, const Member& slab) {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(h_, p[0], p[1]);
        const char r = point ? GEOSContains_r(h_, polygon_, point) : 2;
        if (point) GEOSGeom_destroy_r(h_, point);
        if (r == 2) fail(slab);
        return r == 1;
    }

private:
    [[noreturn]] void fail(const Member& slab) const {
        throw py::value_error(slab.name() + ": the fold outline is no valid polygon" +
                              (error_.empty() ? std::string() : ": " + error_));
    }
    GEOSContextHandle_t h_;
    GEOSGeometry* polygon_ = nullptr;
    std::string error_;
};

// The far end of the first other edge record that meets p, or none.
const Point2* getPoint(const Point2& p, const FoldEdge& edge, const std::vector<FoldEdge>& edges,
                       const std::vector<Point2>& verts) {
    for (const FoldEdge& e : edges) {
        if (e == edge) continue;
        if (verts[e.a] == p) return &verts[e.b];
        if (verts[e.b] == p) return &verts[e.a];
    }
    return nullptr;
}

std::string pointText(const Point2& p) {
    return "(" + py_float_repr(p[0]) + ", " + py_float_repr(p[1]) + ")";
}

// Slides both ends of every edge of positive width outward along their
// adjoining edges by the width; an end that would land inside the current
// outline slides the other way. An end that no other edge meets stays where it
// is, after a printed line.
void offsetEdges(const std::vector<FoldEdge>& edges, std::vector<Point2>& verts, const Member& slab,
                 std::vector<std::string>& printed) {
    InsideTest inside;
    for (const FoldEdge& edge : edges) {
        if (!(edge.w > 0.0)) continue;
        const Point2 P = verts[edge.a], Q = verts[edge.b];
        auto slide = [&](const Point2& end) {
            const Point2* far = getPoint(end, edge, edges, verts);
            if (!far) {
                printed.push_back(slabLineName(slab) + "折板边线在顶点" + pointText(end) + "处不闭合");
                return Vector(0.0, 0.0, 0.0);
            }
            Vector u(end[0] - (*far)[0], end[1] - (*far)[1], 0.0);
            return u.normalize();
        };
        const Vector u = slide(P), v = slide(Q);
        inside.setPolygon(verts, slab);
        auto moved = [&](const Point2& end, const Vector& dir) {
            const Point2 out{end[0] + dir.x * edge.w, end[1] + dir.y * edge.w};
            if (!inside.contains(out, slab)) return out;
            return Point2{end[0] - dir.x * edge.w, end[1] - dir.y * edge.w};
        };
        const Point2 Ps = moved(P, u), Qs = moved(Q, v);
        verts[edge.a] = Ps;
        verts[edge.b] = Qs;
    }
}

// The plan frame of the panel: origin and x-axis bearing.
struct PlanFrame {
    double x0 = 0.0, y0 = 0.0, cosT = 1.0, sinT = 0.0;
};

PlanFrame planFrame(const std::vector<Vector>* points) {
    PlanFrame f;
    if (!points || points->size() < 2) return f;
    const Vector& p0 = (*points)[0];
    const Vector& p1 = (*points)[1];
    // The bearing of the first edge in plan: a sloped first edge turns the
    // outline by its plan direction alone.
    const double theta = std::atan2(p1.y - p0.y, p1.x - p0.x);
    f.x0 = p0.x, f.y0 = p0.y, f.cosT = std::cos(theta), f.sinT = std::sin(theta);
    return f;
}

// The outline in the panel's frame, its foot at height h, swept up by depth d.
SweptSolid createSolid(const std::vector<Point2>& verts, double h, double d, const PlanFrame& f) {
    OutlineProfile outline;
    outline.points.reserve(verts.size());
    for (const Point2& v : verts) {
        const double x0 = v[0] - f.x0, y0 = v[1] - f.y0;
        outline.points.push_back({x0 * f.cosT + y0 * f.sinT, -x0 * f.sinT + y0 * f.cosT});
    }
    SweptSolid s;
    s.profile = std::move(outline);
    s.frame = SolidFrame{Vector(0.0, 0.0, h), Vector(0.0, 0.0, 1.0), Vector(1.0, 0.0, 0.0)};
    s.depth = d;
    return s;
}

}  // namespace

FoldSolids createBooleanSolids(const Member& slab, std::span<const SlabPropRow* const> props, double tk,
                               const std::vector<Vector>* points) {
    FoldSolids out;
    const std::string* nums = propertyValue(props, kCounts);
    const std::string* data = propertyValue(props, kData);
    if (!nums || !data) {
        out.printed.push_back(slabLineName(slab) + "缺少折板属性" + std::string(nums ? kData : kCounts) + "，不生成折板");
        return out;
    }

    const Items counts(slab, kCounts, *nums);
    counts.require(2, "the vertex and edge counts");
    const std::size_t nVert = count(counts, 0), nEdge = count(counts, 1);

    const Items items(slab, kData, *data);
    items.require(2.0 * static_cast<double>(nVert) + 5.0 * static_cast<double>(nEdge) + 2.0,
                  std::to_string(nVert) + " vertices, " + std::to_string(nEdge) + " edges, z_diff and tk_fd");
    std::size_t at = 0;
    std::vector<Point2> read;
    read.reserve(nVert);
    for (std::size_t k = 0; k < nVert; ++k, at += 2) read.push_back({items.number(at), items.number(at + 1)});
    std::vector<Point2> verts = removeDuplicate(read);

    std::vector<FoldEdge> edges;
    for (std::size_t j = 0; j < nEdge; ++j, at += 5) {
        const Point2 p1{items.number(at), items.number(at + 1)}, p2{items.number(at + 2), items.number(at + 3)};
        const double w = items.number(at + 4);
        const long i1 = findIndex(p1, verts), i2 = findIndex(p2, verts);
        if (i1 > -1 && i2 > -1 && i1 != i2)
            edges.push_back({static_cast<std::size_t>(i1), static_cast<std::size_t>(i2), w});
    }
    const double z_diff = items.number(at), tk_fd = items.number(at + 1);

    if (verts.size() < 3) {
        out.printed.push_back(slabLineName(slab) + "折板顶点少于3个，不生成折板");
        return out;
    }

    const PlanFrame frame = planFrame(points);
    const double diff = z_diff - tk;
    // The lowered top: the fold outline from tk - z_diff up to the slab top.
    const double cutDepth = tk + diff;
    if (z_diff > 0.0 && cutDepth > 0.0) out.cut = createSolid(verts, -diff, cutDepth, frame);
    // The plate under the lowered top and its rims, from its underside up to
    // the slab bottom.
    const double uniteDepth = tk_fd + diff;
    if (z_diff + tk_fd > tk && uniteDepth > 0.0) {
        offsetEdges(edges, verts, slab, out.printed);
        out.unite = createSolid(verts, -(tk_fd + diff), uniteDepth, frame);
    }
    return out;
}

}  // namespace kormand::utils
