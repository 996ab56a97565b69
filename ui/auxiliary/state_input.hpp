// What the state window is given: the six kinds of input, each a pair of the state's
// quantities with the engine's function that solves it, and how a value typed into one of its
// boxes is read: strictly, a number alone or followed by the box's own unit, never a number
// taken in a unit other than the one it was typed in.
#pragma once

#include "engine/if97_state.hpp"
#include "engine/units.hpp"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace satsteam::state_input {

/// A pair of quantities a state is found from.
struct InputKind {
    const char* text; ///< as the choice of kinds offers it: "p, T"
    /// The keys in steam::kStateQuantities of the two values, in the order of the boxes.
    std::array<std::string_view, 2> keys;
    /// The state at the two values, in IF97's units (K, MPa, kJ/kg, kJ/(kg K), x as 0 ... 1).
    steam::if97::State (*solve)(double first, double second);
};

inline constexpr std::array<InputKind, 6> kInputKinds{{
    {"p, T", {"P", "T"}, steam::if97::StateAtPressureTemperature},
    {"p, h", {"P", "h"}, steam::if97::StateAtPressureEnthalpy},
    {"p, s", {"P", "s"}, steam::if97::StateAtPressureEntropy},
    {"h, s", {"h", "s"}, steam::if97::StateAtEnthalpyEntropy},
    {"T, x", {"T", "x"}, steam::if97::StateAtTemperatureQuality},
    {"p, x", {"P", "x"}, steam::if97::StateAtPressureQuality},
}};

/// What a box's text reads as.
struct Reading {
    enum class Outcome {
        Number,     ///< value holds it, in the box's unit
        Empty,      ///< nothing but blanks
        NotANumber, ///< neither a number nor a number with a unit
        TooLarge,   ///< a number beyond the largest double
        OtherUnit,  ///< a number followed by a unit that is not the box's: `unit`
    };
    Outcome outcome;
    double value = 0;
    QString number = {}; ///< the number as typed, without its unit and the blanks around it
    QString unit = {};   ///< of OtherUnit, the unit as typed
};

/// Reads `text` strictly (steam::ReadStrict), with the period or, where `locale` writes one,
/// its decimal comma: a number, optionally followed by `ownUnit` (as UnitTextIn writes it; a
/// temperature also as "deg C" or with the degree sign, and a kelvin as "K"), in any case of
/// letters.
Reading ReadValue(const QString& text, steam::Quantity quantity, const steam::Units& units,
                  const QLocale& locale = QLocale());

/// The unit a box of `quantity` takes in `units`, as its label and messages write it.
QString OwnUnit(steam::Quantity quantity, const steam::Units& units);

/// `value` as the window writes it back into a box: up to ten significant digits, no trailing
/// zeros, the period as decimal mark.
QString BoxNumber(double value);

} // namespace satsteam::state_input
