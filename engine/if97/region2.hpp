// IF97 Region 2, the vapour: the basic equation, the Gibbs free energy in (p, T) as an
// ideal-gas part and a residual part.
#pragma once

#include "engine/if97/region_state.hpp"

namespace steam {
namespace if97 {

/// Region 2 at temperature [K] and pressure [MPa]. No range check.
RegionState Region2(double temperature, double pressure);

} // namespace if97
} // namespace steam
