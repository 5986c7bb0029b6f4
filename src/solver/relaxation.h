// The two passes of an iteration. Each balances one compartment or shaft after another, with the
// rest of the building held fixed, and returns how many it had to adjust.
#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

// The compartments.
int BLDGP(Model& model, Writer& report);

// The shafts, each as a whole.
int SHAFTP(Model& model, Writer& report);

}  // namespace tivor
