// Rules about sections that the linear member builders share: which kinds are
// tapered, how deep a section is, and how a tapered beam's extrusion vector is
// tilted so that both its end sections stay flush with the beam's top.
//
// Pure functions of their arguments: they need no interpreter lock and create
// nothing. A needed parameter item that is missing or not a finite number is
// the error of a list item (core/finite.hpp) naming the item.
#pragma once

#include <string>
#include <vector>

#include "app/vector.hpp"
#include "core/names.hpp"

namespace kormand::utils {

using app::Vector;

// A section's parameter text split at every comma; item 0 holds the kind code.
using Paras = std::vector<std::string>;
Paras splitParas(const std::string& shapeValue);

// Item `i` of a parameter list read as a finite number, as the host's float()
// reads a text (blanks around it, underscores between digits); the error names
// `member` (none for the host's own call) and the section text.
double paraValue(const Paras& paras, std::size_t i, const Member& member = {});

// True for the tapered kinds 21, 22, 23, 30, 50 and 51 (compared by value, so 21.0 is tapered).
bool IsTaper(double kind);

// The depth of a section in millimetres, from its kind and parameter list.
double getHeightOfSect(double kind, const Paras& paras);

// The extrusion vector `v` of a tapered beam of kind 21, 22 or 23 with its end
// raised by half the amount by which the start section is deeper than the end
// section; any other kind gives `v` unchanged.
Vector reviseDirection(const Vector& v, double kind, const Paras& paras);

}  // namespace kormand::utils

#include <array>
#include <optional>

#include "core/pyrow.hpp"
#include "sect/kinds.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// What a member's section gives it, worked out from the kind table without
// creating anything: how many profiles, and whether they are the start and end
// of a tapered member or the two materials of a composite one.
struct MemberSection {
    double kind = 0.0;
    std::string shapeValue;
    std::size_t profiles = 0;  // 0: the kind has no profile (in this schema)
    bool tapered = false;
    bool composite = false;
    // The items the kind reads, as read (items[1] ...; items[0] is not read).
    std::array<double, sect::kMostItems + 1> items{};
    // Profile i of the section, as the emitter makes it.
    SectionProfile profile(std::size_t i) const { return {kind, shapeValue, i}; }
};

// The section of `member`. A text that the kind cannot read (an item
// missing, not a number, not finite) is an error naming the member.
MemberSection memberSection(const Member& member, double kind, const std::string& shapeValue, const Schema& schema);

// A member's section text (ShapeVal). NULL, a missing section, is the error of
// its item 1, the first item every section reads.
template <class Row>
const std::string& sectionText(const Row& row) {
    return requireText(row, &Row::ShapeVal, 1);
}

// The line that skips a member whose section has a width or depth of zero or
// below (such a section has no area: "..., 截面尺寸T不大于0"), or other sizes
// that break the rules of the profiles its kind makes (the kind's `fits`:
// "..., 截面尺寸T不合理"); none when its sizes are sound.
std::optional<std::string> sizeProblem(const std::string& member, const MemberSection& section);

}  // namespace kormand::utils
