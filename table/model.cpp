#include "table/model.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace satsteam::table {
namespace {

// A new model is one more entry here; the first is the default.
constexpr std::array<const Model*, 2> kModels = {&kCorrelationModel, &kIf97LineModel};

template <class Number> std::string Shortest(Number value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

} // namespace

bool Model::Takes(ModelOption option) const {
    return std::find(options.begin(), options.end(), option) != options.end();
}

bool Model::Offers(Group group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

std::span<const Model* const> Models() { return kModels; }

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::optional<double> SmallestStep(const Request& request, double from, double to) {
    const ModelInput first = request.model->input(request, from);
    const ModelInput last = request.model->input(request, to);
    if (!(last.input >= last.low && first.input <= first.high)) {
        return std::nullopt;
    }
    // Values a whole spacing apart can never read as the same number.
    const double top = std::min(last.input, last.high);
    constexpr double kUp = std::numeric_limits<double>::infinity();
    double spacing = 0.0;
    if (last.single) {
        const auto single = static_cast<float>(top);
        spacing = static_cast<double>(std::nextafter(single, static_cast<float>(kUp)) - single) /
                  last.slope;
    } else {
        // A double's spacing: in the model's input, or in the value itself where that is
        // coarser (deg F read as kelvin).
        const double value = to - (last.input - top) / last.slope;
        spacing = std::max((std::nextafter(top, kUp) - top) / last.slope,
                           std::nextafter(std::fabs(value), kUp) - std::fabs(value));
    }
    // Up to three digits: the smallest number m * 10^e with m < 1000 that is not below it.
    int exponent = static_cast<int>(std::floor(std::log10(spacing))) - 2;
    double mantissa = std::ceil(spacing / std::pow(10.0, exponent) - 1e-9);
    if (mantissa >= 1000.0) {
        mantissa = 100.0;
        ++exponent;
    }
    const std::string text = ShortestText(mantissa) + "e" + std::to_string(exponent);
    double step = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), step);
    return step;
}

} // namespace satsteam::table
