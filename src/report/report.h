// The results: every compartment, floor by floor, then a page for each shaft, in the units of the
// input file.
#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

void RPT132(const Model& model, Writer& report);

// Leaves out the temperature profiles of the compartments and the corrected coefficients.
void RPT80(const Model& model, Writer& report);

}  // namespace tivor
