// A CALCULATE of the main window that showed results, as the other windows take it: what was
// entered, the state the correlations were evaluated at, and every result as its box shows it;
// and the captions of the boxes, which the other windows show before any result.
#pragma once

#include "engine/calculate.hpp"
#include "engine/saturation.hpp"

#include <QString>

#include <array>

namespace satsteam {

/// The captions of the main window's boxes, as a screen reader speaks them.
struct BoxCaptions {
    QString temperature;
    QString pressure;
    /// The fifteen properties, in the order of their boxes.
    std::array<QString, std::size(steam::kSatPropsOrder)> properties;
};

struct ShownResults {
    /// One result: the caption beside its box, the box's text and its unit label's text, as
    /// shown (the unit is empty where the box has no unit label).
    struct Box {
        QString caption;
        QString text;
        QString unit;
    };

    steam::Entry::Kind entered;
    /// The entry's number as read: a temperature in `scale`, or a pressure in the pressure
    /// unit of `system`.
    double value;
    steam::TempScale scale;
    steam::UnitSystem system;
    /// The boiling temperature [deg F] and the saturation pressure [psia] the correlations
    /// used, as the singles they are.
    float tempF;
    float psia;
    /// The unit the pressure entry's label shows.
    QString pressureUnit;
    /// The other of the pair: the pressure for a temperature entry, the boiling point for a
    /// pressure entry.
    Box computed;
    /// The fifteen properties, in the order of their boxes.
    std::array<Box, std::size(steam::kSatPropsOrder)> properties;
};

} // namespace satsteam
