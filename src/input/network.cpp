#include <cmath>

#include "input/openings.h"
#include "input/refusal.h"
#include "input/stages.h"
#include "model/air_columns.h"
#include "model/units.h"

namespace tivor {
namespace {

// Only a shaft's far point can be outside: those of the compartments were checked when read.
bool is_in_network(const Model& model, int point) {
  return point >= 1 && point <= model.NTOT;
}

// Each opening gets its own entry at the far end, unless the input gave that end one itself.
void make_connections_two_way(const Input& input) {
  const Model& model = input.model;
  const Table<int, MM> given = model.NCON;
  for (int i = 1; i <= model.NTOT; ++i) {
    for (int k = 1; k <= given(i); ++k) {
      const int j = model.JC(i, k);
      if (is_in_network(model, j) && find_slot(model.JC, j, given(j), i) == 0) {
        add_connection(input, j, i, model.CC(i, k), model.AC(i, k));
      }
    }
  }
}

void check_shaft_connections(const Input& input) {
  const Model& model = input.model;
  for (int i = model.NCOMP + 1; i <= model.NTOT; ++i) {
    for (int k = 1; k <= model.NCON(i); ++k) {
      const int j = model.JC(i, k);
      if (!is_in_network(model, j) || model.IFLR(j) != model.IFLR(i)) {
        refuse(input, R"(5X, "SHAFT CONNECTION ERROR ")");
      }
    }
  }
}

// A profile may run to any value on floors where no point uses it.
void check_temperatures(const Input& input) {
  const Model& model = input.model;
  for (int i = 1; i <= model.NTOT; ++i) {
    const float temperature = temperature_of(model, i);
    if (temperature > 0 && std::isfinite(temperature)) continue;
    refuse_value(input, place_of(model, i) + ", TEMPERATURE IN K", temperature,
                 "MUST BE FINITE AND ABOVE 0 (PROFILE " + plain(profile_of(model, i)) + ")");
  }
}

// No pressure is known yet, so the air is weighed at one atmosphere.
void set_first_stack_terms(const Input& input) {
  Model& model = input.model;
  weigh_air_columns(model, [&](const AirColumn& column) {
    const auto weight = static_cast<float>(column.rise * standard_air_weight / column.temperature);
    if (!std::isfinite(weight)) {
      const int floor = model.IFLR(column.to);
      refuse_value(input, "H(" + plain(floor) + ") IN M", model.H(floor),
                   "MUST GIVE A FINITE STACK TERM FROM FLOOR " + plain(model.IFLR(column.from)));
    }
    return weight;
  });
}

}  // namespace

void derive_network(const Input& input) {
  make_connections_two_way(input);
  if (in_english_units(input.model)) SIUNIT(input.model);
  check_shaft_connections(input);
  check_temperatures(input);
  set_first_stack_terms(input);
}

}  // namespace tivor
