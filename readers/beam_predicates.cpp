#include <cmath>
#include <numbers>
#include <string>

#include "core/names.hpp"
#include "core/pytext.hpp"
#include "readers/beam.hpp"

namespace kormand::beam {

namespace {

constexpr double pi = std::numbers::pi;

// The items of a section text split at every comma, untrimmed.
std::vector<std::string> items(const std::string& text) { return py_split(text, ','); }

const std::string& item(const std::vector<std::string>& items, std::size_t i, const BeamRow& b) {
    if (i >= items.size())
        throw py::index_error(Member{MemberKind::Beam, b.BeamID}.name() + ": the section text \"" + *b.ShapeVal +
                              "\" has no item " + std::to_string(i));
    return items[i];
}

}  // namespace

double endLevel1(const BeamRow& b) {
    const Member m{MemberKind::Beam, b.BeamID};
    return numberOf(b.HDiff1, m, "HDiff1") + numberOf(b.ZDiff1, m, "ZDiff1");
}

double endLevel2(const BeamRow& b) {
    const Member m{MemberKind::Beam, b.BeamID};
    return numberOf(b.HDiff2, m, "HDiff2") + numberOf(b.ZDiff2, m, "ZDiff2");
}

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
    if (!beam.ShapeVal)
        throw py::type_error(Member{MemberKind::Beam, beam.BeamID}.name() + ": the section text (ShapeVal) is None");
    const std::vector<std::string> parts = items(*beam.ShapeVal);
    if (same_value(beam.Mat, Num::integer(10))) return true;
    return item(parts, 1, beam) == "100" && item(parts, 2, beam) == "100";
}

}  // namespace kormand::beam
