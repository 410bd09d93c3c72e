// Columns: one column row of a standard floor becomes the plan of its IFC elements.
#pragma once

#include "core/rows.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

// The column stands on the storey base raised by HDiffB and reaches the storey
// top (the standard floor's height) raised by HDiff; its section is turned
// about the vertical by its rotation and shifted by its eccentricity, given in
// the turned axes. Returns:
// - nothing, after a printed line, when the section kind has no profile or the
//   column would have no positive length;
// - one IfcColumn "Columm_<id>" (a tapered kind gives one tapered solid);
// - for a section of two materials, one IfcElementAssembly "Column_<id>" whose
//   parts are "Column_<id>_1" and "Columm_<id>_2", in the same place.
// A field that is not a number is an error naming the column.
// A plain computation: safe on any thread, without the interpreter lock.
MemberPlan CreateColumn(const ColumnRow& column, const StdFlrRow& stdFlr, const Schema& schema);

}  // namespace kormand::utils
