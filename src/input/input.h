#pragma once

#include "model/model.h"
#include "text/channels.h"

namespace tivor {

// Asks for the files, reads, checks and echoes the building, and leaves a complete network in SI
// units in a model that was all zero.
void INDATA(Model& model, Channels& channels);

}  // namespace tivor
