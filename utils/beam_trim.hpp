// Beam joint trimming: a straight beam that meets other beams at its end joints
// is lengthened at each such end up to the far side face of the beam it meets;
// at a skew joint the lengthened end is cut flush with that face by a clip plane.
// Pure: no IFC entities, no interpreter lock needed.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <pybind11/pybind11.h>

#include "app/vector.hpp"
#include "utils/readers.hpp"

namespace kormand::utils {

namespace py = pybind11;
using app::Vector;

// The cut of one skew end: where the beam's axis meets the partner's far face,
// as a plan distance from the trimmed end 1, and the clip plane's normal in the
// straight-beam member frame (local Z along the beam, local X to its right),
// pointing into the part of the beam that remains.
struct JointCut {
    double at;
    Vector normal;
};

// A (point, normal) pair in the member frame; the side the normal points to remains.
struct JointPlane {
    Vector point, normal;
};

struct BeamTrim {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;  // plan ends on the reference line after trimming
    bool moved1 = false, moved2 = false;  // whether a link set that end
    std::optional<JointCut> cut1, cut2;   // only at skew ends
    double planLength = 0.0;        // plan distance between the trimmed ends

    // The clip planes, end 1's first, on a member axis of length `axisLength`
    // running from the trimmed end 1 to the trimmed end 2 (longer than the plan
    // length for a sloped beam): each point lies on the axis where its plan
    // distance from end 1 is the cut's.
    std::vector<JointPlane> planesOnAxis(double axisLength) const;

    // The clip planes on the axis of `beam` itself, which rises from end 1 to
    // end 2 by the difference of its end heights (HDiff + ZDiff at each end):
    // the planes the host's adjustBeam hands back. An end height that is not a
    // number is an error naming the beam.
    std::vector<JointPlane> planesOnRowAxis(const BeamRow& beam) const;
};

// The trimmed ends and skew cuts of `beam` against its joint partners (the
// links of Beam's getConnectBeams, or beam::linksAt's), each end trimmed by
// trimEnd, links applied in order (a later link for the same end replaces an
// earlier one). Widths are item 1 of each section text. A partner in line with
// the beam is a ValueError naming both beams.
BeamTrim adjustBeam(const BeamRow& beam, std::span<const beam::BeamLink> links);

// The width the joint rules take for a beam: item 1 of its section text,
// whatever its kind. A text without it, or whose item 1 is not a finite
// number, is an error naming the beam.
double beamWidth(const BeamRow& b);

}  // namespace kormand::utils
