// What the joint topologies of beams and walls share: the plan vectors and arc
// markers they compute with, and the joint index of one standard floor.
//
// Members meet at a joint when they carry the same joint id (BeamRow Jt1ID and
// Jt2ID, WallRow Jt1ID and Jt2ID, ColumnRow JtID); coordinates never decide it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/vector.hpp"
#include "readers/rows.hpp"
#include "core/rows.hpp"

namespace kormand::readers {

// Direction in plan from end 1 to end 2 (for an arc member its chord). Every
// number a computation reads of a row is a finite number, or an error naming
// the member, the field and the value (core/finite.hpp).
app::Vector planVector(const BeamRow& beam);
app::Vector planVector(const WallRow& wall);

// The field of a beam or wall row that holds the joint id of its end `end`
// (1: Jt1ID, 2: Jt2ID).
template <class Row>
Num Row::*endJoint(int end) {
    return end == 1 ? &Row::Jt1ID : &Row::Jt2ID;
}

// Two members are in line when their plan vectors lie within 22.5 degrees of
// parallel or of opposite (both bounds strict); a zero-length vector is in line
// with every vector.
bool isColinear(const app::Vector& v0, const app::Vector& v1);

// The centre of an arc beam in plan (z = 0): its centre joint's X and Y. A
// centre joint without a plan point is the error of core/finite.hpp's
// noPlanPoint; a coordinate that is not a finite number, the error naming it.
app::Vector arcCentre(const BeamRow& beam);

// The arc marker (tblAxis.Jt1ID): negative on an arc, positive on a straight axis.
double arcMarker(const BeamRow& beam);
double arcMarker(const WallRow& wall);

// Two rows with equal values in every field (the same segment read twice counts
// as the member itself).
bool sameRow(const BeamRow& a, const BeamRow& b);
bool sameRow(const WallRow& a, const WallRow& b);

// The members of one standard floor indexed by joint id, built once per standard
// floor and then only read (several threads may query it at once). Every list
// keeps the order of the floor's member lists; a member whose two ends share one
// joint is listed there once.
class FloorJoints {
public:
    struct Joint {
        std::vector<const BeamRow*> beams;  // beams with an end at the joint
        std::vector<const WallRow*> walls;  // walls with an end at the joint
        bool column = false;                // a column stands on the joint
        bool column6 = false;               // a column of material 6 stands on it
    };

    FloorJoints(std::vector<const BeamRow*> beams, std::vector<const ColumnRow*> columns,
                std::vector<const WallRow*> walls);

    // What meets the joint `id` (an empty joint when nothing does).
    const Joint& at(const Num& id) const;

    // The first beam of the floor whose arc marker is not a number, or nullptr.
    // A search over the floor's beams compares every beam's arc marker with 0
    // before it looks at the beam's joints, so such a beam fails every search.
    const BeamRow* beamWithoutArcMarker() const { return beamWithoutArcMarker_; }

private:
    Joint& slot(const Num& id);

    std::vector<const BeamRow*> beams_;
    std::vector<const WallRow*> walls_;
    std::unordered_map<std::int64_t, Joint> joints_;  // by the joint id's exact value
    Joint nullJoint_;  // the joint id None: members whose joint is missing meet there
    Joint empty_;
    Joint scratch_;
    const BeamRow* beamWithoutArcMarker_ = nullptr;
};

}  // namespace kormand::readers
