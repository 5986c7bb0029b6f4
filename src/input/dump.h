#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

// Lists the compartments and shafts as the model holds them, however far the input has come.
void dump_building(const Model& model, Writer& report);

}  // namespace tivor
