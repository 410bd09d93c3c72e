// Stand-in emitter for the plans of cantilever slabs (a section profile swept
// straight or revolved), until the shared emitter replaces it.
#pragma once
#include "core/ifc.hpp"
#include "utils/plan.hpp"
#include "core/product.hpp"
namespace kormand::utils {
ProductList emit(const IfcFile& f, const MemberPlan& plan);
}
