#include <cmath>
#include <numbers>
#include <string>

#include "core/pytext.hpp"
#include "readers/beam.hpp"

namespace kormand::readers::beam {

namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

double endLevel1(const BeamRow& b) { return finite(b, &BeamRow::HDiff1) + finite(b, &BeamRow::ZDiff1); }

double endLevel2(const BeamRow& b) { return finite(b, &BeamRow::HDiff2) + finite(b, &BeamRow::ZDiff2); }

bool isHorizontal(const BeamRow& beam) {
    const double d = std::fabs(endLevel1(beam) - endLevel2(beam));
    const double length = planVector(beam).Length();
    // A beam without plan length rises vertically (or not at all): not horizontal.
    if (length == 0.0) return false;
    return d / length < 0.5;
}

bool isTwoPerp(const BeamRow& beam, std::span<const BeamRow* const> beams) {
    if (beams.size() != 2) return false;
    const app::Vector p0 = planVector(*beams[0]), p1 = planVector(*beams[1]), p = planVector(beam);
    const double tolerance = pi / 30;
    const double a = p0.getAngle(p1);
    if (!(a < tolerance || std::fabs(a - pi) < tolerance)) return false;
    // Only the first beam of the run is tested against the beam.
    const double b = p.getAngle(p0);
    return std::fabs(b - pi / 2) < tolerance;
}

bool isRigid(const BeamRow& beam) {
    // Every beam's section text has items 1 and 2 (the items split at every
    // comma, untrimmed), whatever its material.
    const std::vector<std::string> parts = py_split(requireText(beam, &BeamRow::ShapeVal, 1), ',');
    auto item = [&](std::size_t k) -> const std::string& { return listItem(beam, &BeamRow::ShapeVal, parts, k); };
    if (same_value(beam.Mat, Num::integer(10))) return true;
    return item(1) == "100" && item(2) == "100";
}

}  // namespace kormand::readers::beam
