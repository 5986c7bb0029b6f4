#pragma once

#include "model/model.h"

namespace tivor {

// Weighs the air between floors again, at the pressures reached so far.
void NEWPZ(Model& model);

}  // namespace tivor
