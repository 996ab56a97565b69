// The lines that a chart of states is drawn on: the saturation dome and isobars, computed
// from IAPWS-IF97 as <engine/if97_state.hpp> and <engine/if97.hpp> give it, in their units.
#pragma once

#if __cplusplus < 201703L
#error "<engine/if97_lines.hpp> needs C++17 or later (std::optional)"
#endif

#include "engine/if97.hpp"
#include "engine/if97_state.hpp"

#include <cstddef>
#include <vector>

namespace steam {
namespace if97 {

/// The saturation line from the triple point (273.16 K) to the critical point (647.096 K),
/// `count` states (at least 2) in order of temperature, closer together towards the critical
/// point, where the dome turns over; the first at the triple point and the last at the
/// critical point exactly.
std::vector<SaturatedState> SaturationDome(std::size_t count);

/// States along the isobar `pressure` [MPa] from temperature `lowest` to `highest` [K],
/// `count` temperatures (at least 2) evenly spaced, in order of temperature and so of
/// entropy. Below the critical pressure the saturated liquid and vapour at the pressure are
/// put in where the isobar crosses the dome, so that its straight stretch under the dome ends
/// exactly on it. Temperatures outside the domain at that pressure are left out. Throws
/// RangeError for a pressure outside the domain.
std::vector<State> Isobar(double pressure, double lowest, double highest, std::size_t count);

} // namespace if97
} // namespace steam
