#include "utils/column.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "sect/sect.hpp"
#include "utils/assembly.hpp"
#include "utils/sections.hpp"
#include "utils/structure.hpp"

namespace kormand::utils {

namespace {

using app::DraftVecUtils::rotate;

// The fields of a column row that its geometry needs, with the name of the
// first one that is not a number.
struct ColumnNumbers {
    const char* notANumber = nullptr;  // set while the fields below are read
    double eccx, eccy, x1, y1, rotation, hdiffB, hdiff, flrHeight;

    ColumnNumbers(const ColumnRow& c, const StdFlrRow& s)
        : eccx(read(c.EccX, "EccX")),
          eccy(read(c.EccY, "EccY")),
          x1(read(c.X, "X")),
          y1(read(c.Y, "Y")),
          rotation(read(c.Rotation, "Rotation")),
          hdiffB(read(c.HDiffB, "HDiffB")),
          hdiff(read(c.HDiff, "HDiff")),
          flrHeight(read(s.Height, "the storey height")) {}

    double read(const Num& n, const char* field) {
        if ((n.isNull() || std::isnan(n.v)) && !notANumber) notANumber = field;
        return n.v;
    }
};

// The column's length as the host computes it from the row's numbers: an
// integer when all three are integers.
Num lengthOf(const Num& flrHeight, const Num& hdiffB, const Num& hdiff) {
    const double v = flrHeight.v - hdiffB.v + hdiff.v;
    if (flrHeight.isInt() && hdiffB.isInt() && hdiff.isInt()) return Num::integer(static_cast<std::int64_t>(v));
    return Num::real(v);
}

}  // namespace

ProductList CreateColumn(const IfcFile& f, const ColumnRow& column, const StdFlrRow& stdFlr) {
    const std::string id = column.ID.str();

    // Geometry, in plain values.
    const ColumnNumbers n(column, stdFlr);
    const double rotation = n.rotation * (std::numbers::pi / 180.0);
    // The column's own axes, turned about the vertical.
    Vector vx = rotate(Vector(1.0, 0.0, 0.0), rotation);
    Vector vy = rotate(Vector(0.0, 1.0, 0.0), rotation);
    vx.normalize();
    vy.normalize();
    // The eccentricity, given in the turned axes.
    const Vector solidPosition = vx * n.eccx + vy * n.eccy;
    const Vector foot(n.x1, n.y1, n.hdiffB);
    const Num length = lengthOf(stdFlr.Height, column.HDiffB, column.HDiff);
    const bool tapered = IsTaper(column.Kind.v);

    IfcSection section;
    if (!column.ShapeVal) throw py::value_error("Column_" + id + ": its section has no parameter text");
    const py::list profiles = sect::makeProfiles(f, column.Kind.v, *column.ShapeVal);
    if (profiles.empty()) {
        py::print("Column_" + id + ", 截面类型" + column.Kind.str() + "未定义");
        return {};
    }
    if (n.notANumber) throw py::value_error("Column_" + id + ": " + n.notANumber + " is not a number");
    // A column that would end at or below its foot has no solid.
    if (!(length.v > 0.0)) {
        py::print("Column_" + id + ", 柱长度" + length.str() + "不大于0");
        return {};
    }
    if (tapered && profiles.size() < 2)
        throw py::index_error("Column_" + id + ": tapered section kind " + column.Kind.str() +
                              " has no end profile");
    const bool composite = !tapered && profiles.size() > 1;
    const py::object profile = profiles[0];
    const py::object profile2 = tapered ? py::object(profiles[1]) : py::object();

    // The column: its frame on the shifted foot point, X along the turned x axis.
    StraightStructure first;
    first.structureType = "Column";
    first.name = composite ? "Column_" + id + "_1" : "Columm_" + id;
    first.section = profile;
    first.L = length.v;
    first.position = foot + solidPosition;
    first.direction = Vector(0.0, 0.0, 1.0);
    first.refDirection = vx;
    first.section2 = profile2;
    ProductPtr column1 = CreateStraightStructure(f, first);
    if (!composite) return {column1};

    // The second material: its frame on the unshifted foot point with the
    // world axes; its solid frame carries the shift and the turn, so it
    // occupies the same place as the first part.
    const py::object secondProfile = profiles[1];
    StraightStructure second;
    second.structureType = "Column";
    second.name = "Columm_" + id + "_2";
    second.section = secondProfile;
    second.L = length.v;
    second.position = foot;
    second.direction = Vector(0.0, 0.0, 1.0);
    second.refDirection = Vector(1.0, 0.0, 0.0);
    second.solid = solidFrame(solidPosition, Vector(0.0, 0.0, 1.0), vx);
    ProductPtr column2 = CreateStraightStructure(f, second);
    return {CreateAssembly(f, "Column_" + id, ProductList{column1, column2})};
}

}  // namespace kormand::utils
