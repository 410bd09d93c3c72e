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
