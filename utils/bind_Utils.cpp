// Module Utils: the element and member builders as the host calls them. Thin
// wrappers: they turn the host's arguments into C++ values and records, call
// the C++ builders and hand back the entities.
#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/names.hpp"
#include "app/host_vector.hpp"
#include "core/rows.hpp"
#include "utils/assembly.hpp"
#include "utils/beam.hpp"
#include "utils/beam_trim.hpp"
#include "utils/brace.hpp"
#include "utils/canti_slab.hpp"
#include "utils/column.hpp"
#include "utils/emit.hpp"
#include "utils/eccentric.hpp"
#include "core/ifc.hpp"
#include "utils/face_geometry.hpp"
#include "utils/panel_reader.hpp"
#include "utils/sections.hpp"
#include "utils/slab.hpp"
#include "utils/slab_thick.hpp"
#include "utils/slab_fold.hpp"
#include "utils/slab_hole.hpp"
#include "utils/structure.hpp"
#include "utils/sub_beam.hpp"
#include "utils/wall.hpp"
#include "utils/wall_by_beam.hpp"
#include "utils/wall_by_wall.hpp"
#include "utils/wall_hole.hpp"

namespace py = pybind11;
using kormand::app::Vector;
using kormand::IfcFile;
using kormand::ProductList;

namespace {

// ---------------------------------------------------------------------------
// Arguments

// A direction of the extruded element builder: a Vector is normalised in place,
// so the caller sees it as a unit vector afterwards; three numbers are used as given.
Vector directionArg(py::handle d) {
    if (py::isinstance<Vector>(d)) return d.cast<Vector&>().normalize();
    return kormand::app::as_vector(d);
}

// None becomes an empty (null) handle, so the C++ builders test for an absent section, cut or
// union by the handle itself and never meet the host's None object.
py::handle optionalEntity(py::handle h) { return h.is_none() ? py::handle() : h; }

// None yields no planes. Each entry must have at least a point and a normal; items after the
// second are ignored. For example, ((0, 0, 0), (1, 0, 0), "x") gives the plane through the origin
// with normal (1, 0, 0), and an entry of one item raises IndexError naming its position `i`.
std::vector<kormand::utils::ClipPlane> clipPlanesArg(py::handle clipPlanes) {
    std::vector<kormand::utils::ClipPlane> planes;
    if (clipPlanes.is_none()) return planes;
    std::size_t i = 0;
    for (py::handle entry : clipPlanes) {
        const std::size_t n = py::len(entry);
        if (n < 2)
            throw py::index_error("clip plane " + std::to_string(i) + " has " + std::to_string(n) +
                                  " item(s); a clip plane is a point and a normal");
        // Items are fetched by an integer key, so any indexable entry works, whether a tuple, a
        // list or a Vector pair; each item goes through as_vector.
        planes.push_back({kormand::app::as_vector(entry[py::int_(0)]), kormand::app::as_vector(entry[py::int_(1)])});
        // The counter only feeds the error message, so it tracks the entry's position in the
        // host's sequence.
        ++i;
    }
    return planes;
}

// A parameter list: its items as texts (a number as str() writes it).
kormand::utils::Paras parasArg(py::handle paras) {
    kormand::utils::Paras out;
    for (py::handle item : paras) out.push_back(py::str(item).cast<std::string>());
    return out;
}

// ---------------------------------------------------------------------------
// Shared element builders

py::object CreateStraightStructure(py::object ifcFile, const std::string& structureType, const std::string& Name,
                                   py::handle section, double L, py::handle position, py::handle direction,
                                   py::handle refDirection, py::handle solid_position, py::handle solid_refDirection,
                                   py::handle solid_direction, py::handle clip_planes, py::handle section2,
                                   py::handle cut, py::handle unite) {
    // The record is filled field by field from the host's arguments. Only the built product's
    // entity goes back to the host.
    kormand::utils::StraightStructure s;
    s.structureType = structureType;
    s.name = Name;
    s.section = section;
    s.L = L;
    s.position = kormand::app::as_vector(position);
    // directionArg normalises a Vector argument in place, so the host's direction and refDirection
    // objects are unit length once this call returns.
    s.direction = directionArg(direction);
    s.refDirection = directionArg(refDirection);
    const Vector solidDirection = directionArg(solid_direction);
    const Vector solidRefDirection = directionArg(solid_refDirection);
    // The solid's local frame comes from its own position and two directions. With the module's
    // defaults (origin, ref (1, 0, 0), direction (0, 0, 1)) it is the identity frame inside the
    // member frame.
    s.solid = kormand::utils::solidFrame(kormand::app::as_vector(solid_position), solidDirection, solidRefDirection);
    // Clip planes are read here, before any builder runs, so a malformed entry raises before the
    // host's file gets any new entity.
    s.clipPlanes = clipPlanesArg(clip_planes);
    s.section2 = optionalEntity(section2);
    s.unite = optionalEntity(unite);
    s.cut = optionalEntity(cut);
    // The host's file object is moved into the IfcFile wrapper, and the builder writes into that
    // same file.
    return kormand::utils::CreateStraightStructure(IfcFile(std::move(ifcFile)), s)->entity;
}

// Unlike the straight builder, direction and refDirection go through as_vector only, so a Vector
// passed here is neither normalised nor changed.
py::object CreateArcStructure(py::object ifcFile, const std::string& structureType, const std::string& Name,
                              py::handle section, py::handle axis, double angle, py::handle position,
                              py::handle direction, py::handle refDirection) {
    kormand::utils::ArcStructure a;
    a.structureType = structureType;
    a.name = Name;
    a.section = section;
    // The axis is handed on as the host's own object, unconverted.
    a.axis = axis;
    a.angle = angle;
    a.position = kormand::app::as_vector(position);
    a.direction = kormand::app::as_vector(direction);
    a.refDirection = kormand::app::as_vector(refDirection);
    return kormand::utils::CreateArcStructure(IfcFile(std::move(ifcFile)), a)->entity;
}

// The host passes a material, which is not read: every element gets "Concrete".
void AddMaterial(py::object ifcfile, py::handle element, py::handle /*mat*/) {
    kormand::utils::AddMaterial(IfcFile(std::move(ifcfile)), element);
}

// The element list is passed through as the host's handle, so its order is the order the assembly
// aggregates them in.
py::object CreateAssembly(py::object ifcfile, const std::string& name, py::handle elements) {
    return kormand::utils::CreateAssembly(IfcFile(std::move(ifcfile)), name, elements);
}

// ---------------------------------------------------------------------------
// Sections

double getHeightOfSect(double kind, py::handle paras) { return kormand::utils::getHeightOfSect(kind, parasArg(paras)); }

// The parameter list is turned into texts by parasArg before the section rules read it, the same
// way getHeightOfSect reads it.
Vector reviseDirection(const Vector& v, double kind, py::handle paras) {
    return kormand::utils::reviseDirection(v, kind, parasArg(paras));
}

}  // namespace

