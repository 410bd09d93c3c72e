#include "utils/slab_thick.hpp"

namespace kormand::utils {

Num slabThick(const Num& stored, double flrTk) {
    if (stored.isNull()) return stored;
    if (stored.v == 9999.0) return Num::real(flrTk);
    if (stored.v == 0.0) return Num::integer(10);
    return stored;
}

}  // namespace kormand::utils
