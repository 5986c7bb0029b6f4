// Units and physical constants. Each is a single-precision value, widened so that a formula that
// uses it is worked in double precision. Some are near-copies of others, or not quite the textbook
// value; they stay so, because their last digits show in the report.
#pragma once

#include <cfloat>

namespace tivor {

static_assert(FLT_EVAL_METHOD == 0, "Arithmetic in a wider precision would change the reports.");

// One English unit in SI.
constexpr double foot = 0.3048F;                        // m
constexpr double square_foot = 0.0929F;                 // m²
constexpr double cubic_foot_per_minute = 0.4719F;       // L/s
constexpr double inch_of_water = 248.8F;                // Pa
constexpr double english_shaft_coefficient = 0.02992F;  // 1 cfm/√(in H2O) in L/s/√Pa

constexpr double coefficient_to_english = 33.43F;  // 1 L/s/√Pa in cfm/√(in H2O)
constexpr double kilometre_per_hour = 0.2778F;     // m/s
constexpr double mile_per_hour = 0.447F;           // m/s

constexpr double freezing_in_kelvin = 273.0F;
constexpr double freezing_in_fahrenheit = 32.0F;
constexpr double fahrenheit_per_kelvin = 1.8F;
constexpr double fahrenheit_zero_in_rankine = 460.0F;

constexpr double PATM = 101325.0F;                              // the atmosphere at height 0, Pa
constexpr double gravity_over_gas_constant = 0.03416F;          // g/R, K/m
constexpr double outside_gravity_over_gas_constant = 0.03417F;  // g/R for the wind data, K/m
constexpr double standard_air_weight = 3462.0F;   // g·PATM/R: weight of air times T, Pa·K/m
constexpr double half_standard_density = 176.4F;  // PATM/2R: half the density times T, kg·K/m³

// Flow constant 1000·√(2·PATM/287)/1.2, which gives litres of standard air, L/s·√K/(m²·√Pa).
constexpr double FAC = 22143.746F;

}  // namespace tivor