// ---------------------------------------------------------------------------
// Joints and members as the host passes them

namespace kormand::utils::host {
namespace {

// Offset centre lines and eccentric joints of beams and walls.

py::tuple findIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    // The second name is py_ because `py` already names the pybind11 namespace alias in this file.
    const auto [px, py_] = utils::findIntersection(x1, y1, x2, y2, x3, y3, x4, y4);
    return py::make_tuple(px, py_);
}

// The reference line of a beam row (type "beam") or of a wall row (any other type).
MemberLine memberLine(py::handle row, const std::string& type) {
    // Only the exact text "beam" selects the beam row. Any other text, "Beam" included, reads the
    // row as a wall.
    if (type == "beam") return utils::memberLine(record<BeamRow>(row));
    return utils::memberLine(record<WallRow>(row));
}

py::tuple getCentLineOffset(py::handle element, const std::string& type) {
    // The pair of offset end points becomes a two-item host tuple of points.
    const auto [p1, p2] = utils::getCentLineOffset(memberLine(element, type));
    return py::make_tuple(p1, p2);
}

// The two members meet at `jt` as the members of a joint link do: each has an end there.
double reviseEcc(py::handle target, py::handle reference, py::handle jt, const std::string& type) {
    // The joint id is converted once and used both to check the link between the two members and
    // to compute the eccentricity. The check runs first, for the member kind that `type` selects.
    const Num joint = to_num(jt);
    if (type == "beam")
        beam::requireLink(record<BeamRow>(target), joint, record<BeamRow>(reference));
    else
        vandrel::requireLink(record<WallRow>(target), joint, record<WallRow>(reference));
    return utils::reviseEcc(memberLine(target, type), memberLine(reference, type), joint);
}

// Joint links as the host passes them: a list of (joint id, partner) pairs, or
// None; `read` makes a partner of a pair's second item (a row, or a list of
// rows) and `what` names that item; `place` places each at the member's ends
// (the readers' linksAt). The links point into `partners`.
template <class Partner, class Link>
struct HostLinks {
    // One partner per host pair, in pair order; it owns the records the links refer to.
    std::vector<Partner> partners;
    // The links of all pairs, concatenated in pair order; they stay valid only while the HostLinks
    // value that holds `partners` is alive.
    std::vector<Link> links;
};

template <class Link, class Row, class Read, class Place>
auto hostLinks(const Row& member, py::handle pairs, const char* what, Read&& read, Place&& place) {
    // The partner type is whatever `read` returns, e.g. BeamRow for beam links or
    // std::vector<BeamRow> for wall-to-beam links.
    HostLinks<decltype(read(py::handle())), Link> out;
    std::vector<Num> joints;
    if (!pairs.is_none()) {
        for (py::handle pair : pairs) {
            // Each pair is viewed as a sequence, so len and indexing work on tuples and lists
            // alike. A pair of one or three items raises ValueError that names what the second
            // item should be.
            py::sequence link = py::reinterpret_borrow<py::sequence>(pair);
            if (py::len(link) != 2)
                throw py::value_error(std::string("a joint link is a pair (joint id, ") + what + ")");
            // Joint ids are kept in their own vector, parallel to `partners`, so index i pairs a
            // joint with its partner.
            joints.push_back(to_num(link[0]));
            out.partners.push_back(read(link[1]));
        }
    }
    // Placing waits until every partner has been pushed. A push_back after a link had been made
    // could reallocate `partners` and leave that link pointing at freed records. Returning `out`
    // moves the vector's buffer, so the addresses stay the same.
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // One pair can give several links, one for each end of the member at that joint, or none.
        // All are appended.
        const std::vector<Link> at = place(member, joints[i], out.partners[i]);
        out.links.insert(out.links.end(), at.begin(), at.end());
    }
    return out;
}

