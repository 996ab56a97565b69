// The main window's results as CSV, for tests/python/test_correlation.py to compare the Python
// module with. Reads one entry a line from stdin, "<T|p> <value> <F|C|K|R> <FPS|MKS|SI>", a
// temperature in the scale or a pressure in the system's pressure unit (psia, psia / 14.7;
// psia in SI),
// and writes the entry, then the shown temperature, the pressure and the fifteen properties,
// each single to 9 significant digits, which read back as that single; "refused" where the
// entry lies outside the correlations' range.
#include "engine/calculate.hpp"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind, scaleText, unitsText;
        double value = 0;
        if (!(fields >> kind >> value >> scaleText >> unitsText)) {
            std::fprintf(stderr, "calculation_dump: unreadable line \"%s\"\n", line.c_str());
            return 2;
        }
        const std::string scales = "FCKR";
        const auto scale = static_cast<steam::TempScale>(scales.find(scaleText));
        const std::string systems = "FPS MKS SI ";
        const auto system = static_cast<steam::UnitSystem>(systems.find(unitsText + " ") / 4);
        // The correlations read no SI pressure: an SI entry is a temperature.
        const auto pressureSystem =
            system == steam::UnitSystem::MKS ? system : steam::UnitSystem::FPS;
        const steam::Entry entry{kind == "T" ? steam::Entry::Kind::Temperature
                                             : steam::Entry::Kind::Pressure,
                                 value, scale, pressureSystem};
        const steam::Calculation c = steam::Calculate(entry, system);
        std::printf("%s,%.17g", kind.c_str(), value);
        if (!c.inRange) {
            std::printf(",refused\n");
            continue;
        }
        std::printf(",%.9g,%.9g", steam::ShownTemperature(c.tempF, system), c.pressure);
        for (float steam::SatProps::*property : steam::kSatPropsOrder) {
            std::printf(",%.9g", c.props.*property);
        }
        std::printf("\n");
    }
    return 0;
}
