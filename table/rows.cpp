#include "table/rows.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace satsteam::table {
namespace {

using steam::TempScale;
using steam::UnitSystem;

// Exact factors from the FPS units to SI.
constexpr double kKpaPerPsia = 6.894757293168361;     // kPa per psia
constexpr double kM3kgPerFt3lb = 0.06242796057614461; // m3/kg per ft3/lb
constexpr double kKgm3PerLbft3 = 16.01846337396014;   // kg/m3 per lb/ft3
constexpr double kKjkgPerBtulb = 2.326;               // kJ/kg per BTU/lb
constexpr double kKjkgkPerBtulbf = 4.1868;            // kJ/(kg K) per BTU/(lb degF)
constexpr double kPasPerLbhft = 4.13378873213765e-4;  // Pa s per lb/(h ft)
constexpr double kWmkPerBtuhftf = 1.730734666371391;  // W/(m K) per BTU/(h ft degF)

// The SI factor of each of the fifteen properties, in the engine's order.
// clang-format off
constexpr std::array<double, 15> kSiFactors = {
    kM3kgPerFt3lb,   kKgm3PerLbft3, kM3kgPerFt3lb, kKgm3PerLbft3, // vf rhof vg rhog
    kKjkgPerBtulb,   kKjkgPerBtulb, kKjkgPerBtulb,                // hf hg hfg
    kKjkgkPerBtulbf, kKjkgkPerBtulbf,                             // cpf cpg
    kPasPerLbhft,    kPasPerLbhft,                                // muf mug
    kWmkPerBtuhftf,  kWmkPerBtuhftf,                              // kf kg
    1.0,             1.0};                                        // Prf Prg
// clang-format on

// Units of the columns, by what each measures.
struct UnitTexts {
    std::string_view temperature, pressure, volume, density, enthalpy, heat, viscosity,
        conductivity;
};
constexpr UnitTexts kFpsUnits{"degF",   "psia",          "ft3/lb",    "lb/ft3",
                              "BTU/lb", "BTU/(lb degF)", "lb/(h ft)", "BTU/(h ft degF)"};
constexpr UnitTexts kMksUnits{"degC",    "kgf/cm2",        "m3/kg",    "kg/m3",
                              "kcal/kg", "kcal/(kg degC)", "kg/(h m)", "kcal/(h m degC)"};
constexpr UnitTexts kSiUnits{"degC",  "kPa",       "m3/kg", "kg/m3",
                             "kJ/kg", "kJ/(kg K)", "Pa s",  "W/(m K)"};

constexpr std::array<std::string_view, kMaxColumns> Columns(const UnitTexts& u) {
    return {u.temperature, u.pressure,     u.volume,       u.density, u.volume, u.density,
            u.enthalpy,    u.enthalpy,     u.enthalpy,     u.heat,    u.heat,   u.viscosity,
            u.viscosity,   u.conductivity, u.conductivity, "-",       "-",      "-",
            u.volume,      u.density,      u.enthalpy};
}
constexpr auto kFpsColumns = Columns(kFpsUnits);
constexpr auto kMksColumns = Columns(kMksUnits);
constexpr auto kSiColumns = Columns(kSiUnits);

UnitSystem EngineSystem(Units units) {
    return units == Units::MKS ? UnitSystem::MKS : UnitSystem::FPS;
}

// The fifteen properties at tempF [deg F] in the table's units, in the engine's order.
std::array<float, 15> Properties(float tempF, Units units) {
    const steam::SatProps p = steam::EvalSatProps(tempF, EngineSystem(units));
    std::array<float, 15> values = {p.SWSV, p.SWD, p.SVSV, p.SVD, p.SLE, p.SVE, p.HV, p.SLSH,
                                    p.SVSH, p.WV,  p.VV,   p.WTC, p.VTC, p.WPN, p.VPN};
    if (units == Units::SI) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            values[k] = static_cast<float>(static_cast<double>(values[k]) * kSiFactors[k]);
        }
    }
    return values;
}

float PsiaToKpa(float psia) { return static_cast<float>(static_cast<double>(psia) * kKpaPerPsia); }

} // namespace

const std::array<std::string_view, kMaxColumns> kColumnKeys = {
    "T",   "P",   "vf", "rhof", "vg",  "rhog", "hf", "hg", "hfg", "cpf", "cpg",
    "muf", "mug", "kf", "kg",   "Prf", "Prg",  "x",  "v",  "rho", "h"};

