/*
 * Reads a host panel's local placement and the first item of its first representation into swept
 * outlines, then turns them into an extent with extentOf. Control runs readPanelExtent, read,
 * readBody, then frame and addItem, which recurses through outline and curve. The outlines build
 * up in solids_, and each call uses a new reader, so panels never share outlines. Any shape or
 * attribute the reader does not handle, or any failed Python access, ends in the storey base box.
 */
#include "utils/panel_reader.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kormand::utils {

namespace {

// Reads one panel: its placement, then its body item by item into swept
// outlines. An attribute of another kind than expected ends the reading with none.
class PanelReader {
public:
    // A missing attribute surfaces as error_already_set and a value of the wrong type as
    // cast_error; both turn into no extent rather than propagating.
    std::optional<PanelExtent> read(py::handle s) {
        try {
            return readBody(s);
        } catch (const py::error_already_set&) {
            return std::nullopt;
        } catch (const py::cast_error&) {
            return std::nullopt;
        }
    }

private:
    std::optional<PanelExtent> readBody(py::handle s) {
        py::object placement = s.attr("ObjectPlacement");
        // Only the placement's own RelativePlacement is read; any PlacementRelTo it has is not
        // followed.
        if (placement.is_none() || !placement.attr("is_a")("IfcLocalPlacement").cast<bool>()) return std::nullopt;
        const SolidFrame member = frame(placement.attr("RelativePlacement"));
        py::object shape = s.attr("Representation");
        if (shape.is_none()) return std::nullopt;
        py::tuple reps = shape.attr("Representations");
        if (reps.empty()) return std::nullopt;
        py::tuple items = reps[0].attr("Items");
        // Only items[0] is read; other items of the representation do not add to the extent.
        if (items.empty() || !addItem(items[0])) return std::nullopt;
        return extentOf(member.position, member.direction, member.refDirection, solids_);
    }

    static bool isA(py::handle e, const char* type) { return e.attr("is_a")(type).cast<bool>(); }
    static Vector coordinates(py::handle point) {
        py::tuple c = point.attr("Coordinates");
        // A 2-D point gets z = 0 and a 1-D point gets y = z = 0.
        return {c[0].cast<double>(), c.size() > 1 ? c[1].cast<double>() : 0.0,
                c.size() > 2 ? c[2].cast<double>() : 0.0};
    }
    static Vector ratios(py::handle direction, const Vector& otherwise) {
        if (direction.is_none()) return otherwise;
        py::tuple r = direction.attr("DirectionRatios");
        return {r[0].cast<double>(), r.size() > 1 ? r[1].cast<double>() : 0.0,
                r.size() > 2 ? r[2].cast<double>() : 0.0};
    }
    // An IfcAxis2Placement3D (or none) as a frame.
    static SolidFrame frame(py::handle a) {
        SolidFrame f;
        // Without a placement the frame keeps SolidFrame's defaults.
        if (a.is_none()) return f;
        f.position = coordinates(a.attr("Location"));
        // An IfcAxis2Placement2D gives only its location; its directions stay the defaults.
        if (isA(a, "IfcAxis2Placement3D")) {
            f.direction = ratios(a.attr("Axis"), f.direction);
            f.refDirection = ratios(a.attr("RefDirection"), f.refDirection);
        }
        return f;
    }

    bool addItem(py::handle item) {
        if (isA(item, "IfcExtrudedAreaSolid")) {
            SweptOutline o;
            if (!outline(item.attr("SweptArea"), o.points)) return false;
            o.frame = frame(item.attr("Position"));
            o.extrusion = ratios(item.attr("ExtrudedDirection"), o.extrusion);
            o.depth = item.attr("Depth").cast<double>();
            solids_.push_back(std::move(o));
            return true;
        }
        if (isA(item, "IfcBooleanResult")) {  // clipping results included
            if (!addItem(item.attr("FirstOperand"))) return false;
            // A DIFFERENCE or INTERSECTION lies within its first operand, so only a UNION needs
            // its second operand read; a failing second operand fails the whole body.
            if (item.attr("Operator").cast<std::string>() != "UNION") return true;
            return addItem(item.attr("SecondOperand"));
        }
        return false;
    }

    // The points of a profile's outline (an arc by the square about its circle).
    static bool outline(py::handle profile, std::vector<std::array<double, 2>>& pts) {
        if (isA(profile, "IfcRectangleProfileDef")) {
            // The four corner points are produced, not a closed ring. For example, XDim 200 and
            // YDim 100 with no Position give (±100, ±50).
            const double hx = profile.attr("XDim").cast<double>() / 2, hy = profile.attr("YDim").cast<double>() / 2;
            py::object pos = profile.attr("Position");
            Vector c(0, 0, 0), x(1, 0, 0);
            if (!pos.is_none()) c = coordinates(pos.attr("Location")), x = ratios(pos.attr("RefDirection"), x);
            // The RefDirection is normalised and rotated 90° counter-clockwise to get the
            // profile's Y axis.
            x = x / x.Length();
            const Vector y(-x.y, x.x, 0.0);
            for (const double sx : {-hx, hx})
                for (const double sy : {-hy, hy}) pts.push_back({c.x + x.x * sx + y.x * sy, c.y + x.y * sx + y.y * sy});
            return true;
        }
        if (!isA(profile, "IfcArbitraryClosedProfileDef")) return false;
        return curve(profile.attr("OuterCurve"), pts);
    }

    static bool curve(py::handle c, std::vector<std::array<double, 2>>& pts) {
        if (isA(c, "IfcPolyline")) {
            for (py::handle p : c.attr("Points")) {
                const Vector v = coordinates(p);
                pts.push_back({v.x, v.y});
            }
            return true;
        }
        if (isA(c, "IfcCompositeCurve")) {
            for (py::handle segment : c.attr("Segments"))
                if (!curve(segment.attr("ParentCurve"), pts)) return false;
            return true;
        }
        // A trimmed curve counts as its whole basis curve, so a trimmed arc contributes the square
        // of its full circle.
        if (isA(c, "IfcTrimmedCurve")) return curve(c.attr("BasisCurve"), pts);
        if (isA(c, "IfcCircle")) {
            const Vector o = coordinates(c.attr("Position").attr("Location"));
            const double r = c.attr("Radius").cast<double>();
            // Example: a circle centred at (10,0) with radius 5 adds (5,−5), (5,5), (15,−5) and
            // (15,5); the circle's RefDirection is not read, since an axis-aligned square about
            // the centre bounds it.
            for (const double dx : {-r, r})
                for (const double dy : {-r, r}) pts.push_back({o.x + dx, o.y + dy});
            return true;
        }
        return false;
    }

    std::vector<SweptOutline> solids_;
};

}  // namespace

// A fresh reader per call means solids_ starts empty for each panel.
PanelExtent readPanelExtent(py::handle panel) { return PanelReader().read(panel).value_or(kStoreyBaseBox); }

}  // namespace kormand::utils
