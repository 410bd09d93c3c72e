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
        case MemberKind::FoldedSlab: return "folded slab";
    }
    return {};
}

std::string Member::element() const {
    if (kind == MemberKind::Column) return "Columm_" + id.str();
    return name();
}

std::string columnOuterPart(const Num& id) { return Member{MemberKind::Column, id}.name() + "_1"; }

std::string columnInnerPart(const Num& id) { return Member{MemberKind::Column, id}.element() + "_2"; }

std::string subBeamKindLineName(const Num& id) { return Member{MemberKind::Beam, id}.name(); }

std::string boxHollowName(const Num& beamId) { return "Hole_" + beamId.str(); }

}  // namespace kormand
