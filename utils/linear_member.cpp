#include "utils/linear_member.hpp"

#include "utils/assembly.hpp"

namespace kormand::utils {

double storeyHeight(const StdFlrRow& stdFlr) {
    if (stdFlr.Height.isNull() || std::isnan(stdFlr.Height.v))
        throw py::type_error("standard floor " + stdFlr.ID.str() + ": its storey height (field 1) is " +
                             (stdFlr.Height.isNull() ? "None" : "not a number"));
    return stdFlr.Height.v;
}

void report(const std::string& line) { py::print(line); }

ProductList compositeMember(const IfcFile& f, const ProductPtr& first, StraightStructure second,
                            const std::string& name) {
    first->name = name + "_1";
    first->entity.attr("Name") = first->name;
    second.name = name + "_2";
    second.section2 = py::handle();
    ProductPtr part2 = CreateStraightStructure(f, second);
    return {CreateAssembly(f, name, ProductList{first, part2})};
}

}  // namespace kormand::utils
