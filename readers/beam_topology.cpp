// Which beam each end of a straight beam is trimmed against.
//
//   at the end's joint                                           partner
//   a column stands on the joint                                 none
//   no column, but a wall has an end at the joint                none
//   no candidate                                                 none
//   one candidate at the own level, in line with the beam        none
//   one candidate at the own level, not in line                  that candidate
//   two or more at the own level, exactly two in all, in line
//     with each other and the first at right angles to the beam  the first of the two
//   two or more at the own level, any other case                 none
//   none at the own level, at least one not in line              the first such candidate
//   none at the own level, all in line with the beam             none
//
// Candidates are the straight, near-horizontal beams with an end at the joint,
// rigid links left out, in the order of the floor's beam list.
#include <algorithm>
#include <optional>

#include "readers/beam.hpp"

namespace kormand::readers::beam {

namespace {

using Candidates = std::optional<std::vector<const BeamRow*>>;

// The search for one beam's partners: the beam, its standard floor and its plan vector.
struct PartnerSearch {
    const BeamRow& beam;
    const FloorJoints& floor;
    app::Vector v;

    // The candidates at one joint; none when a column or a wall end blocks it.
    Candidates getByJoint(const Num& jtID) const {
        const FloorJoints::Joint& joint = floor.at(jtID);
        if (joint.column) return std::nullopt;
        if (!joint.walls.empty()) return std::nullopt;
        // Every beam of the floor has its arc marker compared with 0 before its joints are looked at.
        if (const BeamRow* b = floor.beamWithoutArcMarker()) arcMarker(*b);
        std::vector<const BeamRow*> out;
        for (const BeamRow* b : joint.beams) {
            if (!(arcMarker(*b) > 0)) continue;
            if (sameRow(*b, beam)) continue;
            if (!isHorizontal(*b)) continue;
            if (isRigid(*b)) continue;
            out.push_back(b);
        }
        return out;
    }

    // Candidates grouped by their end-1 level, whichever end meets the joint;
    // groups in the order their levels first appear.
    static std::vector<std::pair<double, std::vector<const BeamRow*>>> groupByZ(
        const std::vector<const BeamRow*>& beams) {
        std::vector<std::pair<double, std::vector<const BeamRow*>>> groups;
        for (const BeamRow* b : beams) {
            const double key = endLevel1(*b);
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
            if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
            it->second.push_back(b);
        }
        return groups;
    }

    // The candidates that may give the partner. The own level is the beam's
    // end-1 level at both of its ends, matched exactly.
    Candidates preProcess(const Candidates& beams) const {
        if (!beams || beams->empty()) return beams;
        const auto groups = groupByZ(*beams);
        const double z = endLevel1(beam);
        const auto own = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == z; });
        if (own != groups.end() && own->second.size() == 1) {
            const BeamRow* c = own->second.front();
            if (isColinear(v, planVector(*c))) return std::nullopt;
            return std::vector<const BeamRow*>{c};
        }
        if (own != groups.end()) return beams;
        for (const BeamRow* c : *beams)
            if (!isColinear(v, planVector(*c))) return std::vector<const BeamRow*>{c};
        return std::nullopt;
    }

    void link(int end, const Num& joint, const Candidates& candidates, std::vector<BeamLink>& links) const {
        const Candidates reduced = preProcess(candidates);
        if (!reduced || reduced->empty()) return;
        if (reduced->size() == 1 || isTwoPerp(beam, *reduced)) links.push_back({end, joint, reduced->front()});
    }
};

}  // namespace

std::optional<std::vector<BeamLink>> getConnectBeams(const BeamRow& beam, const FloorJoints& floor) {
    const PartnerSearch search{beam, floor, planVector(beam)};
    if (arcMarker(beam) < 0) return std::nullopt;
    const Candidates at1 = search.getByJoint(beam.Jt1ID);
    const Candidates at2 = search.getByJoint(beam.Jt2ID);
    std::vector<BeamLink> links;
    search.link(1, beam.Jt1ID, at1, links);
    search.link(2, beam.Jt2ID, at2, links);
    return links;
}

}  // namespace kormand::readers::beam