// Beam-to-beam links: each pair's partner is one beam row.
auto beamLinks(const BeamRow& beam, py::handle pairs) {
    return hostLinks<beam::BeamLink>(
        beam, pairs, "partner beam row", [](py::handle h) { return record<BeamRow>(h); },
        [](const BeamRow& b, const Num& joint, const BeamRow& partner) { return beam::linksAt(b, joint, partner); });
}
// Wall-to-wall links: each pair's partner is one wall row.
auto wallLinks(const WallRow& wall, py::handle pairs) {
    return hostLinks<vandrel::WallLink>(
        wall, pairs, "the other wall's row", [](py::handle h) { return record<WallRow>(h); },
        [](const WallRow& w, const Num& joint, const WallRow& partner) { return vandrel::linksAt(w, joint, partner); });
}
// Wall-to-beam links: each pair's partner is a list of beam rows, owned by `partners`.
auto wallBeamLinks(const WallRow& wall, py::handle pairs) {
    return hostLinks<vandrel::WallBeamsLink>(
        wall, pairs, "the list of beam rows", [](py::handle h) { return records<BeamRow>(h); },
        [](const WallRow& w, const Num& joint, const std::vector<BeamRow>& beams) {
            // The placing function gets pointers into this partner's vector. They stay valid
            // because that vector lives in `out.partners` and is never resized after it is read.
            return vandrel::linksAt(w, joint, pointers(beams));
        });
}

// A plan coordinate of a result: the row's own value when the end was not moved.
template <class Row>
py::object coordinate(const Row& row, bool moved, double value, Num Row::*field) {
    // For example, an unmoved end hands back the row's X1 exactly as the host stored it, while a
    // moved end hands back a new float holding the trimmed value.
    return moved ? py::object(py::float_(value)) : hostValue(row, field);
}

// A clip plane of the result: (point, normal), or (None, None) at an end without one.
py::object planePoint(const std::optional<ClipPlane>& c) { return c ? py::cast(c->point) : py::object(py::none()); }
py::object planeNormal(const std::optional<ClipPlane>& c) { return c ? py::cast(c->normal) : py::object(py::none()); }

// The row is read into a record, its links are placed, and the trim is computed from them. The
// eight results are then laid out in the host's order.
py::tuple adjustBeam(py::handle beam, py::handle connectBeams) {
    const BeamRow row = record<BeamRow>(beam);
    // `l` keeps the partner rows alive while adjustBeam reads the links that point into them.
    const auto l = beamLinks(row, connectBeams);
    const BeamTrim t = utils::adjustBeam(row, l.links);

    // The planes lie on the beam's own axis, which rises from end 1 to end 2 by
    // the difference of the end heights.
    std::optional<ClipPlane> c1, c2;
    // No planes are computed when neither end was cut; both clip planes then come back as (None,
    // None).
    if (t.cut1 || t.cut2) {
        const std::vector<JointPlane> planes = t.planesOnRowAxis(row);
        // planesOnRowAxis lists the planes of the cut ends only, end 1 first. With only cut2 set,
        // planes[0] is end 2's plane, which is why `i` counts the planes already taken.
        std::size_t i = 0;
        if (t.cut1) c1 = ClipPlane{planes[i].point, planes[i].normal}, ++i;
        if (t.cut2) c2 = ClipPlane{planes[i].point, planes[i].normal};
    }
    // The order is x1, y1, point 1, normal 1, x2, y2, point 2, normal 2. Each coordinate is the
    // row's value unless that end moved.
    return py::make_tuple(coordinate(row, t.moved1, t.x1, &BeamRow::X1), coordinate(row, t.moved1, t.y1, &BeamRow::Y1),
                          planePoint(c1), planeNormal(c1), coordinate(row, t.moved2, t.x2, &BeamRow::X2),
                          coordinate(row, t.moved2, t.y2, &BeamRow::Y2), planePoint(c2), planeNormal(c2));
}

// Same shape of result as adjustBeam, but each cut end gets its plane from wallClipPlane, using
// the wall's trimmed ends.
py::tuple adjustWallByWall(py::handle wall, py::handle connectWalls) {
    const WallRow row = record<WallRow>(wall);
    // `l` holds the partner wall rows that the links point into; it lives to the end of the call.
    const auto l = wallLinks(row, connectWalls);
    const WallTrim t = utils::adjustWallByWall(row, l.links);
    std::optional<ClipPlane> c1, c2;
    // The plane takes the trimmed ends `t.ends`, not the row's own ends, so it sits where the wall
    // now stops.
    if (t.cut1) c1 = wallClipPlane(row, *t.cut1, t.ends);
    if (t.cut2) c2 = wallClipPlane(row, *t.cut2, t.ends);
    const WallEnds& e = t.ends;
    return py::make_tuple(coordinate(row, e.moved1, e.p1.x, &WallRow::X1),
                          coordinate(row, e.moved1, e.p1.y, &WallRow::Y1), planePoint(c1), planeNormal(c1),
                          coordinate(row, e.moved2, e.p2.x, &WallRow::X2),
                          coordinate(row, e.moved2, e.p2.y, &WallRow::Y2), planePoint(c2), planeNormal(c2));
}

