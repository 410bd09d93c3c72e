#include "utils/beam.hpp"

#include "readers/joints.hpp"
#include "sect/sect.hpp"
#include "utils/linear_member.hpp"
#include "utils/structure.hpp"

namespace kormand::utils {

namespace {

const Vector up(0.0, 0.0, 1.0);

}  // namespace

ProductList CreateBeam(const IfcFile& f, const BeamRow& row, const StdFlrRow& stdFlr,
                       std::span<const beam::BeamLink> connectBeams) {
    const std::string id = row.BeamID.str();
    auto number = [&](const Num& v, const char* field) { return numberOf(v, "Beam_", row.BeamID, field); };

    // End top heights first: a row whose heights are not numbers fails even when it would be skipped.
    const double flrHeight = storeyHeight(stdFlr);
    const double z1 = flrHeight + number(row.HDiff1, "HDiff1") + number(row.ZDiff1, "ZDiff1");
    const double z2 = flrHeight + number(row.HDiff2, "HDiff2") + number(row.ZDiff2, "ZDiff2");
    if (!row.ShapeVal) throw py::type_error("Beam_" + id + ": the section text (ShapeVal) is None");

    // Rigid links (material 10, or section items 1 and 2 both "100") are not built.
    if (beam::isRigid(row)) return {};

    // Trimming at the joints: the ends move, the heights stay.
    BeamTrim trim;
    if (beam::isHorizontal(row) && !connectBeams.empty()) {
        trim = adjustBeam(row, connectBeams);
    } else {
        trim.x1 = number(row.X1, "X1"), trim.y1 = number(row.Y1, "Y1");
        trim.x2 = number(row.X2, "X2"), trim.y2 = number(row.Y2, "Y2");
        trim.planLength = Vector(trim.x2 - trim.x1, trim.y2 - trim.y1, 0.0).Length();
    }

    // Two ends on one plan point give the beam no direction across it.
    if (Vector(trim.x1, trim.y1, 0.0) == Vector(trim.x2, trim.y2, 0.0)) {
        IfcSection section;
        report("Beam_" + id + ", 两端点平面位置重合，未生成");
        return {};
    }

    const BeamCourse course{row,
                            id,
                            row.Kind.v,  // NaN for none: a kind without a profile
                            *row.ShapeVal,
                            splitParas(*row.ShapeVal),
                            number(row.Ecc, "Ecc"),
                            z1,
                            z2,
                            trim};

    // Arc beams, whatever their kind, and the haunched kinds 21 and 23 take roads of their own.
    if (arcMarker(row) < 0) return arcBeam(f, course);
    if (course.kind == 21 || course.kind == 23) return haunchedBeam(f, course);
    return straightBeam(f, course);
}

ProductList straightBeam(const IfcFile& f, const BeamCourse& b) {
    const BeamTrim& t = b.trim;
    Vector vBeam(t.x2 - t.x1, t.y2 - t.y1, b.z2 - b.z1);

    IfcSection section;
    py::list profiles = sect::makeProfiles(f, b.kind, b.shapeValue);
    if (profiles.empty()) {
        report("Beam_" + b.id + ", 截面类型" + b.row.Kind.str() + "未定义");
        return {};
    }
    const bool tapered = IsTaper(b.kind) && profiles.size() > 1;
    // A tapered beam's axis runs from the start section's centre to the end
    // section's, so that its top stays on the line through both top points.
    if (tapered) vBeam = reviseDirection(vBeam, b.kind, b.paras);
    const double h = getHeightOfSect(b.kind, b.paras);

    Vector left = up.cross(vBeam);
    left.normalize();
    StraightStructure s;
    s.structureType = "Beam";
    s.name = "Beam_" + b.id;
    s.section = profiles[0];
    s.L = vBeam.Length();
    s.position = Vector(t.x1, t.y1, b.z1 - h / 2) + left * b.ecc;
    s.direction = Vector(vBeam).normalize();
    s.refDirection = vBeam.cross(up).normalize();
    for (const JointPlane& p : t.planesOnAxis(s.L)) s.clipPlanes.push_back({p.point, p.normal});
    if (tapered) s.section2 = profiles[1];
    ProductPtr beam = CreateStraightStructure(f, s);

    if (b.z1 != b.z2) {
        const BeamRow& r = b.row;
        beam->entity.attr("Description") =
            "(" + r.ZDiff1.str() + "," + r.HDiff1.str() + "), (" + r.ZDiff2.str() + "," + r.HDiff2.str() + ")";
    }
    if (tapered || profiles.size() < 2) return {beam};

    s.section = profiles[1];
    return compositeMember(f, beam, std::move(s), "Beam_" + b.id);
}

}  // namespace kormand::utils
