// What a member builder hands back to the driver: the entities it made, with
// the handles the driver needs to place, contain, map and copy them, so the
// driver never has to read attributes back from the IFC file.
#pragma once

#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

namespace kormand {

namespace py = pybind11;

struct Product {
    py::object entity;     // the element, opening or assembly
    std::string type;      // its IFC entity type, e.g. "IfcBeam", "IfcElementAssembly"
    std::string name;      // its Name
    py::object placement;  // the IfcAxis2Placement3D of its ObjectPlacement (none for an assembly)
    // Its IfcLocalPlacement while that still has no parent (as a builder makes it); the
    // storey then takes it over instead of leaving it behind unreferenced.
    py::object freePlacement;
    py::object shape;      // its IfcProductDefinitionShape (none for an assembly)
    py::object body;       // the "Body" IfcShapeRepresentation held by `shape`
    py::object mappedItem; // set once its body is shown through a mapped item
    // An assembly's parts, in the order of its aggregation.
    std::vector<std::shared_ptr<Product>> parts;
    // The openings related to this element by IfcRelVoidsElement, in the order of the relations.
    std::vector<std::shared_ptr<Product>> openings;

    bool isAssembly() const { return type == "IfcElementAssembly"; }
    bool isOpening() const { return type == "IfcOpeningElement"; }
};

using ProductPtr = std::shared_ptr<Product>;
using ProductList = std::vector<ProductPtr>;

// The entities of a product list, as the host sees a builder's result.
inline py::list entities(const ProductList& products) {
    py::list out(products.size());
    for (std::size_t i = 0; i < products.size(); ++i) out[i] = products[i]->entity;
    return out;
}

}  // namespace kormand
