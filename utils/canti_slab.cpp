#include "utils/canti_slab.hpp"

#include <cmath>
#include <numbers>

#include <pybind11/pybind11.h>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "core/pytext.hpp"
#include "siblings/siblings.hpp"
#include "utils/arc.hpp"
#include "utils/slab_thick.hpp"

namespace kormand::utils {

namespace {

namespace py = pybind11;
constexpr double pi = std::numbers::pi;
const Vector up(0.0, 0.0, 1.0);

Vector unit(Vector v) {
    const double l = v.Length();
    return v / l;
}

// "1,<b>,<h>": the text of a rectangle section whose profile the section
// cache makes (XDim b, YDim h, centred on the profile's origin).
SectionProfile rectangle(const std::string& b, const std::string& h) {
    return SectionProfile{1.0, "1," + b + "," + h, 0};
}

}  // namespace

SlabsByGridLine::SlabsByGridLine(std::span<const SlabRow> slabs) {
    for (const SlabRow& slab : slabs) {
        if (!slab.GridIDs) continue;  // a slab without grid lines bounds none
        for (std::string& entry : py_split(*slab.GridIDs, ','))
            if (!entry.empty()) first_.try_emplace(std::move(entry), &slab);
    }
}

const SlabRow* SlabsByGridLine::first(const std::string& gridId) const {
    const auto it = first_.find(gridId);
    return it == first_.end() ? nullptr : it->second;
}

CantiThickness getCantiSlabThick(const CantiSlabRow& cs, double flrTk, const SlabsByGridLine& slabs) {
    finite(cs, &CantiSlabRow::Thick);
    CantiThickness t{cs.Thick, std::nullopt};
    // The code that gives a slab the nominal thickness gives a cantilever the
    // thickness of its adjacent slab, or the floor default when it has none.
    if (slabThickCode(cs.Thick) == SlabThickCode::Nominal) {
        if (const SlabRow* slab = slabs.first(cs.GridID.str())) {
            finite(*slab, &SlabRow::Thick);
            t.tk = slabThick(slab->Thick, Num::real(flrTk));
        } else {
            t.printed = memberOf(cs).name() + ", 板厚为0但无邻接板";
            t.tk = Num::real(flrTk);
        }
    } else {
        t.tk = slabThick(cs.Thick, Num::real(flrTk));
    }
    return t;
}

MemberPlan CreateCantiSlab(const CantiSlabRow& cs, const StdFlrRow& stdFlr, double flrTk, const SlabsByGridLine& slabs,
                         const Schema&) {
    siblings::requireEnds(cs);
    const std::string name = memberOf(cs).name();
    // A field the geometry needs; none or a value that is not finite ends the
    // conversion with an error naming the member and the field.
    auto number = [&](Num CantiSlabRow::*field) { return finite(cs, field); };

    const double flrHeight = stdFlr.storeyHeight();
    const double side = number(&CantiSlabRow::Side);
    const double width = number(&CantiSlabRow::Width);
    const double drop = number(&CantiSlabRow::Drop);
    const double raise = number(&CantiSlabRow::HDiff);
    // Fields are read in this order, so the first one missing is the one named.
    const double x1 = number(&CantiSlabRow::X1), y1 = number(&CantiSlabRow::Y1);
    const double x2 = number(&CantiSlabRow::X2), y2 = number(&CantiSlabRow::Y2);
    const Vector end1(x1, y1, 0.0), end2(x2, y2, 0.0);
    const bool arc = number(&CantiSlabRow::ArcJt) < 0;
    // An arc edge: its centre in plan, and the radii to its ends.
    Vector centre, r1, r2;
    if (arc) {
        const double x0 = number(&CantiSlabRow::X0), y0 = number(&CantiSlabRow::Y0);
        centre = Vector(x0, y0, 0.0);
        r1 = end1 - centre, r2 = end2 - centre;
    }

    // Only the sign of Side tells the side; 0 tells none.
    if (side == 0.0) return MemberPlan::skip(name + ", 悬挑方向为0，未生成");
    const double dr = side / std::fabs(side);
    if (end1 == end2) return MemberPlan::skip(name + ", 支承边长度为0，未生成");
    if (arc && (r1 == Vector() || r2 == Vector())) return MemberPlan::skip(name + ", 圆弧端点与圆心重合，未生成");
    // The arc's central angle in degrees, 0 to 180: the shorter arc between its ends.
    const double angle = arc ? r1.getAngle(r2) * 180.0 / pi : 0.0;
    if (arc && angle == 0.0) return MemberPlan::skip(name + ", 支承边长度为0，未生成");
    if (!(width > 0.0)) return MemberPlan::skip(name + ", 宽度" + cs.Width.str() + "不大于0，未生成");

    MemberPlan plan;
    const CantiThickness thickness = getCantiSlabThick(cs, flrTk, slabs);
    if (thickness.printed) plan.printed.push_back(*thickness.printed);
    const double tk = thickness.tk.v;
    if (!(tk > 0.0)) {
        plan.printed.push_back(name + ", 板厚" + thickness.tk.str() + "不大于0，未生成");
        return plan;
    }
    // The underside of the slab; its top lies at the storey height less the drop, raised by HDiff.
    const double z = flrHeight - drop - tk + raise;

    ElementPlan e;
    e.structureType = "Slab";
    e.name = name;

    if (!arc) {
        const Vector d = end2 - end1;
        const double L = d.Length();
        if (!std::isfinite(L))
            throw py::value_error(name + ": its supporting edge from (" + py_float_repr(x1) + ", " +
                                  py_float_repr(y1) + ") to (" + py_float_repr(x2) + ", " +
                                  py_float_repr(y2) + ") has no finite length");
        double length = number(&CantiSlabRow::Length);
        if (length == 0.0) length = L;  // 0: the whole edge
        double ec = number(&CantiSlabRow::Offset);
        if (ec < 0.0) ec = L - ec - length;
        // Left of the edge seen from above: the edge turned a quarter counter-clockwise.
        const Vector across = unit(up.cross(d)) * (width * dr);
        const Vector along = unit(d);
        // The strip's corners in plan; the underside's height z is added to its centre.
        const Vector p1 = end1 + along * ec;    // on the edge
        const Vector p2 = p1 + across;          // across the strip
        const Vector p3 = p2 + along * length;  // along the edge
        const Vector p4 = p3 - across;          // back on the edge line
        const double w = (p2 - p1).Length(), h = (p4 - p1).Length();
        // A width, length or offset so large (or a width so small) that the
        // strip's size overflows or rounds to nothing gives no rectangle.
        if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0))
            throw py::value_error(name + ": its strip (Width " + cs.Width.str() + ", Length " + cs.Length.str() +
                                  ", Offset " + cs.Offset.str() + ") measures " + py_float_repr(w) + " by " +
                                  py_float_repr(h) + ", not a finite size above 0");

