/*
 * Turns a slab's rectangular opening rows into boxes swept upward, and measures the z range a
 * panel's body reaches. panelExtent gathers the body's outline corners and sweeps into
 * SweptOutline records. extentOf carries each corner through the solid frame and then the member
 * frame, using the axes, apply and turn helpers. The PanelExtent it returns is the type
 * CreateHolesInSlab takes to choose each box's base and depth.
 */
#include "utils/slab_hole.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "core/pytext.hpp"

namespace kormand::utils {

namespace {

// Sizes (along x, along y) of a rectangular opening: ShapeVal items 1 and 2.
std::array<double, 2> rectangleSize(const SlabHoleRow& row) {
    // The ShapeVal text is split once and then indexed; item 0 is not read here.
    const std::vector<std::string> items = listItems(row, &SlabHoleRow::ShapeVal);
    return {finiteItem(row, &SlabHoleRow::ShapeVal, items, 1), finiteItem(row, &SlabHoleRow::ShapeVal, items, 2)};
}

// A right-handed frame of unit axes: z along `axis`, x along `ref` made
// perpendicular to it.
struct Axes {
    Vector origin, x, y, z;
};

// The reference loses its component along the axis (Gram-Schmidt), and a zero-length axis falls
// back to +Z. Example: axis (0,0,2) and ref (1,0,1) give z (0,0,1), x (1,0,0) and y = z × x =
// (0,1,0).
Axes axes(const Vector& origin, Vector axis, const Vector& ref) {
    const double zl = axis.Length();
    const Vector z = zl > 0.0 ? axis / zl : Vector(0.0, 0.0, 1.0);
    Vector x = ref - z * ref.dot(z);
    const double xl = x.Length();
    if (xl > 0.0) {
        x = x / xl;
    } else {  // a reference along the axis: any perpendicular will do for heights
        // The seed is +X unless the axis lies nearly along X (|z.x| ≥ 0.9), then +Y, so its
        // projection cannot vanish.
        const Vector t = std::abs(z.x) < 0.9 ? Vector(1.0, 0.0, 0.0) : Vector(0.0, 1.0, 0.0);
        x = t - z * t.dot(z);
        x = x / x.Length();
    }
    return {origin, x, z.cross(x), z};
}

// apply maps a point from a frame's coordinates into its parent's; turn does the same for a
// direction, without the origin.
Vector apply(const Axes& a, const Vector& p) { return a.origin + a.x * p.x + a.y * p.y + a.z * p.z; }
Vector turn(const Axes& a, const Vector& d) { return a.x * d.x + a.y * d.y + a.z * d.z; }

// Corners as the extent sees them: an outline's points unchanged; a curve's edge ends plus, for an
// arc, the four corners of the square around its whole circle, with the radius taken from the
// start. Centre (0,0) and start (500,0) add (±500, ±500). Any other profile sets known to false.
std::vector<std::array<double, 2>> outlinePoints(const Profile& profile, bool& known) {
    std::vector<std::array<double, 2>> pts;
    known = true;
    if (const auto* o = std::get_if<OutlineProfile>(&profile)) {
        pts = o->points;
    } else if (const auto* c = std::get_if<CurveProfile>(&profile)) {
        for (const CurveEdge& e : c->edges) {
            pts.push_back(e.start);
            pts.push_back(e.end);
            if (e.centre) {
                const auto [cx, cy] = *e.centre;
                const double r = std::hypot(e.start[0] - cx, e.start[1] - cy);
                for (const auto& [dx, dy] : {std::array{r, r}, {r, -r}, {-r, r}, {-r, -r}})
                    pts.push_back({cx + dx, cy + dy});
            }
        }
    } else {
        known = false;
    }
    return pts;
}

}  // namespace

MemberPlan CreateHolesInSlab(const PanelExtent& panel, std::span<const SlabHoleRow* const> holes) {
    // A panel inside the storey-base box keeps it; any other is cut over its
    // own height.
    const PanelExtent& box = kStoreyBaseBox;
    const bool inBox = panel.zmin >= box.zmin && panel.zmax <= box.zmax && panel.zmin <= panel.zmax;
    // A panel from -300 to 200 leaves the box, so base -300 and depth 500. One from 0 to 250 keeps
    // base 0 and depth 10000. A reversed, flat or non-finite extent outside the box falls back to
    // the box.
    const bool ownHeight = !inBox && std::isfinite(panel.zmin) && std::isfinite(panel.zmax) && panel.zmax > panel.zmin;
    const double base = ownHeight ? panel.zmin : box.zmin;
    const double depth = ownHeight ? panel.zmax - panel.zmin : box.zmax - box.zmin;

    MemberPlan plan;
    const Vector vz(0.0, 0.0, 1.0);
    for (const SlabHoleRow* row : holes) {
        // Kind must be exactly 1; a null kind is skipped as well.
        if (row->Kind.isNull() || row->Kind.v != 1.0) {
            // Only rectangles have a defined outline.
            plan.printed.push_back(slabOpeningLineName(row->ID) + "的类型" + row->Kind.str() + "不是矩形，未生成");
            continue;
        }
        auto number = [&](Num SlabHoleRow::*field) { return finite(*row, field); };
        const double x0 = number(&SlabHoleRow::X0), y0 = number(&SlabHoleRow::Y0);
        const double eccX = number(&SlabHoleRow::EccX), eccY = number(&SlabHoleRow::EccY);
        // Rotation is stored in degrees.
        const double theta = number(&SlabHoleRow::Rotation) * (std::numbers::pi / 180.0);
        const auto [w, h] = rectangleSize(*row);
        // The negated tests also reject NaN sizes.
        if (!(w > 0.0) || !(h > 0.0)) {
            // A rectangle without area has no profile.
            plan.printed.push_back(slabOpeningLineName(row->ID) + "尺寸" + py_float_repr(w) + "*" +
                                   py_float_repr(h) + "不大于0，未生成");
            continue;
        }

        // The opening's own axes, turned counter-clockwise from the plan axes.
        const Vector vx = app::DraftVecUtils::rotate(Vector(1.0, 0.0, 0.0), theta);
        const Vector vy = app::DraftVecUtils::rotate(Vector(0.0, 1.0, 0.0), theta);
        // With theta 0, (X0,Y0) = (1000,0), no eccentricity, w 400 and h 200, the corner is
        // (1000,0) and pos is the centre (1200,100).
        const Vector corner = Vector(x0, y0, 0.0) + vx * eccX + vy * eccY;
        Vector pos = corner + vx * (w * 0.5) + vy * (h * 0.5);
        pos.z = base;

        StraightBody body;
        body.section = SectionProfile{1.0, "1," + py_float_repr(w) + "," + py_float_repr(h), 0};
        body.L = depth;
        plan.elements.push_back({"Opening", kSlabOpeningElement, pos, vz, vx, std::move(body), std::nullopt});
    }
    return plan;
}

std::optional<PanelExtent> extentOf(const Vector& position, const Vector& direction, const Vector& refDirection,
                                    const std::vector<SweptOutline>& solids) {
    // The sweep vector is turned through both frames without origins, so each point counts at its
    // foot and at its top.
    const Axes member = axes(position, direction, refDirection);
    std::optional<PanelExtent> out;
    // The first height seeds both bounds; when there are no points at all, the result stays empty.
    auto add = [&out](double z) {
        if (!out) out = PanelExtent{z, z};
        out->zmin = std::min(out->zmin, z), out->zmax = std::max(out->zmax, z);
    };
    for (const SweptOutline& s : solids) {
        const Axes local = axes(s.frame.position, s.frame.direction, s.frame.refDirection);
        const Vector sweep = turn(member, turn(local, s.extrusion) * s.depth);
        for (const auto& [x, y] : s.points) {
            const Vector foot = apply(member, apply(local, Vector(x, y, 0.0)));
            add(foot.z);
            add((foot + sweep).z);
        }
    }
    return out;
}

std::optional<PanelExtent> panelExtent(const ElementPlan& panel) {
    const auto* body = std::get_if<StraightBody>(&panel.body);
    if (!body) return std::nullopt;
    std::vector<SweptOutline> solids;
    bool known = false;
    // The section is swept along its solid frame's +Z by L, in the default frame when the body has
    // none.
    solids.push_back({outlinePoints(body->section, known), body->solid.value_or(SolidFrame{}), Vector(0, 0, 1), body->L});
    // An unknown section or unite profile gives no extent at all rather than a partial one.
    if (!known) return std::nullopt;
    if (body->unite) {
        SweptOutline u{outlinePoints(body->unite->profile, known), body->unite->frame.value_or(SolidFrame{}),
                       body->unite->extrusion, body->unite->depth};
        if (!known) return std::nullopt;
        solids.push_back(std::move(u));
    }
    return extentOf(panel.position, panel.direction, panel.refDirection, solids);
}

}  // namespace kormand::utils
