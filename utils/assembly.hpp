// Assemblies of composite members, and the material relation.
#pragma once

#include <string>

#include "core/ifc.hpp"
#include "core/product.hpp"

namespace kormand::utils {

// A new IfcElementAssembly named `name` (no placement, no body) that aggregates
// `parts`, in their order, through a new IfcRelAggregates named "Assembly".
ProductPtr CreateAssembly(const IfcFile& f, const std::string& name, const ProductList& parts);
// The same, for elements given by the host (written as given); returns the assembly.
py::object CreateAssembly(const IfcFile& f, const std::string& name, py::handle elements);

// Relates `element` to a new material named "Concrete" (whatever the member's
// material code) through a new IfcRelAssociatesMaterial.
void AddMaterial(const IfcFile& f, py::handle element);

}  // namespace kormand::utils
