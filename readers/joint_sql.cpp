/*
 * Builds the segment query so that joint X, Y and HDiff come either from joins or from a sub-query
 * per value, depending on whether tblJoint ids are unique. segmentQuery asks jointIdsUnique once,
 * then builds the select list through JointValues::value, which records each join alias the first
 * time it is used. Every value has to be requested before joins() is appended, because joins()
 * lists only the aliases recorded by then.
 */
#include "readers/joint_sql.hpp"

#include <algorithm>

#include "core/sql.hpp"

namespace kormand::readers {

bool jointIdsUnique(py::handle conn) {
    // One duplicated id is enough to rule out joins, so LIMIT 1 stops the scan at the first one.
    const py::list twice = sql::fetchAll(conn, "SELECT ID FROM tblJoint GROUP BY ID HAVING COUNT(*) > 1 LIMIT 1");
    return py::len(twice) == 0;
}

std::string segmentQuery(py::handle conn, const char* segTable, const char* sectTable, const char* afterEcc,
                         const char* sectionAndOffsets) {
    JointValues j(jointIdsUnique(conn));
    // afterEcc and sectionAndOffsets are pasted in verbatim, so each must carry its own trailing
    // comma and space.
    std::string q = std::string("SELECT s.StdFlrID AS FloorId, s.ID, s.Ecc, ") + afterEcc + "g.Jt1ID, g.Jt2ID, ";
    q += j.value("j1", "g.Jt1ID", "X") + ", " + j.value("j1", "g.Jt1ID", "Y") + ", ";
    q += j.value("j2", "g.Jt2ID", "X") + ", " + j.value("j2", "g.Jt2ID", "Y") + ", " + sectionAndOffsets;
    q += j.value("j1", "g.Jt1ID", "HDiff") + ", " + j.value("j2", "g.Jt2ID", "HDiff") + ", a.Jt1ID, ";
    q += j.value("j0", "-a.Jt1ID", "X") + ", " + j.value("j0", "-a.Jt1ID", "Y");
    q += std::string(" FROM ") + segTable + " s LEFT JOIN tblGrid g ON s.GridID = g.ID LEFT JOIN " + sectTable +
         " c ON c.ID = s.SectID LEFT JOIN tblAxis a ON g.AxisID = a.ID";
    return q + j.joins() + " ORDER BY FloorId, s.rowid";
}

std::string JointValues::value(const char* alias, const char* idExpr, const char* field) {
    if (!joins_) return std::string("(SELECT ") + field + " FROM tblJoint WHERE ID = " + idExpr + ")";
    // j1 serves X, Y and HDiff, so its join is recorded only once. The id expression given on its
    // first use is the one kept.
    const auto known = std::find_if(aliases_.begin(), aliases_.end(), [&](const auto& a) { return a.first == alias; });
    if (known == aliases_.end()) aliases_.emplace_back(alias, idExpr);
    return std::string(alias) + "." + field;
}

std::string JointValues::joins() const {
    std::string out;
    // For example, this yields " LEFT JOIN tblJoint j1 ON j1.ID = g.Jt1ID", one per recorded
    // alias, in first-use order.
    for (const auto& [alias, id] : aliases_) out += " LEFT JOIN tblJoint " + alias + " ON " + alias + ".ID = " + id;
    return out;
}

}  // namespace kormand::readers
