// IF97 Region 1, the compressed liquid: the basic equation, the Gibbs free energy in (p, T).
#pragma once

#include "engine/if97/region_state.hpp"

namespace steam {
namespace if97 {

/// Region 1 at temperature [K] and pressure [MPa]. No range check.
RegionState Region1(double temperature, double pressure);

} // namespace if97
} // namespace steam
