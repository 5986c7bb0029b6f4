#pragma once

#include <algorithm>
#include <cmath>

namespace tivor {

constexpr float FTOL = 0.2F;  // a net inflow below this counts as balanced, L/s
constexpr int MAXTRY = 100;   // a search gives up when a trial after this many misses too

// False for a net inflow that is not finite.
inline bool is_within(float net_inflow, float tolerance) {
  return std::abs(net_inflow) < tolerance;
}

// Moves `pressure`, at which the net inflow is FI, to where net_inflow(pressure) is much smaller:
// outward in growing steps until the sign changes, then by false position. The neighbours will move
// again, so a fifth of the imbalance is close enough. Returns false when there is no such pressure;
// otherwise the last call of net_inflow was at the pressure found.
template <typename NetInflow>
bool search_pressure(double& pressure, float FI, NetInflow net_inflow) {
  constexpr double imbalance_left = 0.2F;
  constexpr double step_growth = 5.0F;
  if (!std::isfinite(FI)) return false;
  const float TOL = std::max(static_cast<float>(imbalance_left * std::abs(FI)), FTOL);  // L/s
  const double SGN = FI < 0 ? -1 : 1;  // direction: an inflow raises the pressure

  bool bracketed = false;
  float DP = 1;   // offset of the trial from the starting pressure, Pa
  float DPI = 0;  // offset of the inner end of the bracket, where the net inflow is FI, Pa
  float DPP = 0;  // offset of the outer end, Pa
  float FP = 0;   // net inflow at the outer end, L/s
  for (int ITRY = 1; ITRY <= MAXTRY + 1; ++ITRY) {
    const double PI = pressure + SGN * DP;  // trial pressure, Pa
    const float FN = net_inflow(PI);        // net inflow at the trial, L/s
    if (is_within(FN, TOL)) {
      pressure = PI;
      return true;
    }
    if (double{FI} * FN > 0) {
      DPI = DP;
      FI = FN;
    } else {
      DPP = DP;
      FP = FN;
      bracketed = true;
    }
    DP = static_cast<float>(bracketed ? DPI + (double{DPP} - DPI) * FI / (double{FI} - FP)
                                      : step_growth * DP);
  }
  return false;
}

}  // namespace tivor