// `wall` holds the ends after the wall-to-wall step and the joint ids; `wall_origin` the ends as read.
py::tuple adjustWallByBeam(py::handle wall, py::handle connectBeams, py::handle wall_origin) {
    const WallRow row = record<WallRow>(wall);
    const WallRow origin = record<WallRow>(wall_origin);
    const auto l = wallBeamLinks(row, connectBeams);
    // Joint ids come from `row`. The current ends are that row's ends, and `origin` gives the ends
    // as first read. Only four coordinates come back; no clip planes are made in this step.
    const WallEnds e = utils::adjustWallByBeam(row, rowEnds(row), rowEnds(origin), l.links);
    return py::make_tuple(coordinate(row, e.moved1, e.p1.x, &WallRow::X1),
                          coordinate(row, e.moved1, e.p1.y, &WallRow::Y1),
                          coordinate(row, e.moved2, e.p2.x, &WallRow::X2),
                          coordinate(row, e.moved2, e.p2.y, &WallRow::Y2));
}

// What a builder may know of a host's file: its schema.
Schema schemaOf(const IfcFile& f) { return Schema{!f.isIfc2x3()}; }

// Computes a plan by `build()` without the interpreter lock, as the driver's
// workers compute theirs, then emits it.
template <class Build>
ProductList emitUnlocked(const IfcFile& f, Build&& build) {
    // The plan is declared outside the block so it outlives the released section and can be
    // emitted once the lock is back.
    MemberPlan plan;
    {
        // While the lock is released, `build` must touch no host object. That is why every row,
        // link and outline is read into C++ records before this point.
        py::gil_scoped_release release;
        plan = build();
    }
    // Emitting runs after the block closes, so the lock is held again while the plan is written
    // into the host's file.
    return emit(f, plan);
}

// A member builder as the host calls it: its row and its standard floor
// become records, then `more(row)` reads what else the builder takes from the
// host (its joint links, its outline, its slabs), and the plan
// `build(row, floor, more, schema)` is computed and emitted.
template <class Row, class More, class Build>
ProductList member(py::object ifcfile, py::handle row, py::handle stdFlr, More&& more, Build&& build) {
    // Every host read happens here in this order: file, member row, floor row, then `more`. All of
    // it runs before the lock is released.
    const IfcFile f(std::move(ifcfile));
    const Row memberRow = record<Row>(row);
    const StdFlrRow floor = record<StdFlrRow>(stdFlr);
    // `extra` owns the partner rows or records that the links hold pointers into, and it lives
    // until the emit has finished.
    const auto extra = more(memberRow);
    // The schema is read from the file while the lock is still held, and the released section gets
    // it as a plain value.
    const Schema schema = schemaOf(f);
    return emitUnlocked(f, [&] { return build(memberRow, floor, extra, schema); });
}

// A builder of a member's elements that takes nothing else from the host.
template <class Row, auto Builder>
py::list elements(py::object ifcfile, py::handle row, py::handle stdFlr) {
    // Such builders need nothing else from the host, so `more` returns a placeholder 0 that the
    // build step ignores.
    return entities(member<Row>(
        std::move(ifcfile), row, stdFlr, [](const Row&) { return 0; },
        [](const Row& r, const StdFlrRow& floor, int, const Schema& schema) { return Builder(r, floor, schema); }));
}

// The one element of a member, or None when it is skipped (after its printed line).
py::object single(const ProductList& products) {
    // When a builder yields several products, only the first one's entity goes back to the host.
    return products.empty() ? py::object(py::none()) : products.front()->entity;
}

// The beam's links are placed while the lock is held. The build step reads `links.links`, which
// point into partner rows held by the same object.
py::list CreateBeam(py::object ifcfile, py::handle beam, py::handle stdFlr, py::handle connectBeams) {
    return entities(member<BeamRow>(
        std::move(ifcfile), beam, stdFlr, [&](const BeamRow& row) { return beamLinks(row, connectBeams); },
        [](const BeamRow& row, const StdFlrRow& floor, const auto& links, const Schema& schema) {
            return utils::CreateBeam(row, floor, links.links, schema);
        }));
}

// Wall-to-wall and wall-to-beam links are both read before the lock is released and passed to the
// wall builder as two lists.
py::object CreateWall(py::object ifcfile, py::handle wall, py::handle stdFlr, py::handle connectWalls,
                      py::handle connectBeams) {
    // The wall builder's products reduce to one entity, or None when it gave none.
    return single(member<WallRow>(
        std::move(ifcfile), wall, stdFlr,
        [&](const WallRow& row) { return std::pair{wallLinks(row, connectWalls), wallBeamLinks(row, connectBeams)}; },
        [](const WallRow& row, const StdFlrRow& floor, const auto& links, const Schema& schema) {
            return utils::CreateWall(row, floor, links.first.links, links.second.links, schema);
        }));
}

