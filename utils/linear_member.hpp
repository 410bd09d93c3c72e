// What the builders of beams, secondary beams and braces share.
#pragma once

#include <string>

#include "core/rows.hpp"
#include "utils/plan.hpp"
#include "utils/sections.hpp"

namespace kormand::utils {

// A composite member: the plan's one element (the part of the first profile)
// becomes part outerPart(name), `second` (the part of the second profile,
// never tapered) part innerPart(name) (core/names.hpp), and the member is the
// one assembly `name` that aggregates both.
MemberPlan compositeMember(MemberPlan plan, ElementPlan second, const std::string& name);

// A member of one element; for a composite section, the assembly `name` of
// that element and its twin in the same frame with the section's second profile.
MemberPlan straightMember(ElementPlan element, const MemberSection& section, const std::string& name);

}  // namespace kormand::utils
