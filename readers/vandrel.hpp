// Module Vandrel without its binding: the wall and wall-opening readers and
// the wall joint topology, as the driver calls them.
#pragma once

#include <vector>

#include "app/vector.hpp"
#include "readers/joints.hpp"
#include "readers/rows.hpp"

namespace kormand::readers::vandrel {

// Every wall segment of the model, all standard floors, ordered by standard floor.
std::vector<WallRow> getVandrels(py::handle conn);

// The openings on grid line `gridID` of standard floor `stdFlrID` (both bound as
// values, as the caller passes them).
std::vector<WallHoleRow> getWallHoles(py::handle conn, py::handle stdFlrID, py::handle gridID);

// The in-line test of the joint topologies (readers/joints.hpp).
using readers::isColinear;

// A wall stands between the joints of its grid line: the error, naming the
// wall in the database's terms, when its grid line is missing, an end of it
// has no joint, or a joint has no plan point (core/finite.hpp). Checked before
// the wall's ends are read, by the conversion for every wall of a standard
// floor and by the builders the host calls.
void requireEnds(const WallRow& wall);

// The wall met at an angle at one end of a wall.
struct WallLink {
    int end;               // 1 or 2
    Num joint;             // the wall's own Jt1ID (end 1) or Jt2ID (end 2)
    const WallRow* partner;
};

// The beams framing into one end of a wall, in the order of the floor's beams; never empty.
struct WallBeamsLink {
    int end;
    Num joint;
    std::vector<const BeamRow*> beams;
};

// The links of a pair that a host hands in as (joint id, wall row) or (joint
// id, beam rows): one at each end of the wall at `joint` (end 1 when it is the
// wall's Jt1ID, end 2 when it is its Jt2ID, both when both are). Every member
// of a link has an end at its joint: a joint that is neither end joint of the
// wall, or of a member joined to it, is a ValueError naming that member, the
// joint and the members on the other side of the link.
std::vector<WallLink> linksAt(const WallRow& wall, const Num& joint, const WallRow& partner);
std::vector<WallBeamsLink> linksAt(const WallRow& wall, const Num& joint, const std::vector<const BeamRow*>& beams);
// The same check without the links, for a host's call that takes two walls and
// a joint.
void requireLink(const WallRow& wall, const Num& joint, const WallRow& partner);

// At most one link per end, end 1 first. `floor` indexes the wall's standard floor.
std::vector<WallLink> getConnectWalls(const WallRow& wall, const FloorJoints& floor);
std::vector<WallBeamsLink> getConnectBeams(const WallRow& wall, const FloorJoints& floor);

}  // namespace kormand::readers::vandrel
