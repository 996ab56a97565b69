#include "ui/auxiliary/reference_rows.hpp"

#include "engine/if97.hpp"
#include "engine/line_quantities.hpp"
#include "engine/units.hpp"
#include "ui/common/number_text.hpp"
#include "ui/common/spreadsheet.hpp"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace satsteam::reference {
namespace {

namespace if97 = steam::if97;
using steam::kLineQuantities;
using steam::LineQuantity;
using steam::LineQuantityIndex;
using steam::Quantity;
using steam::Spelling;
using steam::UnitSystem;

// A quantity of the standard's alone, captioned as the main window would.
struct StandardRow {
    std::string_view key; // its line quantity
    const char* caption;
};

constexpr std::array<StandardRow, kLineQuantities.size() - steam::kFirstStandardOnly> kStandardRows{
    {
        {"sf", "SAT. LIQUID ENTROPY"},
        {"sg", "SAT. VAPOR ENTROPY"},
        {"uf", "SAT. LIQUID INTERNAL ENERGY"},
        {"ug", "SAT. VAPOR INTERNAL ENERGY"},
        {"cvf", "SAT. LIQUID SP. HEAT AT CONST. VOLUME"},
        {"cvg", "SAT. VAPOR SP. HEAT AT CONST. VOLUME"},
        {"wf", "SAT. LIQUID SPEED OF SOUND"},
        {"wg", "SAT. VAPOR SPEED OF SOUND"},
        {"sigma", "SURFACE TENSION"},
    }};

constexpr const char* kTemperatureEntered = "TEMPERATURE ENTERED";
constexpr const char* kPressureEntered = "PRESSURE ENTERED";

const LineQuantity& Of(std::string_view key) { return kLineQuantities[LineQuantityIndex(key)]; }

// A unit as the windows write it.
QString WindowUnit(Quantity quantity, UnitSystem system, Spelling spelling = Spelling::Window) {
    return QLatin1String(steam::UnitText(quantity, system, spelling));
}

// A caption as one line of a table: the blanks that shape its wrapping in the main window
// make no sense there.
QString Caption(const QString& caption) { return caption.simplified(); }

// `value` to exactly `digits` significant digits, trailing zeros kept, in the main window's
// number form (the period, E for the exponent). QLocale's own option for trailing zeros
// counts one digit short below 0.1.
QString Significant(double value, int digits) {
    const QString text = QString::number(value, 'G', digits);
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = e < 0 ? text : text.left(e);
    int shown = 0;
    for (const QChar c : mantissa) {
        if (c.isDigit() && (shown > 0 || c != u'0')) {
            ++shown;
        }
    }
    if (shown == 0 || shown >= digits) {
        return text; // a zero, or all its digits there
    }
    if (!mantissa.contains(u'.')) {
        mantissa += u'.';
    }
    mantissa += QString(digits - shown, u'0');
    return e < 0 ? mantissa : mantissa + text.mid(e);
}

QString StandardText(double value) {
    return std::isfinite(value) ? Significant(value, 9) : QString();
}

// A correlation's value against the standard's in the same unit: per cent of it, or for a
// boiling point the difference in degrees; empty where there is none.
QString DeviationText(Quantity quantity, double correlation, double standard) {
    const double deviation = steam::Deviation(quantity, correlation, standard);
    return std::isfinite(deviation) ? Significant(deviation, 3) : QString();
}

// The same for a result as its box shows it, in the units shown.
QString DeviationText(const ShownResults::Box& shown, Quantity quantity, double standard) {
    return shown.text.isEmpty() ? QString()
                                : DeviationText(quantity, ReadNumber(shown.text), standard);
}

// The standard's state at the correlations' own input, or none where it has none (the main
// window's range lies within the standard's, so only a fault would get here).
std::optional<if97::SaturatedState> StandardState(const ShownResults& results) {
    try {
        if (results.entered == steam::Entry::Kind::Temperature) {
            return if97::SaturatedAtTemperature(
                steam::KelvinOf(results.tempF, steam::TempScale::DegF));
        }
        return if97::SaturatedAtPressure(results.psia * steam::kMpaPerPsia);
    } catch (const steam::EngineError&) {
        return std::nullopt;
    }
}

QString Number(double value) { return QString::number(value, 'G', 9); }

std::vector<Row> Rows(const ShownResults& results, const std::optional<if97::SaturatedState>& state,
                      const QString& degrees) {
    const UnitSystem system = results.system;
    const auto inStandardUnit = [&](const LineQuantity& line) {
        return state ? steam::StandardValue(*state, nullptr, line.standard) : std::nan("");
    };
    const auto standard = [&](const LineQuantity& line) {
        return steam::FromStandardUnit(inStandardUnit(line), line.quantity, system);
    };

    std::vector<Row> rows;
    const bool fromTemperature = results.entered == steam::Entry::Kind::Temperature;
    const LineQuantity& computed = Of(fromTemperature ? "P" : "T");
    const ShownResults::Box& box = results.computed;
    const double computedValue = standard(computed);
    // A pressure is compared in MPa, the correlations' psia single against the standard: the
    // correlations' MKS unit (psia / 14.7) is not the standard's kgf/cm2, and compared as
    // shown the two would differ by some 3 % on units alone.
    // A result the main window no longer shows has no deviation, as with every other row.
    const QString computedDeviation =
        box.text.isEmpty() ? QString()
        : fromTemperature  ? DeviationText(Quantity::Pressure,
                                           static_cast<double>(results.psia) * steam::kMpaPerPsia,
                                           inStandardUnit(computed))
                           : DeviationText(box, computed.quantity, computedValue);
    rows.push_back({Caption(box.caption), box.unit, box.text, StandardText(computedValue),
                    computedDeviation, fromTemperature ? QString() : degrees});

    for (std::size_t k = 0; k < results.properties.size(); ++k) {
        const ShownResults::Box& property = results.properties[k];
        const LineQuantity& line = kLineQuantities[steam::kFirstProperty + k];
        const double value = standard(line);
        rows.push_back({Caption(property.caption), property.unit, property.text,
                        StandardText(value), DeviationText(property, line.quantity, value)});
    }

    for (const StandardRow& row : kStandardRows) {
        const LineQuantity& line = Of(row.key);
        rows.push_back({QLatin1String(row.caption), WindowUnit(line.quantity, system), QString(),
                        StandardText(standard(line)), QString()});
    }
    return rows;
}

// What was entered, and the standard's input in the same unit where the unit is the
// standard's too: not the window's deg K and deg R, which it reads as deg C + 273 and
// deg F + 460, nor the correlations' MKS pressure, psia / 14.7, which the standard's
// column gives in the true kgf/cm2.
Row EnteredRow(const ShownResults& results, const std::optional<if97::SaturatedState>& state) {
    if (results.entered == steam::Entry::Kind::Temperature) {
        const steam::TempScale scale = results.scale;
        const bool standardScale =
            scale == steam::TempScale::DegF || scale == steam::TempScale::DegC;
        return {QLatin1String(kTemperatureEntered),
                QLatin1String(steam::ScaleText(scale, Spelling::Window)), Number(results.value),
                state && standardScale
                    ? StandardText(steam::TemperatureIn(state->temperature, scale))
                    : QString()};
    }
    return {QLatin1String(kPressureEntered), results.pressureUnit, Number(results.value),
            state && results.system == UnitSystem::FPS
                ? StandardText(
                      steam::FromStandardUnit(state->pressure, Quantity::Pressure, UnitSystem::FPS))
                : QString()};
}

QString StateLine(const ShownResults& results, const Row& entered,
                  const std::optional<if97::SaturatedState>& state) {
    QString line =
        QStringLiteral("%1: %2 %3").arg(entered.quantity, entered.satsteam, entered.unit);
    if (results.entered == steam::Entry::Kind::Temperature) {
        line += u'.';
        if (state) {
            line += QStringLiteral(" IAPWS-IF97 AT %1 %2.")
                        .arg(Number(state->temperature),
                             QLatin1String(steam::StandardUnitText(Quantity::Temperature)));
        }
        return line;
    }
    if (results.system == UnitSystem::MKS) {
        line += QStringLiteral(" (%1 %2)")
                    .arg(SingleText(results.psia), WindowUnit(Quantity::Pressure, UnitSystem::FPS));
    }
    line += u'.';
    if (state) {
        line += QStringLiteral(" IAPWS-IF97 AT %1 %2.")
                    .arg(Number(state->pressure),
                         QLatin1String(steam::StandardUnitText(Quantity::Pressure)));
    }
    return line;
}

} // namespace

