// Beams: one beam row of a standard floor becomes the plan of its IFC products.
//
// Every beam goes through the same common steps (its end top heights, the two
// skips, the trimming at its joints); then arc beams and the haunched kinds 21
// and 23 take roads of their own, and every other beam is a straight beam:
// plain, sloped, tapered, or composite (two parts in an assembly).
#pragma once

#include <span>
#include <string>

#include "core/rows.hpp"
#include "utils/beam_trim.hpp"
#include "utils/plan.hpp"
#include "utils/readers.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

// What every beam road starts from once the common steps are done.
struct BeamCourse {
    const BeamRow& row;
    double kind;             // section kind code
    std::string shapeValue;  // section parameter text
    Paras paras;             // its items
    double ecc;              // sideways eccentricity, positive to the left of end 1 -> end 2
    double z1, z2;           // heights of the beam's top at end 1 and end 2, storey-relative
    // Plan ends after trimming (trim.x1 ... trim.y2) and the cuts of skew ends,
    // in plan distances from the trimmed end 1 (see BeamTrim::planesOnAxis).
    BeamTrim trim;
    Schema schema;           // the file's schema: tapered sections only under IFC4
};

// The products of one beam: [] when it is skipped (a rigid link, a beam whose
// two ends share a plan point, a section kind without a profile, with the
// printed line of the last two), [the IfcBeam], [the IfcElementAssembly] of a
// composite beam, or [the IfcBeam, its IfcOpeningElement] of a haunched box.
// `connectBeams` are the beam's joint partners (Beam's getConnectBeams; empty
// for an arc beam). A plain computation: safe on any thread, without the
// interpreter lock.
MemberPlan CreateBeam(const BeamRow& beam, const StdFlrRow& stdFlr, std::span<const beam::BeamLink> connectBeams,
                      const Schema& schema);

// The straight-beam road: the section hangs half its depth below the line
// between the two top points, shifted sideways by the eccentricity, and is
// extruded from the trimmed end 1 to the trimmed end 2, cut by the clip planes
// of skew joints.
MemberPlan straightBeam(const BeamCourse& beam);

// The arc road: the section, hung half its depth below end 1's top and shifted
// along the radius by the eccentricity (outwards when positive), is revolved
// about the vertical axis through the arc's centre along the shorter arc from
// end 1 to end 2. The section stands the same way up as on a straight beam
// running along the arc's tangent at end 1. [] with a printed line when the
// section has no profile or an end lies on the arc's centre.
MemberPlan arcBeam(const BeamCourse& beam);

// The haunch roads (kinds 21 and 23): the beam's side view, level on top at end
// 1's height and h1 deep at end 1, h2 at end 2, extruded across the beam by its
// width. Kind 21 gives [the IfcBeam]; kind 23 (a haunched box) gives [the host,
// its opening]: the hollow as an IfcOpeningElement related to the host by an
// IfcRelVoidsElement and listed in the host product's openings. Skew ends are
// cut by the same planes in space as a straight beam at the same joint.
MemberPlan haunchedBeam(const BeamCourse& beam);

}  // namespace kormand::utils