        Vector refDirection = p2 - p1;
        refDirection.normalize();
        // The rectangle's centre, at the underside.
        e.position = p1 + (p2 - p1) / 2 + (p4 - p1) / 2 + Vector(0.0, 0.0, z);
        e.direction = up;
        e.refDirection = refDirection;
        StraightBody body;
        body.section = rectangle(py_float_repr(w), py_float_repr(h));
        body.L = tk;
        e.body = std::move(body);
    } else {
        const Vector p1(end1.x, end1.y, z);
        const double R = r1.Length();
        // The section's centre beside end 1, at mid-thickness: outward for a
        // positive side, toward the centre for a negative one.
        const Vector radial = unit(r1);
        e.position = p1 + radial * (width / 2 * dr) + Vector(0.0, 0.0, tk / 2);
        // The tangent at end 1 along the shorter arc toward end 2.
        e.direction = alongShorterArc(app::DraftVecUtils::rotate(radial, pi / 2), r2);
        e.refDirection = centre - end1;  // toward the centre; local Y then stands perpendicular to the floor
        ArcBody body;
        body.section = rectangle(cs.Width.str(), thickness.tk.str());
        // The vertical through the arc's centre, in the member frame.
        body.axisLocation = Vector(R + dr * width / 2, 0.0, 0.0);
        body.axisDirection = Vector(0.0, 1.0, 0.0);
        body.angle = angle;
        e.body = std::move(body);
    }
    plan.elements.push_back(std::move(e));
    return plan;
}

}  // namespace kormand::utils
