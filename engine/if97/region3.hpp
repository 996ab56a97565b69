// IF97 Region 3, around the critical point: the basic equation, the Helmholtz free energy in
// (rho, T).
#pragma once

#include "engine/if97/region_state.hpp"

namespace steam {
namespace if97 {

/// Region 3 at density [kg/m3] and temperature [K]. No range check.
RegionState Region3(double density, double temperature);

/// The pressure along an isotherm of Region 3 and its first three derivatives by density,
/// for the search of the saturated densities.
struct Isotherm {
    double pressure; ///< p [MPa]
    double slope;    ///< dp/drho [MPa m3/kg]
    double second;   ///< d2p/drho2 [MPa m6/kg2]
    double third;    ///< d3p/drho3 [MPa m9/kg3]
};

/// Region 3's pressure along one isotherm: a polynomial in density, its coefficients summed
/// over the temperature's terms once, so that the density searches evaluate it cheaply.
class Region3Isotherm {
public:
    /// The isotherm at temperature [K].
    explicit Region3Isotherm(double temperature);
    /// The pressure and its derivatives at density [kg/m3].
    Isotherm At(double density) const;

private:
    double scale_;            // rho* R T [MPa]
    double coefficients_[12]; // of delta^I in sum I n delta^I tau^J, I = 0 ... 11
};

} // namespace if97
} // namespace steam
