// What the state window shows of a calculation: the rows of its results table, one column
// per state, and the rows of the session's list of runs; both made in the window's units from
// the states, which are kept in IF97's own, so that a change of units shows them anew.
#pragma once

#include "engine/if97_state.hpp"
#include "engine/units.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace satsteam::state_rows {

/// The part a state plays in a calculation.
enum class Role { State, IdealExit, Exit };

/// "STATE" (the one entered), "IDEAL EXIT" (at the entered entropy), "EXIT".
const char* RoleText(Role role);

struct ShownState {
    Role role;
    steam::if97::State state;
    QString input; ///< what it was found from, as typed: "p = 10 MPa, T = 500 degC"
};

/// One CALCULATE.
struct Run {
    int number; ///< 1 for the session's first
    /// The indices in steam::kStateQuantities of the two values entered.
    std::array<std::size_t, 2> entered;
    std::vector<ShownState> states; ///< the entered one first, then the exits of a process
};

/// The caption of the quantity `quantity` of steam::kStateQuantities: "TEMPERATURE".
QString Caption(std::size_t quantity);
/// Its symbol, as the list of runs titles it: "T", "p", and rho and mu by their Greek letters.
QString Symbol(std::size_t quantity);

/// The results table's row of the enthalpy change of each exit from the entered state.
inline constexpr const char* kEnthalpyChange = "ENTHALPY CHANGE (EXIT - STATE)";

/// The results table's column titles: QUANTITY, UNIT, then each state's role.
QStringList ResultTitles(const Run& run);
/// Its titles while it has no result: those of a state alone.
QStringList NoResultTitles();

/// The results table's rows, each its caption, unit and a value per state: the two entered
/// quantities, the others of steam::kStateQuantities in their order, the region and the phase,
/// and where the run has a process, the enthalpy change.
std::vector<QStringList> ResultRows(const Run& run, const steam::Units& units);

/// The list of runs' column titles: RUN, STATE, INPUT, each quantity by its symbol with its
/// unit ("T (degC)"), REGION, PHASE and the enthalpy change.
QStringList RunTitles(const steam::Units& units);

/// The rows of `run` in the list of runs, one per state, the entered one first.
std::vector<QStringList> RunRows(const Run& run, const steam::Units& units);

/// `value` as the tables show it: seven significant digits, trailing zeros kept, an E
/// exponent below 1E-4 and from 1E+07; empty for NaN.
QString ShownNumber(double value);

} // namespace satsteam::state_rows
