// Module Beam without its binding: the beam reader, the beam predicates and
// the beam joint topology, as the driver calls them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/vector.hpp"
#include "readers/joints.hpp"
#include "readers/rows.hpp"

namespace kormand::readers::beam {

// Every beam segment of the model, all standard floors, ordered by standard floor.
std::vector<BeamRow> getBeams(py::handle conn);

// Level of end 1 (HDiff1 + ZDiff1) and of end 2 (HDiff2 + ZDiff2), from the storey top.
double endLevel1(const BeamRow& beam);
double endLevel2(const BeamRow& beam);

// End levels differ by less than half the plan length (a slope under 1 in 2).
bool isHorizontal(const BeamRow& beam);
// The in-line test of the joint topologies (readers/joints.hpp).
using readers::isColinear;
// `beams` are exactly two rows in line with each other (within 6 degrees) and
// the first of them is at right angles (within 6 degrees) to `beam`.
bool isTwoPerp(const BeamRow& beam, std::span<const BeamRow* const> beams);
// A rigid link: material 10, or section items 1 and 2 both the text "100".
bool isRigid(const BeamRow& beam);

// The partner of one beam end: the joint id of that end and the partner beam.
struct BeamLink {
    int end;               // 1 or 2
    Num joint;             // the beam's own Jt1ID (end 1) or Jt2ID (end 2)
    const BeamRow* partner;
};

// The links of a pair that a host hands in as (joint id, partner row): one at
// each end of the beam at `joint` (end 1 when it is the beam's Jt1ID, end 2
// when it is its Jt2ID, both when both are). Both beams of a link have an end
// at its joint: a joint that is neither end joint of the beam, or of the
// partner, is a ValueError naming that beam, the joint and the other beam.
std::vector<BeamLink> linksAt(const BeamRow& beam, const Num& joint, const BeamRow& partner);
// The same check without the links, for a host's call that takes two beams
// and a joint.
void requireLink(const BeamRow& beam, const Num& joint, const BeamRow& partner);

// The beams joined to `beam` at its two ends, end 1 first, at most one per end;
// none (no list at all) for an arc beam. `floor` indexes the beam's standard floor.
std::optional<std::vector<BeamLink>> getConnectBeams(const BeamRow& beam, const FloorJoints& floor);

}  // namespace kormand::readers::beam
