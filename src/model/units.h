#pragma once

#include "model/constants.h"
#include "model/model.h"

namespace tivor {

// A temperature of the input file, °C or °F, in kelvin.
float to_kelvin(const Model& model, float temperature);

// Converts the heights, fixed flows, areas and shaft coefficients of an English building to SI.
// Its pressures are pascals already.
void SIUNIT(Model& model);

}  // namespace tivor
