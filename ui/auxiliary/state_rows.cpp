/*
 * Turns a calculation's states into the text of two tables, the results of one run and the list of
 * runs. Values stay in the states' own units until ValueText or ChangeText converts them for
 * display, so calling the row functions again with other units is all a change of units takes.
 * Titles and rows are built by separate functions that walk kStateQuantities in parallel, so a
 * column added to one must be added at the same place in the other. ShownNumber gives the numbers
 * their final form, the region number excepted.
 */
#include "ui/auxiliary/state_rows.hpp"

#include "engine/state_quantities.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace satsteam::state_rows {
namespace {

using steam::kStateQuantities;

// The key serves only the compile-time check against kStateQuantities. The caption is read as
// Latin-1, while the symbol is UTF-16 because rho and mu lie outside Latin-1.
struct QuantityName {
    std::string_view key;
    const char* caption;
    const char16_t* symbol;
};

// By steam::kStateQuantities.
constexpr QuantityName kNames[] = {
    {"T", "TEMPERATURE", u"T"},
    {"P", "PRESSURE", u"p"},
    {"region", "REGION", u"REGION"},
    {"phase", "PHASE", u"PHASE"},
    {"x", "QUALITY", u"x"},
    {"v", "SPECIFIC VOLUME", u"v"},
    {"rho", "DENSITY", u"\u03C1"},
    {"h", "ENTHALPY", u"h"},
    {"s", "ENTROPY", u"s"},
    {"u", "INTERNAL ENERGY", u"u"},
    {"cp", "ISOBARIC HEAT CAPACITY cp", u"cp"},
    {"cv", "ISOCHORIC HEAT CAPACITY cv", u"cv"},
    {"w", "SPEED OF SOUND", u"w"},
    {"mu", "VISCOSITY", u"\u03BC"},
    {"k", "THERMAL CONDUCTIVITY", u"k"},
    {"Pr", "PRANDTL NUMBER", u"Pr"},
};
// Checked apart from the order: the loop below runs over kStateQuantities alone and would not
// notice surplus names at the end of kNames.
static_assert(std::size(kNames) == kStateQuantities.size(), "a name for every quantity");
constexpr bool NamesFollowQuantities() {
    for (std::size_t q = 0; q < kStateQuantities.size(); ++q) {
        if (kNames[q].key != kStateQuantities[q].key) {
            return false;
        }
    }
    return true;
}
// Caption and Symbol index kNames with an index of kStateQuantities, so a swapped pair would put a
// value under the wrong name.
static_assert(NamesFollowQuantities(), "the names in the order of the quantities");

constexpr std::size_t kRegion = steam::StateQuantityIndex("region");
constexpr std::size_t kPhase = steam::StateQuantityIndex("phase");
constexpr std::size_t kEnthalpy = steam::StateQuantityIndex("h");

// Region and phase carry no unit and go last in both tables, so the loops over the quantities skip
// them and the callers append them by hand.
bool IsWord(std::size_t q) { return q == kRegion || q == kPhase; }

QString Unit(std::size_t q, const steam::Units& units) {
    return IsWord(q) ? QString()
                     : QLatin1String(steam::UnitTextIn(kStateQuantities[q].quantity, units));
}

// The quantity's value in the state as the tables show it.
QString ValueText(std::size_t q, const steam::if97::State& state, const steam::Units& units) {
    const steam::StateQuantity& quantity = kStateQuantities[q];
    const double value = quantity.of(state);
    // The value of a quantity with words is an index into them, so it must not reach the unit
    // conversion or the number format.
    if (quantity.word) {
        return QLatin1String(quantity.word(static_cast<std::size_t>(value)));
    }
    // A region is a label rather than a measurement: 3 is shown as "3", where ShownNumber would
    // give "3.000000".
    if (q == kRegion) {
        return QString::number(static_cast<int>(value));
    }
    return ShownNumber(steam::InUnits(value, quantity.quantity, units));
}

// The enthalpy change from the entered state to the one of `role`, none for the entered one.
QString ChangeText(const Run& run, const ShownState& shown, const steam::Units& units) {
    if (shown.role == Role::State) {
        return {};
    }
    // Relies on the entered state standing first in run.states. The difference is taken in the
    // states' own units and converted once, so rounding for display does not enter it; an exit
    // lower in enthalpy gives a negative change.
    const double change = shown.state.enthalpy - run.states.front().state.enthalpy;
    return ShownNumber(steam::InUnits(change, steam::Quantity::Enthalpy, units));
}

bool HasProcess(const Run& run) { return run.states.size() > 1; }

} // namespace

const char* RoleText(Role role) {
    switch (role) {
    case Role::IdealExit:
        return "IDEAL EXIT";
    case Role::Exit:
        return "EXIT";
    case Role::State:
        break;
    }
    return "STATE";
}

QString Caption(std::size_t quantity) { return QLatin1String(kNames[quantity].caption); }

