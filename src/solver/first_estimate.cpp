// Every sum held in a float is rounded at each term.
#include "solver/first_estimate.h"

#include <cmath>

#include "model/constants.h"
#include "solver/linear_solver.h"

namespace tivor {
namespace {

float mean(double sum, int count) {
  return static_cast<float>(sum / count);
}

float mean_outside_pressure(const Model& model) {
  float sum = 0;
  for (int k = 1; k <= model.NPO; ++k) {
    for (int f = 1; f <= model.NH; ++f) sum += model.PO(f, k);
  }
  return mean(sum, model.NPO * model.NH);
}

float mean_temperature(const Model& model, int s) {
  float sum = 0;
  for (int i = model.ISH1(s); i <= model.ISH2(s); ++i) sum += temperature_of(model, i);
  return mean(sum, model.ISH2(s) - model.ISH1(s) + 1);
}

// The pressure that drives a shaft's fixed flows through its openings, Pa; 0 if it has none.
float fixed_flow_pressure(const Model& model, int s) {
  float SUMFF = 0;  // of the fixed flows, L/s
  float SUMCO = 0;  // of the corrected coefficients, L/s/√Pa
  for (int i = model.ISH1(s); i <= model.ISH2(s); ++i) {
    SUMFF += model.FF(i);
    for (int k = 1; k <= model.NCON(i); ++k) SUMCO += model.CCI(i, k);
    for (int k = 1; k <= model.NNOC(i); ++k) SUMCO += model.COI(i, k);
  }
  const auto RATIO = static_cast<float>(double{SUMFF} / SUMCO);          // √Pa
  const auto DPF = static_cast<float>(double{RATIO} * std::abs(RATIO));  // Pa
  return std::isfinite(DPF) ? DPF : 0;
}

void estimate_shafts(Model& model) {
  const float PAVG = mean_outside_pressure(model);  // Pa
  // Middle of the building's floor levels, m.
  const auto HMID = static_cast<float>((double{model.H(model.NH)} - model.H(1)) * 0.5 + model.H(1));
  for (int s = 1; s <= model.NS; ++s) {
    const float TAVG = mean_temperature(model, s);  // K
    const double depth = double{HMID} - model.H(model.NFS1(s));
    model.P(model.ISH1(s)) = static_cast<float>(depth * standard_air_weight / TAVG + PAVG +
                                                fixed_flow_pressure(model, s));
    for (int i = model.ISH1(s); i < model.ISH2(s); ++i) {
      model.P(i + 1) = model.P(i) - model.PZ(i, 1);
    }
  }
}

// The linearised flow balance of compartment i, with the shafts at their estimated pressures.
void set_up_row(const Model& model, int i, EQSYS& system) {
  float DIAG = 0;  // diagonal element, L/s/√Pa
  float RHS = 0;   // right-hand side, without the fixed flow
  const auto add_opening = [&](float coefficient, double known_pressure) {
    DIAG -= coefficient;
    RHS = static_cast<float>(RHS - coefficient * known_pressure);
  };
  for (int k = 1; k <= model.NCON(i); ++k) {
    const int m = model.JC(i, k);
    const bool is_unknown = m <= model.NCOMP;
    if (is_unknown) system.AMAT(i, m) += model.CCI(i, k);
    add_opening(model.CCI(i, k), is_unknown ? model.PZ(i, k) : model.P(m));
  }
  for (int k = 1; k <= model.NNOC(i); ++k) add_opening(model.COI(i, k), model.PEXT(i, k));
  system.AMAT(i, i) = DIAG;
  system.AMAT(i, system.NEQ + 1) = double{RHS} - model.FF(i);
}

// Whether compartment i opens to the outside, to a shaft, or to a compartment with a way to either.
// A shaft counts even when it is closed to the outside, for the differences are still sound.
bool leads_out(const Model& model, int i, const Table<bool, MB>& has_way_out) {
  for (int k = 1; k <= model.NCON(i); ++k) {
    const int m = model.JC(i, k);
    if (model.CCI(i, k) != 0 && (m > model.NCOMP || has_way_out(m))) return true;
  }
  for (int k = 1; k <= model.NNOC(i); ++k) {
    if (model.COI(i, k) != 0) return true;
  }
  return false;
}

bool has_sealed_compartment(const Model& model) {
  Table<bool, MB> has_way_out;
  for (int left = model.NCOMP; left > 0;) {
    const int left_before = left;
    for (int i = 1; i <= model.NCOMP; ++i) {
      if (has_way_out(i) || !leads_out(model, i, has_way_out)) continue;
      has_way_out(i) = true;
      --left;
    }
    if (left == left_before) return true;
  }
  return false;
}

}  // namespace

void INITP(Model& model, Writer& report) {
  estimate_shafts(model);
  EQSYS system;
  system.NEQ = model.NCOMP;
  for (int i = 1; i <= model.NCOMP; ++i) set_up_row(model, i, system);
  LINSOL(system, report);
  // Sealed rooms make the system singular, which rounding often hides from LINSOL.
  if (has_sealed_compartment(model)) stop_singular(report, most_attempts);
  for (int i = 1; i <= model.NCOMP; ++i) model.P(i) = system.XSOL(i);
}

}  // namespace tivor
