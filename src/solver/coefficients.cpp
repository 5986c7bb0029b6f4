/*
 * Works out, for each opening of each point, the coefficient that applies when air flows out and
 * the one for air flowing in. Both depend on the areas, so CORR must run again after these change,
 * as solve does when it restores the true ones.
 */
#include "solver/coefficients.h"

#include <cmath>

#include "model/constants.h"
#include "text/endings.h"

namespace tivor {
namespace {

// L/s/√Pa, for air of this temperature.
float corrected(double coefficient, double area, double temperature) {
  // Colder, denser air gets the larger value: at 273 K it is about 3.6 % above that at 293 K.
  return static_cast<float>(coefficient * area * FAC / std::sqrt(temperature));
}

// The input leaves no shaft point outside every shaft; one that is has no temperature.
float checked_temperature(const Model& model, Writer& report, int point) {
  if (point > model.NCOMP && shaft_of(model, point) == 0) {
    report.write(R"(/, /, /, 10X, "PROGRAM STOPPED IN SUBROUTINE CORR  ", /, /)");
    throw FatalStop{};
  }
  return temperature_of(model, point);
}

}  // namespace

void CORR(Model& model, Writer& report) {
  for (int i = 1; i <= model.NTOT; ++i) {
    const float own = checked_temperature(model, report, i);
    for (int k = 1; k <= model.NCON(i); ++k) {
      // The far end is checked too, before its temperature is used.
      const float far = checked_temperature(model, report, model.JC(i, k));
      model.CCI(i, k) = corrected(model.CC(i, k), model.AC(i, k), own);
      model.CCJ(i, k) = corrected(model.CC(i, k), model.AC(i, k), far);
    }
    for (int k = 1; k <= model.NNOC(i); ++k) {
      model.COI(i, k) = corrected(model.CO(i, k), model.AO(i, k), own);
      model.COO(i, k) = corrected(model.CO(i, k), model.AO(i, k), model.TOUT);
    }
  }
}

}  // namespace tivor
