// Joint links as a host hands them in: which end of the member a link
// concerns. The topologies (beam_topology.cpp, wall_topology.cpp) make their
// links at a known end; a link made by hand is placed here, by its joint id.
//
// One rule holds for both members of a link: each has an end at the link's
// joint. A member whose two ends share that joint is linked at both ends, as
// the topologies link it.
#include <string>
#include <utility>

#include "core/names.hpp"
#include "readers/beam.hpp"
#include "readers/vandrel.hpp"

namespace kormand::readers {

namespace {

// The ends of `member` at `joint`: end 1, end 2, or both. A joint that is
// neither of its end joints is an error naming the member, the joint and what
// the link joins it to (`partners()`).
template <class Row, class Names>
std::vector<int> endsAt(const Row& member, const Num& joint, Names&& partners) {
    std::vector<int> ends;
    if (same_value(joint, member.Jt1ID)) ends.push_back(1);
    if (same_value(joint, member.Jt2ID)) ends.push_back(2);
    if (ends.empty())
        throw py::value_error(memberOf(member).name() + ": joint " + joint.str() + " of its link to " + partners() +
                              " is neither of its end joints (" + member.Jt1ID.str() + ", " + member.Jt2ID.str() +
                              ")");
    return ends;
}

// Checks that both members of a link have an end at its joint.
template <class Row, class Partner>
std::vector<int> linkedEnds(const Row& member, const Num& joint, const Partner& partner) {
    const std::vector<int> ends = endsAt(member, joint, [&] { return memberOf(partner).name(); });
    endsAt(partner, joint, [&] { return memberOf(member).name(); });
    return ends;
}

}  // namespace

void beam::requireLink(const BeamRow& beam, const Num& joint, const BeamRow& partner) {
    linkedEnds(beam, joint, partner);
}

void vandrel::requireLink(const WallRow& wall, const Num& joint, const WallRow& partner) {
    linkedEnds(wall, joint, partner);
}

std::vector<beam::BeamLink> beam::linksAt(const BeamRow& beam, const Num& joint, const BeamRow& partner) {
    std::vector<BeamLink> links;
    for (const int end : linkedEnds(beam, joint, partner)) links.push_back({end, joint, &partner});
    return links;
}

std::vector<vandrel::WallLink> vandrel::linksAt(const WallRow& wall, const Num& joint, const WallRow& partner) {
    std::vector<WallLink> links;
    for (const int end : linkedEnds(wall, joint, partner)) links.push_back({end, joint, &partner});
    return links;
}

std::vector<vandrel::WallBeamsLink> vandrel::linksAt(const WallRow& wall, const Num& joint,
                                                      const std::vector<const BeamRow*>& beams) {
    const std::vector<int> ends = endsAt(wall, joint, [&] {
        if (beams.empty()) return std::string("no beam");
        std::string out;
        for (const BeamRow* b : beams) out += (out.empty() ? "" : ", ") + memberOf(*b).name();
        return out;
    });
    const Member name = memberOf(wall);
    for (const BeamRow* b : beams) endsAt(*b, joint, [&] { return name.name(); });
    std::vector<WallBeamsLink> links;
    for (const int end : ends) links.push_back({end, joint, beams});
    return links;
}

}  // namespace kormand::readers
