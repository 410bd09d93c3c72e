#include "utils/sections.hpp"

#include <pybind11/pybind11.h>

#include <cmath>
#include <numbers>

#include "core/pytext.hpp"
#include "sect/kinds.hpp"
#include "sect/sect.hpp"

namespace kormand::utils {

namespace py = pybind11;

namespace {

std::string joined(const Paras& paras) {
    std::string s;
    for (std::size_t i = 0; i < paras.size(); ++i) s += (i ? "," : "") + paras[i];
    return s;
}

}  // namespace

Paras splitParas(const std::string& shapeValue) { return py_split(shapeValue, ','); }

double paraValue(const Paras& paras, std::size_t i, const Member& member) {
    return itemValue(paras, i, member, sect::shapeValueField(member),
                     [&] { return std::optional<std::string>(joined(paras)); });
}

bool IsTaper(double kind) {
    // The haunched kinds 21 to 23 are tested as a range, so 22.5 counts too.
    return sect::isTapered(kind) || (kind > 21 && kind < 23);
}

double getHeightOfSect(double kind, const Paras& paras) {
    const sect::SectionKind* row = sect::sectionKind(kind);
    const int item = row ? row->depth : 2;  // a kind without a row: item 2
    if (item != 0) return paraValue(paras, item);
    // Regular polygon: twice the apothem of its circumscribed circle's diameter.
    const double r = paraValue(paras, 1), n = paraValue(paras, 2);
    sect::requirePolygonEdges(n);
    return r * std::cos(std::numbers::pi / n);
}

Vector reviseDirection(const Vector& v, double kind, const Paras& paras) {
    const sect::SectionKind* row = sect::sectionKind(kind);
    if (!row || !row->levelTop) return v;
    const double h1 = paraValue(paras, row->depth), h2 = paraValue(paras, row->endDepth);
    return v + Vector(0.0, 0.0, h1 * 0.5 - h2 * 0.5);
}

}  // namespace kormand::utils

namespace kormand::utils {

MemberSection memberSection(const Member& member, double kind, const std::string& shapeValue, const Schema& schema) {
    MemberSection s;
    s.kind = kind;
    s.shapeValue = shapeValue;
    s.profiles = sect::profileCount(kind, schema.ifc4);
    if (s.profiles == 0) return s;
    const sect::SectionKind& row = *sect::sectionKind(kind);
    sect::readItems(row, shapeValue, s.items.data(), member);
    s.tapered = row.tapered;
    s.composite = !row.tapered && s.profiles > 1;
    return s;
}

std::optional<std::string> sizeProblem(const std::string& member, const MemberSection& section) {
    const sect::SectionKind* row = sect::sectionKind(section.kind);
    if (!row || section.profiles == 0) return std::nullopt;
    const double* p = section.items.data();
    // The regular polygon's depth follows from its diameter, item 1.
    for (const int item : {row->width, row->depth == 0 ? 1 : row->depth, row->endDepth})
        if (item != 0 && !(p[item] > 0.0)) return member + ", 截面尺寸" + section.shapeValue + "不大于0";
    // Every other size, given or derived, against the rules of the profiles the kind makes.
    if (!row->fits(p)) return member + ", 截面尺寸" + section.shapeValue + "不合理";
    return std::nullopt;
}

}  // namespace kormand::utils