QStringList Row::cells() const {
    const QString shownDeviation = deviationUnit.isEmpty() || deviation.isEmpty()
                                       ? deviation
                                       : deviation + u' ' + deviationUnit;
    return {quantity, unit, satsteam, standard, shownDeviation};
}

QStringList Row::spreadsheetCells(const QLocale& locale) const {
    return {quantity, unit, spreadsheet::Number(satsteam, locale),
            spreadsheet::Number(standard, locale), spreadsheet::Number(deviation, locale)};
}

Reference ReferenceOf(const ShownResults& results) {
    const std::optional<if97::SaturatedState> state = StandardState(results);
    const QString degrees =
        QLatin1String(steam::ScaleText(steam::ShownScale(results.system), Spelling::Window));
    Row entered = EnteredRow(results, state);
    QString stateLine = StateLine(results, entered, state);
    return {Rows(results, state, degrees), std::move(entered), std::move(stateLine), degrees};
}

QString CopyText(const Reference& reference, const QLocale& locale) {
    QStringList header;
    for (const char* title : kHeader) {
        header << QLatin1String(title);
    }
    header << QStringLiteral("DEVIATION ") + reference.degrees;
    std::vector<QStringList> lines{header};
    const auto line = [&](const Row& row) {
        QStringList cells = row.spreadsheetCells(locale);
        // The deviation in the column of its unit, the other left empty.
        if (!row.deviationUnit.isEmpty()) {
            cells.insert(cells.size() - 1, QString());
        } else {
            cells << QString();
        }
        return cells;
    };
    lines.push_back(line(reference.entered));
    for (const Row& row : reference.rows) {
        lines.push_back(line(row));
    }
    return spreadsheet::TabSeparated(lines);
}

