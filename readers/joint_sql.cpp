#include "readers/joint_sql.hpp"

#include <algorithm>

#include "utils/sql.hpp"

namespace kormand::readers {

bool jointIdsUnique(py::handle conn) {
    const py::list twice = sql::fetchAll(conn, "SELECT ID FROM tblJoint GROUP BY ID HAVING COUNT(*) > 1 LIMIT 1");
    return py::len(twice) == 0;
}

std::string JointValues::value(const char* alias, const char* idExpr, const char* field) {
    if (!joins_) return std::string("(SELECT ") + field + " FROM tblJoint WHERE ID = " + idExpr + ")";
    const auto known = std::find_if(aliases_.begin(), aliases_.end(), [&](const auto& a) { return a.first == alias; });
    if (known == aliases_.end()) aliases_.emplace_back(alias, idExpr);
    return std::string(alias) + "." + field;
}

std::string JointValues::joins() const {
    std::string out;
    for (const auto& [alias, id] : aliases_) out += " LEFT JOIN tblJoint " + alias + " ON " + alias + ".ID = " + id;
    return out;
}

}  // namespace kormand::readers
