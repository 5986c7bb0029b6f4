#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

// Finds the pressures and flows of a complete network. The report gets the number of iterations of
// each solution, and the reason for any failure. Returns whether the last solution converged.
bool solve(Model& model, Writer& report);

}  // namespace tivor