const std::array<std::string_view, kMaxColumns>& ColumnUnits(Units units) {
    switch (units) {
    case Units::MKS:
        return kMksColumns;
    case Units::SI:
        return kSiColumns;
    case Units::FPS:
        break;
    }
    return kFpsColumns;
}

std::size_t ColumnCount(const Request& request) {
    return request.quality ? kMaxColumns : kBaseColumns;
}

std::optional<Row> MakeRow(const Request& request, double value) {
    // The deg F temperature of the row and its T and P as shown, as CALCULATE makes them.
    float tempF = 0.0f;
    float shownP = 0.0f;
    if (!request.pressure) {
        tempF = steam::ToDegF(value, request.scale);
        if (!steam::TempInRange(tempF)) {
            return std::nullopt;
        }
        const float psia = steam::SatPressure(tempF);
        switch (request.units) {
        case Units::FPS:
            shownP = psia;
            break;
        case Units::MKS:
            shownP = steam::PsiaToMks(psia);
            break;
        case Units::SI:
            shownP = PsiaToKpa(psia);
            break;
        }
    } else if (request.units == Units::SI) {
        // kPa to a psia single, then the window's FPS pressure entry.
        const auto psia = static_cast<float>(value / kKpaPerPsia);
        if (!steam::PresInRange(psia, UnitSystem::FPS)) {
            return std::nullopt;
        }
        tempF = steam::SatTemperature(psia);
        shownP = PsiaToKpa(psia);
    } else {
        const auto entry = static_cast<float>(value);
        const UnitSystem system = EngineSystem(request.units);
        if (!steam::PresInRange(entry, system)) {
            return std::nullopt;
        }
        tempF = steam::SatTemperature(system == UnitSystem::MKS ? steam::MksToPsia(entry) : entry);
        shownP = entry;
    }

    Row row{};
    row[0] = request.units == Units::FPS ? tempF : steam::DegFToDegC(tempF);
    row[1] = shownP;
    const std::array<float, 15> properties = Properties(tempF, request.units);
    std::copy(properties.begin(), properties.end(), row.begin() + 2);

    if (request.quality) {
        // The wet mixture, in double from the row's singles, each rounded once.
        const double x = *request.quality;
        const double vf = row[2], vg = row[4], hf = row[6], hfg = row[8];
        const double v = vf + x * (vg - vf);
        row[17] = *request.quality;
        row[18] = static_cast<float>(v);
        row[19] = static_cast<float>(1.0 / v);
        row[20] = static_cast<float>(hf + x * hfg);
    }
    return row;
}

std::string RangeText(const Request& request) {
    if (!request.pressure) {
        switch (request.scale) {
        case TempScale::DegF:
            return "32 to 440.3 degF";
        case TempScale::DegC:
            return "0 to 226.833 degC";
        case TempScale::DegK:
            return "273 to 499.833 degK";
        case TempScale::DegR:
            return "492 to 900.3 degR";
        }
    }
    switch (request.units) {
    case Units::FPS:
        return "0.092 to 396.6058 psia";
    case Units::MKS:
        return "0.00625 to 26.98 kgf/cm2";
    case Units::SI:
        break;
    }
    // The FPS bounds in kPa to seven digits, rounded inwards: both texts are accepted, and
    // one more unit in their last digit is not.
    return "0.6343177 to 2734.5 kPa";
}

StrictNumber ReadStrict(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    constexpr StrictNumber kNotANumber{StrictNumber::Kind::NotANumber, 0.0};

    // The grammar is checked here; from_chars alone would also take "inf", "nan" and a
    // number followed by other text.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    const bool plus = i < n && text[i] == '+';
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    for (; i < n && digit(text[i]); ++i) {
        ++digits;
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && digit(text[i]); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return kNotANumber;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < n && digit(text[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return kNotANumber;
        }
    }
    if (i != n) {
        return kNotANumber;
    }

    // from_chars takes no leading plus; it reads in any locale.
    const char* first = text.data() + (plus ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, text.data() + n, value);
    if (error == std::errc::result_out_of_range) {
        return {StrictNumber::Kind::Beyond, 0.0};
    }
    if (error != std::errc() || end != text.data() + n) {
        return kNotANumber;
    }
    return {StrictNumber::Kind::Number, value};
}

} // namespace satsteam::table