// The openings of one wall as the host passes them.
py::list CreateHolesInWall(py::object ifcfile, py::handle wall, py::handle wallHoles) {
    // This takes no floor row, so it skips `member` and calls emitUnlocked directly. The hole
    // records stay in `holes` while their pointers are in use.
    const IfcFile f(std::move(ifcfile));
    const WallRow row = record<WallRow>(wall);
    const std::vector<WallHoleRow> holes = records<WallHoleRow>(wallHoles);
    return entities(emitUnlocked(f, [&] { return utils::CreateHolesInWall(row, pointers(holes)); }));
}

// ---------------------------------------------------------------------------
// Slabs

// A slab outline as the host passes it (Grid.getCordByGrids); None when the
// reader could not read it.
std::optional<std::vector<grid::GridCord>> cordsArg(py::handle cords) {
    // A missing outline stays distinct from an empty one, so the slab plan can tell "not read"
    // from "read with no corners".
    if (cords.is_none()) return std::nullopt;
    return grid::hostOutline(cords);
}

// The outline, adjacent beams and slab properties are read while the lock is held. The plan gets
// pointers into the records held by `more`.
py::list CreateSlab(py::object ifcfile, py::handle slab, py::handle stdFlr, double flr_tk, py::handle cords,
                    py::handle adj_beams, py::handle slabProps) {
    return entities(member<SlabRow>(
        std::move(ifcfile), slab, stdFlr,
        [&](const SlabRow&) {
            // A std::tuple keeps the three inputs together as one `extra` value, which the build
            // step unpacks by structured binding.
            return std::tuple{cordsArg(cords), records<AdjBeamRow>(adj_beams), records<SlabPropRow>(slabProps)};
        },
        [&](const SlabRow& row, const StdFlrRow& floor, const auto& more, const Schema& schema) {
            const auto& [outline, beams, props] = more;
            // flr_tk is captured by reference and read only inside this call, while the argument
            // still exists.
            return planSlab(row, floor, flr_tk, outline, pointers(beams), pointers(props), schema);
        }));
}

// The floor's default thickness is read by the number rule, None passing as
// a default the host does not have.
py::object getSlabThick(py::handle slab, py::handle flr_tk) {
    // The result goes back through to_py, so the host gets its own value type for the thickness.
    const SlabRow row = record<SlabRow>(slab);
    return to_py(utils::getSlabThick(row, hostNum(flr_tk, "flr_tk")));
}

// (upward normal, the host's corners counter-clockwise about it): the same list
// when they already run that way.
py::tuple adjustPoints(py::list points) {
    // Only the first three points decide the normal and the winding; any further points are not
    // read for that.
    if (py::len(points) < 3) throw py::index_error("adjustPoints needs three points");
    const std::vector<Vector> corners{app::as_vector(points[0]), app::as_vector(points[1]), app::as_vector(points[2])};
    const OrientedTriangle t = utils::adjustPoints(corners);
    // When no turn is needed, the host's own list object comes back, not a copy.
    if (!t.reversed) return py::make_tuple(t.normal, points);
    py::list turned;
    // `t.order` indexes the host list, so `turned` is a new list holding the same point objects in
    // counter-clockwise order.
    for (const std::size_t i : t.order) turned.append(points[i]);
    return py::make_tuple(t.normal, turned);
}

// ---------------------------------------------------------------------------
// Folded slabs and slab openings

// The host passes two further values (the storey height and one more), which
// the solids do not depend on.
py::tuple createBooleanSolids(py::object ifcfile, py::handle slabProps, double tk, py::handle /*flr_height*/,
                              py::handle /*cc*/, py::handle points) {
    // Everything the solid builder reads (property rows and corners) is converted before the lock
    // is released.
    const IfcFile f(std::move(ifcfile));
    const std::vector<SlabPropRow> props = records<SlabPropRow>(slabProps);
    const std::vector<const SlabPropRow*> rows = pointers(props);
    // None for points stays distinct from an empty list: nullptr is passed for None, while an
    // empty list passes a pointer to no corners.
    std::optional<std::vector<Vector>> corners;
    if (!points.is_none()) {
        corners.emplace();
        for (py::handle p : points) corners->push_back(app::as_vector(p));
    }
    FoldSolids solids;
    {
        py::gil_scoped_release release;
        // The member kind given is a folded slab; the second member of that value is left empty.
        solids = utils::createBooleanSolids({MemberKind::FoldedSlab, {}}, rows, tk, corners ? &*corners : nullptr);
    }
    // Lines gathered during the build are printed only after the lock is back.
    printLines(solids.printed);
    // Each solid is emitted only when the builder produced it. An absent solid becomes None in the
    // (cut, union) pair.
    py::object cut = solids.cut ? emitSolid(f, *solids.cut) : py::none();
    py::object unite = solids.unite ? emitSolid(f, *solids.unite) : py::none();
    return py::make_tuple(cut, unite);
}

