// The emitter: the one place where member plans become IFC entities. It needs
// the interpreter lock and takes the IFC-creation lock itself, so plans
// computed on any thread are emitted one after another.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "core/ifc.hpp"
#include "core/product.hpp"
#include "utils/plan.hpp"

namespace kormand::utils {

namespace py = pybind11;

// Prints lines of a builder, one a line on standard output: the printed lines
// of every plan, and of the host's calls that hand back no elements.
void printLines(const std::vector<std::string>& lines);

// Prints the plan's lines, then creates its elements in order (their
// placements, profiles through the profile cache, solids and bodies), the
// relations of its openings and its assembly. Returns the member's products:
// none for a skipped member, the assembly alone for a composite one, else the
// elements in order.
ProductList emit(const IfcFile& f, const MemberPlan& plan);

// One element of a plan.
ProductPtr emitElement(const IfcFile& f, const ElementPlan& e);

// One solid alone, e.g. for a host call that hands back solids: its placement,
// then its profile, then the solid; directions along +X, +Y or +Z are the
// shared direction entities.
py::object emitSolid(const IfcFile& f, const SweptSolid& s);

// A profile of a plan; `owner`, the element it is for, names it in an error.
py::object emitProfile(const IfcFile& f, const Profile& p, const std::string& owner = {});

// An IfcRelVoidsElement (new GlobalId, the owner history, no name or
// description) that makes `opening` a void of `host`; the opening is recorded
// in the host's openings, so floor copies copy it with its host.
void relateOpening(const IfcFile& f, Product& host, const ProductPtr& opening);

}  // namespace kormand::utils
