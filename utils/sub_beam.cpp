#include "utils/sub_beam.hpp"

#include "readers/joints.hpp"
#include "sect/sect.hpp"
#include "utils/linear_member.hpp"
#include "utils/sections.hpp"
#include "utils/structure.hpp"

namespace kormand::utils {

ProductList CreateSubBeam(const IfcFile& f, const SubBeamRow& row, const StdFlrRow& stdFlr) {
    const std::string id = row.ID.str();
    auto number = [&](const Num& v, const char* field) { return numberOf(v, "SubBeam_", row.ID, field); };
    const double flrHeight = storeyHeight(stdFlr);
    const double x1 = number(row.X1, "X1"), y1 = number(row.Y1, "Y1");
    const double x2 = number(row.X2, "X2"), y2 = number(row.Y2, "Y2");
    const double z1 = flrHeight + number(row.HDiff1, "HDiff1"), z2 = flrHeight + number(row.HDiff2, "HDiff2");
    if (!row.ShapeVal) throw py::type_error("SubBeam_" + id + ": the section text (ShapeVal) is None");
    const Paras paras = splitParas(*row.ShapeVal);
    const double kind = row.Kind.v;  // NaN for none: a kind without a profile
    Vector vBeam(x2 - x1, y2 - y1, z2 - z1);

    IfcSection section;
    py::list profiles = sect::makeProfiles(f, kind, *row.ShapeVal);
    if (profiles.empty()) {
        // Secondary beams report an undefined section under the beams' prefix.
        report("Beam_" + id + ", 截面类型" + row.Kind.str() + "未定义");
        return {};
    }
    // Two ends on one plan point give the beam no direction across it.
    if (Vector(x1, y1, 0.0) == Vector(x2, y2, 0.0)) {
        report("SubBeam_" + id + ", 两端点平面位置重合，未生成");
        return {};
    }
    const bool tapered = IsTaper(kind) && profiles.size() > 1;
    if (tapered) vBeam = reviseDirection(vBeam, kind, paras);
    const double height = getHeightOfSect(kind, paras);

    StraightStructure s;
    s.structureType = "Beam";
    s.name = "SubBeam_" + id;
    s.section = profiles[0];
    s.L = vBeam.Length();
    // Half the depth straight below the top at end 1, not across a sloped axis.
    s.position = Vector(x1, y1, z1 - height / 2);
    s.direction = Vector(vBeam).normalize();
    s.refDirection = vBeam.cross(Vector(0.0, 0.0, 1.0)).normalize();
    if (tapered) s.section2 = profiles[1];
    ProductPtr beam = CreateStraightStructure(f, s);
    if (tapered || profiles.size() < 2) return {beam};

    s.section = profiles[1];
    return compositeMember(f, beam, std::move(s), "SubBeam_" + id);
}

}  // namespace kormand::utils