// The host passes the slab row and the floor's slab thickness too; the boxes
// depend on the panel alone.
py::list CreateHolesInSlab(py::object ifcfile, py::handle s, py::handle /*slab*/, py::handle slabHoles,
                           py::handle /*flr_tk*/) {
    // Hole rows and the panel extent are read from the host first; only the box computation runs
    // without the lock.
    const IfcFile f(std::move(ifcfile));
    const std::vector<SlabHoleRow> holes = records<SlabHoleRow>(slabHoles);
    // The panel extent comes from `s` alone, so the slab row and flr_tk that the host passes never
    // affect the openings.
    const PanelExtent extent = readPanelExtent(s);
    return entities(emitUnlocked(f, [&] { return utils::CreateHolesInSlab(extent, pointers(holes)); }));
}

// ---------------------------------------------------------------------------
// Cantilever slabs

py::object CreateCantiSlab(py::object ifcfile, py::handle cs, py::handle stdFlr, double flr_tk, py::handle slabs) {
    // The slab rows are read while the lock is held. They are grouped by grid line inside the
    // build step, which runs without the lock.
    return single(member<CantiSlabRow>(
        std::move(ifcfile), cs, stdFlr, [&](const CantiSlabRow&) { return records<SlabRow>(slabs); },
        [&](const CantiSlabRow& row, const StdFlrRow& floor, const std::vector<SlabRow>& slabRows,
            const Schema& schema) {
            return utils::CreateCantiSlab(row, floor, flr_tk, SlabsByGridLine(slabRows), schema);
        }));
}

// Unlike CreateCantiSlab, this holds the lock throughout and builds nothing into a file.
py::object getCantiSlabThick(py::handle cs, double flr_tk, py::handle slabs) {
    const CantiSlabRow row = record<CantiSlabRow>(cs);
    const std::vector<SlabRow> slabRows = records<SlabRow>(slabs);
    const CantiThickness t = utils::getCantiSlabThick(row, flr_tk, SlabsByGridLine(slabRows));
    // The builder's message, if any, is printed before the thickness is returned, so the host sees
    // it first.
    if (t.printed) printLines({*t.printed});
    return to_py(t.tk);
}

// ---------------------------------------------------------------------------
// Face geometry over the host's edge, vertex and face objects

py::object intersecLinePlane(py::object A, py::handle B, py::handle plane) {
    // The face's plane is taken from its normal at parameters (0, 0) and its centre of mass, which
    // gives one point on the plane.
    const Vector normal = app::xyzAttributes(plane.attr("normalAt")(0, 0));
    const FacePlane face{normal, app::xyzAttributes(plane.attr("CenterOfMass"))};
    const LinePlaneMeet meet = utils::intersecLinePlane(app::xyzAttributes(A), app::xyzAttributes(B), face);
    switch (meet.kind) {
        case LinePlaneMeet::Point: return py::cast(meet.point);
        // A line lying in the plane returns the host's own A object unchanged, not a new Vector.
        case LinePlaneMeet::InPlane: return A;
        // Every other kind, such as a line parallel to the plane, gives None.
        default: return py::none();
    }
}

py::tuple getPositionAndDirection(py::handle edges) {
    std::vector<FaceEdge> read;
    // Only each edge's first two vertices are read; an edge with fewer raises ValueError before
    // any geometry is computed.
    for (py::handle edge : edges) {
        py::object vertexes = edge.attr("Vertexes");
        if (py::len(vertexes) < 2) throw py::value_error("an edge has fewer than two vertices");
        read.push_back(
            {app::upperXYZAttributes(vertexes[py::int_(0)]), app::upperXYZAttributes(vertexes[py::int_(1)])});
    }
    // The base point and the two side vectors come back as a three-item tuple.
    const CornerAndSides c = utils::getPositionAndDirection(read);
    return py::make_tuple(c.basePoint, c.vx, c.vy);
}

double distance(py::handle vertex1, py::handle vertex2) {
    // Both vertices are read the same way as the edge vertices in getPositionAndDirection.
    return utils::distance(app::upperXYZAttributes(vertex1), app::upperXYZAttributes(vertex2));
}
}  // namespace
}  // namespace kormand::utils::host

