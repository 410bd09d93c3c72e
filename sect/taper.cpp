// Whether the model holds tapered sections, which only IFC4 can express: the
// conversion writes IFC4 then, IFC2X3 otherwise.
#include <string>

#include "sect/sect.hpp"

namespace sect {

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

    py::object cursor = conn.attr("cursor")();
    cursor.attr("execute")(std::string("SELECT ID, Kind FROM ") + sectionTable +
                           " WHERE Kind=21 OR Kind=22 OR Kind=23 OR Kind=30 OR Kind=50 OR Kind=51");
    return !cursor.attr("fetchone")().is_none();
}

bool hasTaperSects(py::handle conn) {
    for (const char* table : kSectionTables)
        if (TaperSects(conn, table)) return true;
    return false;
}

}  // namespace sect
