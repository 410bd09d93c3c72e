/*
 * Computes the plan vectors, arc markers, row equality and colinearity that the beam and wall
 * topologies use, and builds one floor's joint index. The FloorJoints constructor files each beam
 * and wall under its end joint ids through slot, which inserts as needed, and then flags the
 * joints that columns stand on. at() is the read-only lookup and never inserts, so a finished
 * index can be shared between readers.
 */
#include "readers/joints.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace kormand::readers {

app::Vector planVector(const BeamRow& b) {
    const double x1 = finite(b, &BeamRow::X1), y1 = finite(b, &BeamRow::Y1);
    const double x2 = finite(b, &BeamRow::X2), y2 = finite(b, &BeamRow::Y2);
    // The chord runs from end 1 to end 2. For example, (0,0) to (3,4) gives (3,4,0).
    return {x2 - x1, y2 - y1, 0.0};
}

app::Vector planVector(const WallRow& w) {
    const double x1 = finite(w, &WallRow::X1), y1 = finite(w, &WallRow::Y1);
    const double x2 = finite(w, &WallRow::X2), y2 = finite(w, &WallRow::Y2);
    return {x2 - x1, y2 - y1, 0.0};
}

app::Vector arcCentre(const BeamRow& b) {
    // On an arc the marker is the negated id of the centre joint, so negated(ArcJt) names that
    // joint in the error.
    if (b.X0.isNull() || b.Y0.isNull()) noPlanPoint(memberOf(b), negated(b.ArcJt), "the centre of its arc");
    const double x0 = finite(b, &BeamRow::X0);
    const double y0 = finite(b, &BeamRow::Y0);
    return {x0, y0, 0.0};
}

bool isColinear(const app::Vector& v0, const app::Vector& v1) {
    constexpr double pi = std::numbers::pi;
    const double tolerance = pi / 8;
    const double a = v0.getAngle(v1);
    // 22.5 degrees is about 0.39 rad. An angle of 0.3 passes here; 2.9 passes the next test,
    // because |2.9 - pi| is about 0.24.
    if (a < tolerance) return true;
    return std::fabs(a - pi) < tolerance;
}

double arcMarker(const BeamRow& b) { return finite(b, &BeamRow::ArcJt); }

double arcMarker(const WallRow& w) { return finite(w, &WallRow::ArcJt); }

// Comparing addresses first skips the field-by-field comparison when both refer to the same row.
bool sameRow(const BeamRow& a, const BeamRow& b) { return &a == &b || sameFields(a, b); }

bool sameRow(const WallRow& a, const WallRow& b) { return &a == &b || sameFields(a, b); }

FloorJoints::Joint& FloorJoints::slot(const Num& id) {
    // Every member whose joint id is None is filed under one shared joint, so such members meet
    // each other.
    if (id.isNull()) return nullJoint_;
    const std::optional<std::int64_t> key = id.whole();
    // Writes for a non-whole id land in scratch_. at() returns empty_ for that id, so those
    // members are never found.
    if (!key) return scratch_;  // a joint id that is no whole number: no member meets it
    return joints_[*key];
}

FloorJoints::FloorJoints(std::vector<const BeamRow*> beams, std::vector<const ColumnRow*> columns,
                         std::vector<const WallRow*> walls)
    : beams_(std::move(beams)), walls_(std::move(walls)) {
    // The reserve is the upper bound: two joints per beam and wall, plus one per column.
    joints_.reserve(2 * (beams_.size() + walls_.size()) + columns.size());
    for (const BeamRow* b : beams_) {
        slot(b->Jt1ID).beams.push_back(b);
        // A member with the same joint at both ends is listed there once.
        if (!same_value(b->Jt1ID, b->Jt2ID)) slot(b->Jt2ID).beams.push_back(b);
        // Only the first beam whose ArcJt is None or NaN is recorded.
        if (!beamWithoutArcMarker_ && (b->ArcJt.isNull() || std::isnan(b->ArcJt.v))) beamWithoutArcMarker_ = b;
    }
    for (const WallRow* w : walls_) {
        slot(w->Jt1ID).walls.push_back(w);
        if (!same_value(w->Jt1ID, w->Jt2ID)) slot(w->Jt2ID).walls.push_back(w);
    }
    for (const ColumnRow* c : columns) {
        Joint& j = slot(c->JtID);
        j.column = true;
        // Material 6 is flagged separately from other columns on the same joint.
        if (same_value(c->Mat, Num::integer(6))) j.column6 = true;
    }
}

const FloorJoints::Joint& FloorJoints::at(const Num& id) const {
    // Like slot, but it never inserts: an unknown or non-whole id gets the shared empty joint.
    if (id.isNull()) return nullJoint_;
    const std::optional<std::int64_t> key = id.whole();
    if (!key) return empty_;
    const auto it = joints_.find(*key);
    return it == joints_.end() ? empty_ : it->second;
}

}  // namespace kormand::readers
