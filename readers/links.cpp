// Joint links as a host hands them in: which end of the member a link
// concerns. The topologies (beam_topology.cpp, wall_topology.cpp) make their
// links at a known end; a link made by hand is placed here, by its joint id.
#include <string>
#include <utility>

#include "core/names.hpp"
#include "readers/beam.hpp"
#include "readers/vandrel.hpp"

namespace kormand {

namespace {

// 1 when `joint` is the member's end-1 joint, else 2 when it is its end-2
// joint (a member whose ends share one joint takes its links at end 1). A
// joint that is neither belongs to no end of the member: an error naming the
// member and what the link joins it to (`partners()`).
template <class Names>
int endAt(const Member& member, const Num& jt1, const Num& jt2, const Num& joint, Names&& partners) {
    if (same_value(joint, jt1)) return 1;
    if (same_value(joint, jt2)) return 2;
    throw py::value_error(member.name() + ": joint " + joint.str() + " of its link to " + partners() +
                          " is neither of its end joints (" + jt1.str() + ", " + jt2.str() + ")");
}

}  // namespace

beam::BeamLink beam::linkAt(const BeamRow& beam, const Num& joint, const BeamRow& partner) {
    auto names = [&] { return Member{MemberKind::Beam, partner.BeamID}.name(); };
    return {endAt({MemberKind::Beam, beam.BeamID}, beam.Jt1ID, beam.Jt2ID, joint, names), joint, &partner};
}

vandrel::WallLink vandrel::linkAt(const WallRow& wall, const Num& joint, const WallRow& partner) {
    auto names = [&] { return Member{MemberKind::Wall, partner.WallID}.name(); };
    return {endAt({MemberKind::Wall, wall.WallID}, wall.Jt1ID, wall.Jt2ID, joint, names), joint, &partner};
}

vandrel::WallBeamsLink vandrel::linkAt(const WallRow& wall, const Num& joint, std::vector<const BeamRow*> beams) {
    auto names = [&] {
        if (beams.empty()) return std::string("no beam");
        std::string out;
        for (const BeamRow* b : beams) out += (out.empty() ? "" : ", ") + Member{MemberKind::Beam, b->BeamID}.name();
        return out;
    };
    const int end = endAt({MemberKind::Wall, wall.WallID}, wall.Jt1ID, wall.Jt2ID, joint, names);
    return {end, joint, std::move(beams)};
}

}  // namespace kormand
