/*
 * Spells every member, element, part, copy and printed-line name by joining a fixed prefix or
 * suffix to the id's text from Num::str; Member::name chooses the prefix by kind, element differs
 * from it only for columns, and the free functions compose these two.
 */
#include "core/names.hpp"

namespace kormand {

std::string Member::name() const {
    switch (kind) {
        case MemberKind::None: return {};
        case MemberKind::Beam: return "Beam_" + id.str();
        case MemberKind::SubBeam: return "SubBeam_" + id.str();
        case MemberKind::Column: return "Column_" + id.str();
        case MemberKind::Brace: return "Brace_" + id.str();
        case MemberKind::Wall: return "Wall_" + id.str();
        case MemberKind::Slab: return "Slab_" + id.str();
        case MemberKind::CantiSlab: return "CantiSlab_" + id.str();
        case MemberKind::SlabHole: return "SlabHole_" + id.str();
        case MemberKind::Floor: return "floor " + id.str();
        case MemberKind::FloorByID: return "floor (ID " + id.str() + ")";
        case MemberKind::StdFlr: return "standard floor " + id.str();
        // Takes no id, because the host's fold call gives none.
        case MemberKind::FoldedSlab: return "folded slab";
    }
    // Reached only by a kind value outside the enumerators.
    return {};
}

std::string Member::element() const {
    if (kind == MemberKind::Column) return "Columm_" + id.str();
    return name();
}

std::string outerPart(const std::string& name) { return name + "_1"; }

std::string innerPart(const std::string& name) { return name + "_2"; }

std::string columnOuterPart(const Num& id) { return outerPart(Member{MemberKind::Column, id}.name()); }

// The inner part builds on element, the outer on name: id 4 gives Column_4_1 and Columm_4_2.
std::string columnInnerPart(const Num& id) { return innerPart(Member{MemberKind::Column, id}.element()); }

std::string clonedName(const std::string& name) { return name + "_cloned"; }

std::string floorDescription(const Num& no) { return "Floor_" + no.str(); }

std::string slabTriangleName(const Num& slabId, int k) {
    return Member{MemberKind::Slab, slabId}.name() + "_" + std::to_string(k);
}

std::string slabLineName(const Member& slab) {
    // Any other kind, FoldedSlab included, gets the bare word without an id.
    return slab.kind == MemberKind::Slab ? "楼板" + slab.id.str() : "楼板";
}

std::string slabOpeningLineName(const Num& id) { return "楼板洞口" + id.str(); }

std::string gridLineLine(const std::string& id) { return "ID " + id + "网格线未定义或有错误"; }

// A secondary beam is printed under the Beam_ prefix here.
std::string subBeamKindLineName(const Num& id) { return Member{MemberKind::Beam, id}.name(); }

std::string boxHollowName(const Num& beamId) { return "Hole_" + beamId.str(); }

}  // namespace kormand
