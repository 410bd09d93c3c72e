/*
 * Maps a stored slab thickness to what it means: 9999 takes the floor's default, 0 the nominal 10
 * mm, and any other value, null included, stays as stored.
 */
#include "utils/slab_thick.hpp"

#include <cstdint>

namespace kormand::utils {

namespace {

constexpr double kFloorDefaultCode = 9999.0;  // stored for "the standard floor's default"
constexpr double kNominalCode = 0.0;          // stored for "the nominal thickness"
constexpr std::int64_t kNominalThick = 10;    // the nominal thickness, mm

}  // namespace

SlabThickCode slabThickCode(const Num& stored) {
    // Null is checked first, so its value is never compared.
    if (stored.isNull()) return SlabThickCode::AsStored;
    if (stored.v == kFloorDefaultCode) return SlabThickCode::FloorDefault;
    if (stored.v == kNominalCode) return SlabThickCode::Nominal;
    return SlabThickCode::AsStored;
}

Num slabThick(const Num& stored, const Num& flrTk) {
    switch (slabThickCode(stored)) {
        case SlabThickCode::FloorDefault: return flrTk;
        case SlabThickCode::Nominal: return Num::integer(kNominalThick);
        case SlabThickCode::AsStored: break;
    }
    return stored;
}

// The comparison is exact, so both a stored 10 and a 0 mapped to nominal match.
bool isNominalSlab(double tk) { return tk == static_cast<double>(kNominalThick); }

}  // namespace kormand::utils
