/*
 * Builds member plans from one straight element, adding an untapered twin with the second profile
 * and an assembly when the section is composite.
 */
#include "utils/linear_member.hpp"

#include "core/names.hpp"

namespace kormand::utils {

MemberPlan compositeMember(MemberPlan plan, ElementPlan second, const std::string& name) {
    plan.elements.front().name = outerPart(name);
    second.name = innerPart(name);
    second.description.reset();
    // Clearing section2 makes the inner part prismatic even when the outer element tapers.
    std::get<StraightBody>(second.body).section2.reset();
    plan.elements.push_back(std::move(second));
    plan.assembly = name;
    return plan;
}

MemberPlan straightMember(ElementPlan element, const MemberSection& section, const std::string& name) {
    MemberPlan plan;
    plan.elements.push_back(element);
    if (!section.composite) return plan;
    // The first element was already copied into the plan, so only the twin takes profile 1.
    std::get<StraightBody>(element.body).section = section.profile(1);
    return compositeMember(std::move(plan), std::move(element), name);
}

}  // namespace kormand::utils
