// How the readers' queries take values from tblJoint.
//
// A value of a joint (its X, Y or HDiff) is looked up by the joint's id. Where
// the joint ids of the model are unique, the queries take the values through
// joins, which SQLite serves from an index it builds for the statement; where an
// id occurs twice, each value comes from a sub-query of its own, which gives the
// first such joint (and scans the table each time). Both give the same rows.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace kormand::readers {

namespace py = pybind11;

// True when no id occurs twice in tblJoint.
bool jointIdsUnique(py::handle conn);

// One row per member segment of `segTable` on a grid line, left-joined to its
// grid line, its section (`sectTable`) and its axis, with the values of its end
// joints and its arc centre:
//   FloorId, ID, Ecc, <afterEcc> Jt1ID, Jt2ID, X1, Y1, X2, Y2,
//   <sectionAndOffsets> ZDiff1, ZDiff2, arc marker, X0, Y0
// Rows of one standard floor come in the order of `segTable`. Joins serve the
// joint values when joint ids are unique (see jointIdsUnique).
std::string segmentQuery(py::handle conn, const char* segTable, const char* sectTable, const char* afterEcc,
                         const char* sectionAndOffsets);

class JointValues {
public:
    explicit JointValues(bool joins) : joins_(joins) {}
    // `field` of the joint whose id is `idExpr`, through the join named `alias`.
    std::string value(const char* alias, const char* idExpr, const char* field);
    // The joins to append to the FROM clause (empty for sub-queries).
    std::string joins() const;

private:
    bool joins_;
    std::vector<std::pair<std::string, std::string>> aliases_;  // alias, id expression
};

}  // namespace kormand::readers
