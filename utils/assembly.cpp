/*
 * Writes IfcElementAssembly entities with their IfcRelAggregates, and ties an element to a
 * material. The Product overload gathers each part's entity, in order, into a Python list. It
 * hands that list to the py::handle overload, which writes the entities. It then wraps the
 * assembly in a Product that records its type, name and parts.
 */
#include "utils/assembly.hpp"

namespace kormand::utils {

py::object CreateAssembly(const IfcFile& f, const std::string& name, py::handle elements) {
    IfcSection section;
    // One owner history is shared by the assembly and its aggregation relation.
    const py::object& ownerHistory = f.ownerHistory();
    // IFC2X3 requires an assembly's type; IFC4 leaves it optional and it stays unset there.
    py::object assembly =
        f.isIfc2x3() ? f.create("IfcElementAssembly", create_guid(), ownerHistory, name, py::none(), py::none(),
                                py::none(), py::none(), py::none(), py::none(), "NOTDEFINED")
                     : f.create("IfcElementAssembly", create_guid(), ownerHistory, name);
    // The relation, named "Assembly", makes the assembly the whole and `elements` its parts, in
    // the order given.
    f.create("IfcRelAggregates", create_guid(), ownerHistory, "Assembly", py::none(), assembly, elements);
    return assembly;
}

ProductPtr CreateAssembly(const IfcFile& f, const std::string& name, const ProductList& parts) {
    IfcSection section;
    // The list is sized up front and filled by index, keeping the parts' order.
    py::list elements(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) elements[i] = parts[i]->entity;
    auto assembly = std::make_shared<Product>();
    assembly->entity = CreateAssembly(f, name, elements);
    assembly->type = "IfcElementAssembly";
    assembly->name = name;
    // The parts are kept on the product as well as in the relation.
    assembly->parts = parts;
    return assembly;
}

void AddMaterial(const IfcFile& f, py::handle element) {
    IfcSection section;
    // Looked up first: a file without an owner history gets no stray material.
    const py::object& ownerHistory = f.ownerHistory();
    // Each call writes a new material, so two elements never share one IfcMaterial.
    py::object material = f.create("IfcMaterial", "Concrete");
    py::list related(1);
    related[0] = element;
    f.create("IfcRelAssociatesMaterial", create_guid(), ownerHistory, py::none(), py::none(), related, material);
}

}  // namespace kormand::utils
