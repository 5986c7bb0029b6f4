#pragma once

namespace tivor {

class System;

// One whole run, from the banner to the last record. Returns the exit status.
int DRIVER(System& system);

}  // namespace tivor
