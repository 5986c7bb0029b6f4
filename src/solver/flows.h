// The flow law, and the net inflow of a point and of a shaft. Flows are L/s, positive into the
// point. Nearly all of a run is spent here, so the code is inline for the loops that call it.
#pragma once

#include <cmath>

#include "model/model.h"

namespace tivor {

// An opening whose corrected coefficient is below this is closed, L/s/√Pa.
constexpr float least_open_coefficient = 0.001F;

// Flow through one opening.
inline float FLOWC(double pressure, double far_pressure, float stack_term, float coefficient) {
  if (coefficient < least_open_coefficient) return 0;
  const auto difference = static_cast<float>(stack_term + far_pressure - pressure);
  const auto flow = static_cast<float>(coefficient * std::sqrt(double{std::abs(difference)}));
  return difference < 0 ? -flow : flow;
}

// Net inflow of point i at a trial pressure, all other points staying as they are. Leaves the flow
// of each opening in FC or FO, and a compartment's result in FNET.
inline float FLOWN(Model& model, int i, double pressure) {
  float sum = 0;  // rounded at every term
  for (int k = 1; k <= model.NCON(i); ++k) {
    const double far = model.P(model.JC(i, k));
    const float stack_term = stack_term_of(model, i, k);
    // The upstream side gives the air, and between floors the stack term helps to say which it is.
    const float coefficient = stack_term + far > pressure ? model.CCJ(i, k) : model.CCI(i, k);
    model.FC(i, k) = FLOWC(pressure, far, stack_term, coefficient);
    sum += model.FC(i, k);
  }
  for (int k = 1; k <= model.NNOC(i); ++k) {
    const double far = model.PEXT(i, k);
    model.FO(i, k) = FLOWC(pressure, far, 0, far > pressure ? model.COO(i, k) : model.COI(i, k));
    sum += model.FO(i, k);
  }
  sum += model.FF(i);
  if (i <= model.NCOMP) model.FNET(i) = sum;
  return sum;
}

// Net inflow of shaft s, by a march upward from a trial pressure at its lowest point. Leaves the
// pressures of the march in PS, and the result in FS.
inline float FLOWS(Model& model, int s, double bottom_pressure) {
  const double CS_squared = double{model.CS(s)} * model.CS(s);
  double pressure = bottom_pressure;
  float FUP = 0;  // flow up the shaft above the current point, rounded at every floor, L/s
  int II = 1;     // position of the point in the shaft
  for (int i = model.ISH1(s); i <= model.ISH2(s); ++i, ++II) {
    model.PS(II) = pressure;
    FUP += FLOWN(model, i, pressure);
    if (i == model.ISH2(s)) break;
    const double friction_loss = double{FUP} * std::abs(FUP) / CS_squared;
    pressure -= friction_loss + model.PZ(i, 1);
  }
  model.FS(s) = FUP;
  return FUP;
}

}  // namespace tivor
