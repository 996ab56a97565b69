#include "ui/auxiliary/reference_rows.hpp"

#include "engine/if97.hpp"
#include "engine/line_quantities.hpp"
#include "engine/units.hpp"
#include "ui/common/number_text.hpp"

#include <cmath>
#include <optional>
#include <string_view>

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
// boiling point the difference in the degrees of `unit`; empty where there is none.
QString Deviation(Quantity quantity, double correlation, double standard, const QString& unit) {
    const double deviation = steam::Deviation(quantity, correlation, standard);
    if (!std::isfinite(deviation)) {
        return {};
    }
    const QString number = Significant(deviation, 3);
    return quantity == Quantity::Temperature ? number + u' ' + unit : number;
}

// The same for a result as its box shows it, in the units shown.
QString Deviation(const ShownResults::Box& shown, Quantity quantity, double standard) {
    return shown.text.isEmpty() ? QString()
                                : Deviation(quantity, ReadNumber(shown.text), standard, shown.unit);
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

std::vector<Row> Rows(const ShownResults& results,
                      const std::optional<if97::SaturatedState>& state) {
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
        : fromTemperature
            ? Deviation(Quantity::Pressure, static_cast<double>(results.psia) * steam::kMpaPerPsia,
                        inStandardUnit(computed), box.unit)
            : Deviation(box, computed.quantity, computedValue);
    rows.push_back(
        {Caption(box.caption), box.unit, box.text, StandardText(computedValue), computedDeviation});

    for (std::size_t k = 0; k < results.properties.size(); ++k) {
        const ShownResults::Box& property = results.properties[k];
        const LineQuantity& line = kLineQuantities[steam::kFirstProperty + k];
        const double value = standard(line);
        rows.push_back({Caption(property.caption), property.unit, property.text,
                        StandardText(value), Deviation(property, line.quantity, value)});
    }

    for (const StandardRow& row : kStandardRows) {
        const LineQuantity& line = Of(row.key);
        rows.push_back({QLatin1String(row.caption), WindowUnit(line.quantity, system), QString(),
                        StandardText(standard(line)), QString()});
    }
    return rows;
}

QString StateLine(const ShownResults& results, const std::optional<if97::SaturatedState>& state) {
    if (results.entered == steam::Entry::Kind::Temperature) {
        QString line = QStringLiteral("TEMPERATURE ENTERED: %1 %2.")
                           .arg(Number(results.value),
                                QLatin1String(steam::ScaleText(results.scale, Spelling::Window)));
        if (state) {
            line += QStringLiteral(" IAPWS-IF97 AT %1 %2.")
                        .arg(Number(state->temperature),
                             QLatin1String(steam::StandardUnitText(Quantity::Temperature)));
        }
        return line;
    }
    QString line =
        QStringLiteral("PRESSURE ENTERED: %1 %2").arg(Number(results.value), results.pressureUnit);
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

Reference ReferenceOf(const ShownResults& results) {
    const std::optional<if97::SaturatedState> state = StandardState(results);
    return {Rows(results, state), StateLine(results, state)};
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

QString TabSeparated(const std::vector<QStringList>& lines) {
    QString text;
    for (const QStringList& line : lines) {
        text += line.join(u'\t');
        text += u'\n';
    }
    return text;
}

} // namespace satsteam::reference
