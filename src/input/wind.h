#pragma once

#include "input/stages.h"

namespace tivor {

// Reads the wind data, and computes PGZ and every outside pressure profile from them.
void read_wind(const Input& input);

}  // namespace tivor
