// Whether the model holds tapered sections, which only IFC4 can express: the
// conversion writes IFC4 then, IFC2X3 otherwise.
#include <string>

#include "sect/kinds.hpp"
#include "sect/sect.hpp"

namespace kormand::sect {

namespace {

// The section tables, in the order they are asked.
const char* const kSectionTables[] = {"tblBeamSect", "tblColSect", "tblBraceSect"};

}  // namespace

bool TaperSects(py::handle conn, const std::string& table) {
    // The table name goes into the statement as its identifier, so only the
    // section tables themselves are accepted.
    const char* sectionTable = nullptr;
    for (const char* name : kSectionTables)
        if (table == name) sectionTable = name;
    if (!sectionTable)
        throw py::value_error("TaperSects: " + py::repr(py::str(table)).cast<std::string>() +
                              " is not a section table (tblBeamSect, tblColSect or tblBraceSect)");

    // The tapered kinds of the kind table, as fixed numbers in the statement.
    std::string where;
    for (const SectionKind& kind : sectionKinds())
        if (kind.tapered) where += (where.empty() ? " WHERE Kind=" : " OR Kind=") + std::to_string(kind.code);
    py::object cursor = conn.attr("cursor")();
    cursor.attr("execute")(std::string("SELECT ID, Kind FROM ") + sectionTable + where);
    return !cursor.attr("fetchone")().is_none();
}

bool hasTaperSects(py::handle conn) {
    for (const char* table : kSectionTables)
        if (TaperSects(conn, table)) return true;
    return false;
}

}  // namespace kormand::sect
