// What the builders take from the readers layer (kormand::readers): its rows,
// its joint rules and the links of its modules Beam, Vandrel and Grid, named
// here once in the builders' namespace.
#pragma once

#include "readers/beam.hpp"
#include "readers/grid.hpp"
#include "readers/joints.hpp"
#include "readers/rows.hpp"
#include "readers/vandrel.hpp"

namespace kormand::utils {

using readers::arcCentre;
using readers::arcMarker;
using readers::BeamRow;
using readers::planVector;
using readers::WallHoleRow;
using readers::WallRow;
namespace beam = readers::beam;
namespace grid = readers::grid;
namespace vandrel = readers::vandrel;

}  // namespace kormand::utils
