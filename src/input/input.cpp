/*
 * Runs the input stages in an order that matters: shafts, for instance, number their points after
 * the last compartment.
 */
#include "input/input.h"

#include "input/stages.h"

namespace tivor {

void INDATA(Model& model, Channels& channels) {
  hold_dialogue(model, channels);
  const Input input{model, channels.input(), channels.report()};
  read_conditions(input);
  read_compartments(input);
  read_shafts(input);
  write_summary(input);
  derive_network(input);
}

}  // namespace tivor
