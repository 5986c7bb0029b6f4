#include "solver/relaxation.h"

#include <cmath>
#include <string_view>

#include "solver/flows.h"
#include "solver/pressure_search.h"
#include "text/endings.h"

namespace tivor {
namespace {

// How far a balanced shaft's pressures may be from its march, Pa.
constexpr double march_tolerance = 1.0F;

[[noreturn]] void stop_searching(Writer& report, std::string_view pass) {
  report.write(R"(/, /, /, 10X, 20("*"), /, /, /, 10X, "EXCESSIVE ITERATIONS  ", /,)"
               R"(10X, "IN ", A, /, /, /, 10X, 20("*"), /, /, /, /, /, /)",
               pass);
  throw FatalStop{};
}

// Returns whether the pressure had to move.
template <typename NetInflow>
bool relax(double& pressure, NetInflow net_inflow, Writer& report, std::string_view pass) {
  const float imbalance = net_inflow(pressure);
  if (is_within(imbalance, FTOL)) return false;
  if (!search_pressure(pressure, imbalance, net_inflow)) stop_searching(report, pass);
  return true;
}

// A shaft can balance as a whole while the friction along it has never reached its upper points.
bool strays_from_march(const Model& model, int s) {
  for (int i = model.ISH1(s), n = 1; i <= model.ISH2(s); ++i, ++n) {
    if (std::abs(model.PS(n) - model.P(i)) > march_tolerance) return true;
  }
  return false;
}

void adopt_march(Model& model, int s) {
  for (int i = model.ISH1(s), n = 1; i <= model.ISH2(s); ++i, ++n) model.P(i) = model.PS(n);
}

}  // namespace

int BLDGP(Model& model, Writer& report) {
  int IFLAG = 0;  // compartments adjusted
  for (int i = 1; i <= model.NCOMP; ++i) {
    const auto net_inflow = [&](double pressure) { return FLOWN(model, i, pressure); };
    if (relax(model.P(i), net_inflow, report, "BLDGP")) ++IFLAG;
  }
  return IFLAG;
}

int SHAFTP(Model& model, Writer& report) {
  int IFLAG = 0;  // shafts adjusted
  for (int s = 1; s <= model.NS; ++s) {
    const auto net_inflow = [&](double pressure) { return FLOWS(model, s, pressure); };
    if (relax(model.P(model.ISH1(s)), net_inflow, report, "SHAFTP") ||
        strays_from_march(model, s)) {
      adopt_march(model, s);
      ++IFLAG;
    }
  }
  return IFLAG;
}

}  // namespace tivor