// Module setup imports the host modules when Utils is imported; if one of them fails to import,
// that error is raised and Utils does not load.
PYBIND11_MODULE(Utils, m) {
    m.doc() = "Element builders and member builders: IFC elements from the rows of a model database.";

    // What the builders rest on, loaded once here.
    py::module_ App = py::module_::import("App");
    // The App module is stored once, and its DraftVecUtils and Vector attributes are exposed from
    // that same object.
    m.attr("App") = App;
    m.attr("ifcopenshell") = py::module_::import("ifcopenshell");
    m.attr("makeProfiles") = py::module_::import("Sect").attr("makeProfiles");
    m.attr("DraftVecUtils") = App.attr("DraftVecUtils");
    m.attr("Vector") = App.attr("Vector");
    m.attr("config") = py::module_::import("config");

    namespace host = kormand::utils::host;

    // --- Shared element builders --------------------------------------------------
    m.def("create_guid", &kormand::create_guid, "A new 22-character IFC GlobalId from a new time-based UUID.");
    // `mat` is kept in the signature so the host's three-argument calls still bind.
    m.def("AddMaterial", &AddMaterial, py::arg("ifcfile"), py::arg("element"), py::arg("mat"),
          "Relates the element to a new material named \"Concrete\"; mat is not read.");
    m.def("CreateAssembly", &CreateAssembly, py::arg("ifcfile"), py::arg("name"), py::arg("elements"),
          "A new IfcElementAssembly that aggregates the elements, in their order.");
    // The host keyword is "union" while the C++ parameter is `unite`, since `union` is a C++
    // keyword. The names are matched by position: cut, then union.
    m.def("CreateStraightStructure", &CreateStraightStructure, py::arg("ifcFile"), py::arg("structureType"),
          py::arg("Name"), py::arg("section"), py::arg("L"), py::arg("position"), py::arg("direction"),
          py::arg("refDirection"), py::arg("solid_position") = py::make_tuple(0.0, 0.0, 0.0),
          py::arg("solid_refDirection") = py::make_tuple(1.0, 0.0, 0.0),
          py::arg("solid_direction") = py::make_tuple(0.0, 0.0, 1.0), py::arg("clip_planes") = py::none(),
          py::arg("section2") = py::none(), py::arg("cut") = py::none(), py::arg("union") = py::none(),
          "A new element whose body is the section extruded (tapered, clipped, united, cut) in its member frame.");
    // No defaults are given here, so every argument of the arc builder is required.
    m.def("CreateArcStructure", &CreateArcStructure, py::arg("ifcFile"), py::arg("structureType"), py::arg("Name"),
          py::arg("section"), py::arg("axis"), py::arg("angle"), py::arg("position"), py::arg("direction"),
          py::arg("refDirection"), "A new element whose body is the section revolved about the axis by angle degrees.");

    // --- Sections -------------------------------------------------------------------
    m.def("IsTaper", &kormand::utils::IsTaper, py::arg("kind"), "Whether the section kind is tapered.");
    // `kind` is taken as a number, and the parameter list may hold numbers or texts; both are
    // turned into texts.
    m.def("getHeightOfSect", &getHeightOfSect, py::arg("kind"), py::arg("paras"),
          "The depth of a section from its kind and parameter list.");
    m.def("reviseDirection", &reviseDirection, py::arg("v"), py::arg("kind"), py::arg("paras"),
          "A tapered beam's extrusion vector tilted so that both end sections stay flush with its top.");

    // --- Offset centre lines and eccentric joints of beams and walls ------------------
    m.def("findIntersection", &host::findIntersection, py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"),
          py::arg("x3"), py::arg("y3"), py::arg("x4"), py::arg("y4"),
          "The crossing point (px, py) of the line through (x1, y1), (x2, y2) and the line through "
          "(x3, y3), (x4, y4).");
    // `type` follows the memberLine rule: "beam" reads a beam row, anything else a wall row.
    m.def("getCentLineOffset", &host::getCentLineOffset, py::arg("element"), py::arg("type"),
          "The two ends of a member's reference line moved to the left by its eccentricity "
          "(type \"beam\" or a wall row).");
    // The target and reference must be linked at jt; the link is checked before the distance is
    // computed.
    m.def("reviseEcc", &host::reviseEcc, py::arg("target"), py::arg("reference"), py::arg("jt"), py::arg("type"),
          "Signed distance from target's end at joint jt to where the two offset centre lines cross.");

    // --- Columns ----------------------------------------------------------------------
    m.def("CreateColumn", &host::elements<kormand::ColumnRow, &kormand::utils::CreateColumn>, py::arg("ifcfile"),
          py::arg("column"), py::arg("stdFlr"),
          "The elements of one column row: one column, or the assembly of a two-material column; "
          "empty when skipped.");

    // --- Beams ------------------------------------------------------------------------
    m.def("CreateBeam", &host::CreateBeam, py::arg("ifcfile"), py::arg("beam"), py::arg("stdFlr"),
          py::arg("connectBeams"),
          "The products of one beam row, trimmed at its joints: one beam, or the assembly of a composite beam; "
          "empty when skipped.");
    // Trimming runs on the host's link pairs, exactly as CreateBeam reads them.
    m.def("adjustBeam", &host::adjustBeam, py::arg("beam"), py::arg("connectBeams"),
          "The beam's plan ends trimmed at its joints and the clip planes of its skew ends: "
          "(x1, y1, p_plane1, v_plane1, x2, y2, p_plane2, v_plane2).");

    // --- Secondary beams ----------------------------------------------------------------
    m.def("CreateSubBeam", &host::elements<kormand::SubBeamRow, &kormand::utils::CreateSubBeam>, py::arg("ifcfile"),
          py::arg("beam"), py::arg("stdFlr"),
          "The elements of one secondary-beam row: one beam, or the assembly of a two-material one; "
          "empty when skipped.");

    // --- Braces -------------------------------------------------------------------------
    m.def("CreateBrace", &host::elements<kormand::BraceRow, &kormand::utils::CreateBrace>, py::arg("ifcfile"),
          py::arg("brace"), py::arg("stdFlr"),
          "The elements of one brace row: one member, or the assembly of a two-material brace; "
          "empty when skipped.");

    // --- Slabs --------------------------------------------------------------------------
    m.def("CreateSlab", &host::CreateSlab, py::arg("ifcfile"), py::arg("slab"), py::arg("stdFlr"), py::arg("flr_tk"),
          py::arg("cords"), py::arg("adj_beams"), py::arg("slabProps"),
          "The panels of one slab row: one plate, the two triangles of a warped quadrilateral, or none.");
    // flr_tk may be None, which is passed to the thickness rule as a default the host does not
    // have.
    m.def("getSlabThick", &host::getSlabThick, py::arg("slab"), py::arg("flr_tk"),
          "The slab's thickness: 9999 is the floor's default, 0 the nominal 10.");
    // When no turn is needed, the list returned is the argument itself.
    m.def("adjustPoints", &host::adjustPoints, py::arg("points"),
          "(normal, points): a triangle's upward normal and its corners counter-clockwise about it.");
    // `flr_height` and `cc` are accepted but not read, and `points` defaults to None.
    m.def("createBooleanSolids", &host::createBooleanSolids, py::arg("ifcfile"), py::arg("slabProps"), py::arg("tk"),
          py::arg("flr_height"), py::arg("cc"), py::arg("points") = py::none(),
          "The (cut, union) solids of a folded slab's panel in its member frame; either None when left out.");

    // --- Cantilever slabs ---------------------------------------------------------------
    m.def("CreateCantiSlab", &host::CreateCantiSlab, py::arg("ifcfile"), py::arg("cs"), py::arg("stdFlr"),
          py::arg("flr_tk"), py::arg("slabs"),
          "The one IfcSlab of a cantilever-slab row, a strip beside its straight or arc edge; None when the "
          "cantilever is skipped after a printed line.");
    // Unlike CreateCantiSlab, this holds the interpreter lock throughout and writes nothing into a
    // file.
    m.def("getCantiSlabThick", &host::getCantiSlabThick, py::arg("cs"), py::arg("flr_tk"), py::arg("slabs"),
          "The thickness of a cantilever slab: its own, the floor default for 9999, or for 0 that of the first "
          "slab bounded by its grid line (the floor default, after a printed line, when no slab is).");

    // --- Slab openings ------------------------------------------------------------------
    m.def("CreateHolesInSlab", &host::CreateHolesInSlab, py::arg("ifcfile"), py::arg("s"), py::arg("slab"),
          py::arg("slabHoles"), py::arg("flr_tk"),
          "The openings of a slab panel, one IfcOpeningElement per rectangular row, in row order.");

    // --- Walls --------------------------------------------------------------------------
    m.def("CreateWall", &host::CreateWall, py::arg("ifcfile"), py::arg("wall"), py::arg("stdFlr"),
          py::arg("connectWalls"), py::arg("connectBeams"),
          "The IfcWall of one wall row, run into the walls and beams joined at its ends; None when the wall "
          "cannot stand (after a printed line).");
    // The clip planes are built from the trimmed ends, not from the row's own ends.
    m.def("adjustWallByWall", &host::adjustWallByWall, py::arg("wall"), py::arg("connectWalls"),
          "The wall's plan ends run into the walls joined at them, and the clip planes of its skew ends "
          "in its member frame: (x1, y1, p_plane1, v_plane1, x2, y2, p_plane2, v_plane2).");
    // `wall` carries the ends after the wall-to-wall step and `wall_origin` the ends as read; the
    // two are not interchangeable.
    m.def("adjustWallByBeam", &host::adjustWallByBeam, py::arg("wall"), py::arg("connectBeams"),
          py::arg("wall_origin"),
          "The wall's plan ends extended to the far face of the beams joined at them: (x1, y1, x2, y2).");

    // --- Wall openings ------------------------------------------------------------------
    m.def("CreateHolesInWall", &host::CreateHolesInWall, py::arg("ifcfile"), py::arg("wall"), py::arg("wallHoles"),
          "The openings of one wall row, one IfcOpeningElement \"Wall_Hole\" per usable opening row, in row order; "
          "the caller relates them to the wall.");

    // --- Faces of the host's solids -------------------------------------------------------
    m.def("intersecLinePlane", &host::intersecLinePlane, py::arg("A"), py::arg("B"), py::arg("plane"),
          "Where the line through A and B meets the plane of the face: a new Vector, A itself when the line lies "
          "in the plane, None when it runs parallel to it.");
    // pos_only after `edges` makes it positional-only, so the host cannot pass it by keyword.
    m.def("getPositionAndDirection", &host::getPositionAndDirection, py::arg("edges"), py::pos_only(),
          "(basePoint, vx, vy): where the lowest edge along X meets the leftmost other edge, and the two sides "
          "from there.");
    // Both vertices are read through the same coordinate attributes as the edge vertices.
    m.def("distance", &host::distance, py::arg("vertex1"), py::arg("vertex2"),
          "The 3-D distance of two vertices.");
}
