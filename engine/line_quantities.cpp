#include "engine/line_quantities.hpp"
#include "engine/state_quantities.hpp"

#include <limits>

namespace steam {

// The properties are in the engine's order, each with the quantity the engine gives it.
constexpr bool InEngineOrder() {
    for (std::size_t k = 0; k < std::size(kSatPropsOrder); ++k) {
        const LineQuantity& row = kLineQuantities[kFirstProperty + k];
        if (row.correlation != kSatPropsOrder[k] || row.quantity != kSatPropsQuantity[k]) {
            return false;
        }
    }
    for (std::size_t q = kFirstStandardOnly; q < kLineQuantities.size(); ++q) {
        if (kLineQuantities[q].correlation != nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(InEngineOrder());

double StandardValue(const if97::SaturatedState& state, const if97::Mixture* mixture,
                     const StandardField& field) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    switch (field.part) {
    case StatePart::Line:
        return state.*field.line;
    case StatePart::Liquid:
        return state.liquid.*field.phase;
    case StatePart::Mixture:
        return mixture != nullptr ? mixture->*field.mixture : kNone;
    case StatePart::Vapour:
        return state.vapour.*field.phase;
    case StatePart::None:
        break;
    }
    return kNone;
}

std::string_view StatePhaseWord(std::size_t phase) {
    return if97::PhaseName(static_cast<if97::StatePhase>(phase));
}

} // namespace steam
