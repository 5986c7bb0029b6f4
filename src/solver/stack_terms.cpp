/*
 * Recomputes the weight of each air column from the mean absolute pressure of its two ends, so it
 * must follow any change of pressures.
 */
#include "solver/stack_terms.h"

#include "model/air_columns.h"
#include "model/constants.h"

namespace tivor {

void NEWPZ(Model& model) {
  weigh_air_columns(model, [&](const AirColumn& column) {
    const auto absolute_pressure =
        static_cast<float>((model.P(column.from) + model.P(column.to)) * 0.5 + model.PGZ);
    return static_cast<float>(column.rise *
                              (absolute_pressure * gravity_over_gas_constant / column.temperature));
  });
}

}  // namespace tivor
