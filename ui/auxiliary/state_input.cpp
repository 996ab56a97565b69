#include "ui/auxiliary/state_input.hpp"

#include "engine/strict_number.hpp"

#include <QStringList>

#include <algorithm>
#include <string>

namespace satsteam::state_input {
namespace {

using steam::Quantity;
using steam::TempScale;
using steam::UnitSystem;

constexpr std::array kScales{TempScale::DegF, TempScale::DegC, TempScale::DegK, TempScale::DegR};
constexpr std::array kSystems{UnitSystem::FPS, UnitSystem::MKS, UnitSystem::SI};

// A temperature scale as people write it besides the table's spelling: "deg C", with the degree
// sign, and the kelvin as "K".
QStringList ScaleSpellings(TempScale scale) {
    QStringList spellings{QLatin1String(steam::ScaleText(scale)),
                          QLatin1String(steam::ScaleText(scale, steam::Spelling::Window))};
    static constexpr const char16_t* kDegreeSign[] = {u"\u00B0F", u"\u00B0C", u"K", u"\u00B0R"};
    spellings << QString::fromUtf16(kDegreeSign[static_cast<std::size_t>(scale)]);
    return spellings;
}

QStringList OwnSpellings(Quantity quantity, const steam::Units& units) {
    if (quantity == Quantity::Temperature) {
        return ScaleSpellings(units.scale);
    }
    return {OwnUnit(quantity, units)};
}

// Every unit a value of this program can be given in, so that a number typed with one of them
// is told apart from a number followed by other text. The ratio's "-" is left out: a text
// ending in a minus is not a number, whatever the box.
const QStringList& KnownUnits() {
    static const QStringList known = [] {
        QStringList units;
        for (const TempScale scale : kScales) {
            units << ScaleSpellings(scale);
        }
        for (const steam::PressureUnit unit : steam::kPressureUnits) {
            units << QLatin1String(steam::PressureUnitText(unit));
        }
        for (int q = 0; q <= static_cast<int>(Quantity::Difference); ++q) {
            const auto quantity = static_cast<Quantity>(q);
            units << QLatin1String(steam::StandardUnitText(quantity));
            for (const UnitSystem system : kSystems) {
                units << QLatin1String(steam::UnitText(quantity, system));
            }
        }
        units.removeAll(QStringLiteral("-"));
        units.removeDuplicates();
        // The longest first, so that "barg" is found before a unit it ends with could be.
        std::stable_sort(units.begin(), units.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return units;
    }();
    return known;
}

// The number a whole text reads as, with either decimal mark it may have.
steam::StrictNumber ReadNumber(const QString& text, const QLocale& locale) {
    const std::string typed = text.trimmed().toStdString();
    steam::StrictNumber number = steam::ReadStrict(typed, '.');
    if (number.kind == steam::StrictNumber::Kind::NotANumber &&
        locale.decimalPoint() == QStringLiteral(",")) {
        number = steam::ReadStrict(typed, ',');
    }
    return number;
}

Reading FromNumber(const steam::StrictNumber& number, const QString& typed) {
    switch (number.kind) {
    case steam::StrictNumber::Kind::Number:
        return {Reading::Outcome::Number, number.value, typed};
    case steam::StrictNumber::Kind::TooLarge:
        return {Reading::Outcome::TooLarge, 0, typed};
    case steam::StrictNumber::Kind::NotANumber:
        break;
    }
    return {Reading::Outcome::NotANumber, 0, typed};
}

} // namespace

QString OwnUnit(Quantity quantity, const steam::Units& units) {
    return QLatin1String(steam::UnitTextIn(quantity, units));
}

Reading ReadValue(const QString& text, Quantity quantity, const steam::Units& units,
                  const QLocale& locale) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return {Reading::Outcome::Empty};
    }
    const steam::StrictNumber whole = ReadNumber(typed, locale);
    if (whole.kind != steam::StrictNumber::Kind::NotANumber) {
        return FromNumber(whole, typed);
    }
    const QStringList own = OwnSpellings(quantity, units);
    for (const QString& unit : own + KnownUnits()) {
        if (!typed.endsWith(unit, Qt::CaseInsensitive)) {
            continue;
        }
        const QString number = typed.chopped(unit.size()).trimmed();
        const steam::StrictNumber read = ReadNumber(number, locale);
        if (number.isEmpty() || read.kind == steam::StrictNumber::Kind::NotANumber) {
            continue;
        }
        if (!own.contains(unit, Qt::CaseInsensitive)) {
            return {Reading::Outcome::OtherUnit, 0, number, typed.right(unit.size())};
        }
        return FromNumber(read, number);
    }
    return {Reading::Outcome::NotANumber, 0, typed};
}

QString BoxNumber(double value) { return QString::number(value, 'g', 10); }

} // namespace satsteam::state_input
