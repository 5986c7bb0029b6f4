// The stages of the input, in the order in which they run. A stage echoes each record before it
// tests it, so that a refused value stands in the report just above its message.
#pragma once

#include "model/model.h"
#include "text/channels.h"

namespace tivor {

// What the stages after the dialogue work on.
struct Input {
  Model& model;
  Reader& file;
  Writer& report;
};

// Opens the input file and the report, and sets IWIDTH.
void hold_dialogue(Model& model, Channels& channels);

// The title, the units, the heights, and the temperature and pressure profiles.
void read_conditions(const Input& input);

void read_compartments(const Input& input);

void read_shafts(const Input& input);

// Also turns the temperatures into kelvin, once it has shown them as given.
void write_summary(const Input& input);

// Two-way connections, SI units and the first stack terms.
void derive_network(const Input& input);

}  // namespace tivor