std::vector<Row> EmptyRows(const BoxCaptions& captions) {
    std::vector<Row> rows(1); // the computed one of the pair depends on the entry
    for (const QString& caption : captions.properties) {
        rows.push_back({Caption(caption)});
    }
    for (const StandardRow& row : kStandardRows) {
        rows.push_back({QLatin1String(row.caption)});
    }
    return rows;
}

QStringList WidestTexts(std::size_t column, const BoxCaptions& captions) {
    switch (column) {
    case 0: {
        QStringList texts;
        for (const Row& row : EmptyRows(captions)) {
            texts << row.quantity;
        }
        return texts << Caption(captions.temperature) << Caption(captions.pressure);
    }
    case 1: {
        // Every unit of the rows in both systems, as the main window's labels write them
        // and as they are first shown; the boiling point's in the scales results show.
        QStringList texts;
        for (const LineQuantity& line : kLineQuantities) {
            for (const UnitSystem system : {UnitSystem::FPS, UnitSystem::MKS}) {
                for (const Spelling spelling :
                     {Spelling::Window, Spelling::WindowVapour, Spelling::Design}) {
                    texts << WindowUnit(line.quantity, system, spelling);
                }
            }
        }
        return texts;
    }
    case 2:
        return {QStringLiteral("-8.888888E-08")};
    case 3:
        return {QStringLiteral("-8.88888888E-08")};
    default:
        return {QStringLiteral("-8.88E-08"), QStringLiteral("-888 deg C")};
    }
}

} // namespace satsteam::reference
