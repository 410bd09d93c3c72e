// What meets a wall at its two ends.
//
// getConnectWalls, per end:
//   a column of material 6 stands on the joint                       nothing
//   no other wall, or two or more other walls at the joint           nothing
//   one other wall, curved (arc marker not above 0)                  nothing
//   one other wall, straight, in line with the wall                  nothing
//   one other wall, straight, at an angle                            that wall
//
// getConnectBeams, per end:
//   another wall at the joint in line with the wall                  nothing
//   a column (any material) stands on the joint                      nothing
//   straight beams with an end there, those in line left out         those beams, if any
#include "readers/vandrel.hpp"

namespace kormand::readers::vandrel {

std::vector<WallLink> getConnectWalls(const WallRow& wall, const FloorJoints& floor) {
    const app::Vector d = planVector(wall);
    std::vector<WallLink> links;
    for (const int end : {1, 2}) {
        const Num& j = wall.*endJoint<WallRow>(end);
        const FloorJoints::Joint& joint = floor.at(j);
        if (joint.column6) continue;
        const WallRow* other = nullptr;
        int others = 0;
        for (const WallRow* w : joint.walls) {
            if (sameRow(*w, wall)) continue;
            other = w;
            if (++others > 1) break;
        }
        if (others != 1) continue;
        if (!(arcMarker(*other) > 0)) continue;
        if (isColinear(d, planVector(*other))) continue;
        links.push_back({end, j, other});
    }
    return links;
}

std::vector<WallBeamsLink> getConnectBeams(const WallRow& wall, const FloorJoints& floor) {
    const app::Vector d = planVector(wall);
    std::vector<WallBeamsLink> links;
    for (const int end : {1, 2}) {
        const Num& j = wall.*endJoint<WallRow>(end);
        const FloorJoints::Joint& joint = floor.at(j);
        bool continued = false;  // another wall continues this one at the joint
        for (const WallRow* w : joint.walls) {
            if (sameRow(*w, wall)) continue;
            if (isColinear(d, planVector(*w))) {
                continued = true;
                break;
            }
        }
        if (continued) continue;
        if (joint.column) continue;
        // Every beam of the floor has its arc marker compared with 0 before its joints are looked at.
        if (const BeamRow* b = floor.beamWithoutArcMarker()) arcMarker(*b);
        std::vector<const BeamRow*> beams;
        for (const BeamRow* b : joint.beams)
            if (arcMarker(*b) > 0 && !isColinear(d, planVector(*b))) beams.push_back(b);
        if (!beams.empty()) links.push_back({end, j, std::move(beams)});
    }
    return links;
}

}  // namespace kormand::readers::vandrel
