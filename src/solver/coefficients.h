#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

// Turns the coefficient and area of every opening into two corrected coefficients, one for the air
// of either side: CCI and CCJ, or COI and COO.
void CORR(Model& model, Writer& report);

}  // namespace tivor