QString Symbol(std::size_t quantity) { return QString::fromUtf16(kNames[quantity].symbol); }

QStringList NoResultTitles() {
    return {QStringLiteral("QUANTITY"), QStringLiteral("UNIT"),
            QLatin1String(RoleText(Role::State))};
}

QStringList ResultTitles(const Run& run) {
    QStringList titles = NoResultTitles().mid(0, 2);
    for (const ShownState& shown : run.states) {
        titles << QLatin1String(RoleText(shown.role));
    }
    return titles;
}

// Puts the two entered quantities on top and leaves them out of the loop that follows, so neither
// appears twice. For an input of p and h the order is P, h, T, x, v and so on, with region and
// phase last. A row has two cells more than the run has states, which matches ResultTitles.
std::vector<QStringList> ResultRows(const Run& run, const steam::Units& units) {
    std::vector<std::size_t> order(run.entered.begin(), run.entered.end());
    for (std::size_t q = 0; q < kStateQuantities.size(); ++q) {
        if (!IsWord(q) && q != run.entered[0] && q != run.entered[1]) {
            order.push_back(q);
        }
    }
    order.push_back(kRegion);
    order.push_back(kPhase);

    std::vector<QStringList> rows;
    for (const std::size_t q : order) {
        QStringList row{Caption(q), Unit(q, units)};
        for (const ShownState& shown : run.states) {
            row << ValueText(q, shown.state, units);
        }
        rows.push_back(row);
    }
    // The entered state's cell in this row is empty but still present, which keeps the exits'
    // changes under their own columns.
    if (HasProcess(run)) {
        QStringList row{QLatin1String(kEnthalpyChange), Unit(kEnthalpy, units)};
        for (const ShownState& shown : run.states) {
            row << ChangeText(run, shown, units);
        }
        rows.push_back(row);
    }
    return rows;
}

// Must keep the column order of RunRows: three leading columns, the quantities without region and
// phase, then those two and the enthalpy change. The units stand in the titles, so titles and rows
// have to be made with the same units.
QStringList RunTitles(const steam::Units& units) {
    QStringList titles{QStringLiteral("RUN"), QStringLiteral("STATE"), QStringLiteral("INPUT")};
    for (std::size_t q = 0; q < kStateQuantities.size(); ++q) {
        if (!IsWord(q)) {
            titles << QStringLiteral("%1 (%2)").arg(Symbol(q), Unit(q, units));
        }
    }
    titles << Symbol(kRegion) << Symbol(kPhase)
           << QString::fromUtf16(u"\u0394h (%1)").arg(Unit(kEnthalpy, units));
    return titles;
}

std::vector<QStringList> RunRows(const Run& run, const steam::Units& units) {
    std::vector<QStringList> rows;
    for (const ShownState& shown : run.states) {
        QStringList row{QString::number(run.number), QLatin1String(RoleText(shown.role)),
                        shown.input};
        for (std::size_t q = 0; q < kStateQuantities.size(); ++q) {
            if (!IsWord(q)) {
                row << ValueText(q, shown.state, units);
            }
        }
        row << ValueText(kRegion, shown.state, units) << ValueText(kPhase, shown.state, units)
            << ChangeText(run, shown, units);
        rows.push_back(row);
    }
    return rows;
}

// Lets to_chars round to seven digits, then only moves the point, so the choice of form sees the
// exponent after rounding. 9999999.6 becomes 1.000000e+07 and is shown as "1.000000E+07", not as
// an eight-digit number.
QString ShownNumber(double value) {
    if (std::isnan(value)) {
        return {};
    }
    // The seven digits and the exponent, rounded once, then placed as the form asks.
    constexpr int kDigits = 7;
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific, kDigits - 1);
    // to_chars writes no terminating null, so the length has to come from the pointer it returns.
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t mark = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits(text.substr(negative ? 1 : 0, mark - (negative ? 1 : 0)));
    digits.erase(1, 1); // the point after the first digit
    const int exponent = std::stoi(std::string(text.substr(mark + 1)));

    std::string shown = negative ? "-" : "";
    // Seven digits can place the point themselves up to exponent 6; from 7 on, zeros would have to
    // be added that look like significant digits.
    if (exponent < -4 || exponent >= kDigits) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        shown += digits.substr(0, 1) + '.' + digits.substr(1) + tail;
    } else if (exponent < 0) {
        // 0.00123456789 has the digits 1234568 and exponent -3, so two zeros follow the point:
        // "0.001234568".
        shown += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        shown += digits.substr(0, whole);
        // At exponent 6 all seven digits are whole, and 1234567.8 reads "1234568" without a bare
        // point at its end.
        if (whole < digits.size()) {
            shown += '.' + digits.substr(whole);
        }
    }
    return QString::fromLatin1(shown);
}

} // namespace satsteam::state_rows
