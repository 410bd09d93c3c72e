// Trimming one end of a straight member at a joint: a beam that meets another
// beam, or a wall that meets another wall, at an angle is lengthened along its
// reference line through the member it meets up to that member's far side
// face; at a skew joint the lengthened end is cut flush with that face. This is
// the plan geometry both trims share; which widths they take, and the frame in
// which they place the cut, stay with the beam and the wall. Pure: no IFC
// entities, no interpreter lock needed.
#pragma once

#include <optional>

#include "app/vector.hpp"
#include "core/names.hpp"
#include "core/pytext.hpp"
#include "utils/eccentric.hpp"

namespace kormand::utils {

using app::Vector;

// One trimmed end.
struct EndTrim {
    Vector end;    // the new plan end on the member's reference line (z = 0)
    // How far inside the new end the member's axis meets the far face of the
    // member it meets: |w0 / (2 tan theta)|, theta the joint angle. A skew cut
    // crosses the axis there.
    double inset;
    // Only at a skew joint (more than kSquareTolerance off square): the
    // counter-clockwise angle seen from above, in [0, 2 pi), by which the
    // direction from the joint into the member turns to reach the direction
    // from the joint into the member it meets.
    std::optional<double> turn;
};

// End `end` (1 or 2) of `member`, of width `width`, trimmed against `partner`,
// of width `partnerWidth`, which has an end at `joint`. Both lines are taken as
// read (an end already moved by another link is not used); when either member
// is eccentric the end is corrected to where the two offset centre lines cross
// (reviseEcc). A partner in line with the member (the sine of the joint angle
// under 1e-9) is a ValueError naming both members, of kind `kind`, by their ids.
EndTrim trimEnd(const MemberLine& member, int end, const MemberLine& partner, const Num& joint, double width,
                double partnerWidth, MemberKind kind, const Num& id, const Num& partnerId);

}  // namespace kormand::utils
