#pragma once

#include "model/model.h"
#include "text/writer.h"

namespace tivor {

// Gives every point a pressure to start from. A shaft stands in still air around the mean outside
// pressure; the compartments then balance as if flow were proportional to pressure difference. A
// compartment with no way to the outside or to a shaft ends the run.
void INITP(Model& model, Writer& report);

}  // namespace tivor
