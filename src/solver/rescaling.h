#pragma once

#include "model/model.h"

namespace tivor {

// Large openings beside small ones slow the relaxation down, so a building with an area of 0.3 m²
// or more is first solved with its areas from 0.1 m² up mapped onto 0.1 to 0.3 m². Returns whether
// this building is one of those.
bool rescale_areas(Model& model);

}  // namespace tivor
