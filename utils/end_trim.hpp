// Trimming one end of a straight member at a joint: a beam that meets another
// beam, or a wall that meets another wall, at an angle is lengthened along its
// reference line through the member it meets up to that member's far side
// face; at a skew joint the lengthened end is cut flush with that face. This is
// the plan geometry both trims share; which widths they take, and the frame in
// which they place the cut, stay with the beam and the wall. Pure: no IFC
// entities, no interpreter lock needed.
#pragma once

#include <array>
#include <optional>
#include <span>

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

// What trimming an end reads of the member a link joins it to.
struct JoinedMember {
    double width;
    MemberLine line;
    Num id;
};

// One end of a member after its links: where it lies, whether a link moved
// it, and, when the last link at it moved it at a skew joint, that link's
// EndTrim::turn and inset.
struct TrimmedEnd {
    Vector end;
    bool moved = false;
    std::optional<double> turn;
    double inset = 0.0;
};

// Both ends of `member` (of kind `kind`, id `id`, width `width`) trimmed by
// trimEnd for each of its joint links in order, every link computed from the
// lines as read; a later link for an end replaces an earlier one. `joined`
// gives the member a link joins it to (its width read first), or none for a
// link that trims nothing.
template <class Link, class Joined>
std::array<TrimmedEnd, 2> trimEnds(const MemberLine& member, double width, std::span<const Link> links,
                                   Joined&& joined, MemberKind kind, const Num& id) {
    std::array<TrimmedEnd, 2> ends{TrimmedEnd{member.p1, false, std::nullopt, 0.0},
                                   TrimmedEnd{member.p2, false, std::nullopt, 0.0}};
    for (const Link& link : links) {
        const std::optional<JoinedMember> other = joined(link);
        if (!other) continue;
        const EndTrim r =
            trimEnd(member, link.end, other->line, link.joint, width, other->width, kind, id, other->id);
        ends[link.end == 1 ? 0 : 1] = TrimmedEnd{r.end, true, r.turn, r.inset};
    }
    return ends;
}

}  // namespace kormand::utils
