// Stand-in emitter for the plans of cantilever slabs (a section profile swept
// straight or revolved), until the shared emitter replaces it.
#include "utils/emit.hpp"
#include "sect/sect.hpp"
#include "utils/structure.hpp"
namespace kormand::utils {
ProductList emit(const IfcFile& f, const MemberPlan& plan) {
    IfcSection section;
    for (const auto& l : plan.printed) py::print(l);
    ProductList out;
    for (const ElementPlan& e : plan.elements) {
        if (auto* sb = std::get_if<StraightBody>(&e.body)) {
            const auto& sp = std::get<SectionProfile>(sb->section);
            py::list profiles = sect::makeProfiles(f, sp.kind, sp.shapeValue);
            py::object prof = profiles[sp.index];
            StraightStructure s;
            s.structureType = e.structureType; s.name = e.name; s.section = prof; s.L = sb->L;
            s.position = e.position; s.direction = e.direction; s.refDirection = e.refDirection;
            out.push_back(CreateStraightStructure(f, s));
        } else {
            const auto& ab = std::get<ArcBody>(e.body);
            const auto& sp = std::get<SectionProfile>(ab.section);
            py::list profiles = sect::makeProfiles(f, sp.kind, sp.shapeValue);
            py::object prof = profiles[sp.index];
            py::object axis = f.create("IfcAxis1Placement", f.point(ab.axisLocation), f.create("IfcDirection", coords(ab.axisDirection)));
            ArcStructure a;
            a.structureType = e.structureType; a.name = e.name; a.section = prof; a.axis = axis; a.angle = ab.angle;
            a.position = e.position; a.direction = e.direction; a.refDirection = e.refDirection;
            out.push_back(CreateArcStructure(f, a));
        }
    }
    return out;
}
}
