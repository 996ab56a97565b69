#include "ui/auxiliary/reference_rows.hpp"

#include "engine/if97.hpp"
#include "table/columns.hpp"
#include "ui/common/number_text.hpp"
#include "ui/main/main_layout.hpp"

#include <cmath>
#include <optional>
#include <string_view>

namespace satsteam::reference {
namespace {

namespace if97 = steam::if97;
using table::kColumns;
using table::Units;

// A quantity of the standard's alone, captioned and united as the main window would.
struct StandardRow {
    std::string_view key; // its column in satsteam-table
    const char* caption;
    const char* fps;
    const char* mks;
};

constexpr std::array<StandardRow, 9> kStandardRows{{
    {"sf", "SAT. LIQUID ENTROPY", "BTU / (lb)(deg R)", "KCal / (Kg)(deg K)"},
    {"sg", "SAT. VAPOR ENTROPY", "BTU / (lb)(deg R)", "KCal / (Kg)(deg K)"},
    {"uf", "SAT. LIQUID INTERNAL ENERGY", "BTU / lb", "KCal / Kg"},
    {"ug", "SAT. VAPOR INTERNAL ENERGY", "BTU / lb", "KCal / Kg"},
    {"cvf", "SAT. LIQUID SP. HEAT AT CONST. VOLUME", "BTU / (lb)(deg F)", "KCal / (Kg)(deg C)"},
    {"cvg", "SAT. VAPOR SP. HEAT AT CONST. VOLUME", "BTU / (lb)(deg F)", "KCal / (Kg)(deg C)"},
    {"wf", "SAT. LIQUID SPEED OF SOUND", "ft / sec", "M / sec"},
    {"wg", "SAT. VAPOR SPEED OF SOUND", "ft / sec", "M / sec"},
    {"sigma", "SURFACE TENSION", "lbf / ft", "Kgf / M"},
}};

constexpr std::size_t kFirstProperty = table::IndexOf("vf");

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

// satsteam's text against the standard's value: per cent of it, or for a boiling point the
// difference in the degrees of its unit.
QString Deviation(const QString& shown, double standard, const QString* degrees) {
    if (shown.isEmpty() || !std::isfinite(standard)) {
        return {};
    }
    const double value = ReadNumber(shown);
    if (degrees) {
        return Significant(value - standard, 3) + u' ' + *degrees;
    }
    if (standard == 0.0) {
        return {};
    }
    const double percent = 100.0 * (value - standard) / standard;
    return std::isfinite(percent) ? Significant(percent, 3) : QString();
}

// The standard's state at the correlations' own input, or none where it has none (the main
// window's range lies within the standard's, so only a fault would get here).
std::optional<if97::SaturatedState> StandardState(const ShownResults& results) {
    try {
        if (results.entered == steam::Entry::Kind::Temperature) {
            return if97::SaturatedAtTemperature((static_cast<double>(results.tempF) - 32.0) / 1.8 +
                                                273.15);
        }
        return if97::SaturatedAtPressure(results.psia * table::kMpaPerPsia);
    } catch (const steam::EngineError&) {
        return std::nullopt;
    }
}

Units UnitsOf(steam::UnitSystem system) {
    return system == steam::UnitSystem::FPS ? Units::FPS : Units::MKS;
}

QString Number(double value) { return QString::number(value, 'G', 9); }

std::vector<Row> Rows(const ShownResults& results,
                      const std::optional<if97::SaturatedState>& state) {
    const Units units = UnitsOf(results.system);
    const auto standard = [&](const table::Column& column) {
        return state ? table::FromStandard(table::StandardValue(*state, nullptr, column),
                                           column.quantity, units)
                     : std::nan("");
    };

    std::vector<Row> rows;
    const bool fromTemperature = results.entered == steam::Entry::Kind::Temperature;
    const table::Column& computed = kColumns[table::IndexOf(fromTemperature ? "P" : "T")];
    const ShownResults::Box& box = results.computed;
    const double computedValue = standard(computed);
    rows.push_back({Caption(box.caption), box.unit, box.text, StandardText(computedValue),
                    Deviation(box.text, computedValue, fromTemperature ? nullptr : &box.unit)});

    for (std::size_t k = 0; k < results.properties.size(); ++k) {
        const ShownResults::Box& property = results.properties[k];
        const double value = standard(kColumns[kFirstProperty + k]);
        rows.push_back({Caption(property.caption), property.unit, property.text,
                        StandardText(value), Deviation(property.text, value, nullptr)});
    }

    for (const StandardRow& row : kStandardRows) {
        rows.push_back({QLatin1String(row.caption),
                        QLatin1String(units == Units::FPS ? row.fps : row.mks), QString(),
                        StandardText(standard(kColumns[table::IndexOf(row.key)])), QString()});
    }
    return rows;
}

QString StateLine(const ShownResults& results, const std::optional<if97::SaturatedState>& state) {
    if (results.entered == steam::Entry::Kind::Temperature) {
        static constexpr std::array<const char*, 4> kScales{"deg F", "deg C", "deg K", "deg R"};
        QString line = QStringLiteral("TEMPERATURE ENTERED: %1 %2.")
                           .arg(Number(results.value),
                                QLatin1String(kScales[static_cast<std::size_t>(results.scale)]));
        if (state) {
            line += QStringLiteral(" IAPWS-IF97 AT %1 K.").arg(Number(state->temperature));
        }
        return line;
    }
    QString line =
        QStringLiteral("PRESSURE ENTERED: %1 %2").arg(Number(results.value), results.pressureUnit);
    if (results.system == steam::UnitSystem::MKS) {
        line += QStringLiteral(" (%1 psia)").arg(SingleText(results.psia));
    }
    line += u'.';
    if (state) {
        line += QStringLiteral(" IAPWS-IF97 AT %1 MPa.").arg(Number(state->pressure));
    }
    return line;
}

} // namespace

Reference ReferenceOf(const ShownResults& results) {
    const std::optional<if97::SaturatedState> state = StandardState(results);
    return {Rows(results, state), StateLine(results, state)};
}

std::vector<Row> EmptyRows() {
    // The captions of the main window's boxes, from its layout.
    const auto caption = [](int box) {
        const char* name = main_layout::BoxLabelling()[static_cast<std::size_t>(box)].caption;
        for (const main_layout::Control& control : main_layout::Controls()) {
            if (std::string_view(control.name) == name) {
                return Caption(QLatin1String(control.caption));
            }
        }
        return QString();
    };
    std::vector<Row> rows(1); // the computed one of the pair depends on the entry
    for (std::size_t k = 0; k < std::size(steam::kSatPropsOrder); ++k) {
        rows.push_back({caption(static_cast<int>(k) + 2)});
    }
    for (const StandardRow& row : kStandardRows) {
        rows.push_back({QLatin1String(row.caption)});
    }
    return rows;
}

QStringList WidestTexts(std::size_t column) {
    switch (column) {
    case 0: {
        QStringList texts;
        for (const Row& row : EmptyRows()) {
            texts << row.quantity;
        }
        return texts << QStringLiteral("TEMPERATURE") << QStringLiteral("PRESSURE");
    }
    case 1: {
        // The main window's unit labels in both systems and as first shown.
        QStringList texts;
        for (const main_layout::UnitCaptions& captions : main_layout::UnitLabelCaptions()) {
            texts << QLatin1String(captions.fps) << QLatin1String(captions.mks);
        }
        for (const main_layout::Control& control : main_layout::Controls()) {
            if (control.kind == main_layout::Kind::UnitLabel) {
                texts << QLatin1String(control.caption);
            }
        }
        for (const StandardRow& row : kStandardRows) {
            texts << QLatin1String(row.fps) << QLatin1String(row.mks);
        }
        return texts << QStringLiteral("deg F") << QStringLiteral("deg C");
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
