#pragma once

#include "model/limits.h"
#include "model/table.h"
#include "text/writer.h"

namespace tivor {

constexpr int most_attempts = 4;  // at one row, before the system counts as singular

// A system of linear equations, one for each compartment.
struct EQSYS {
  int NEQ = 0;                     // number of equations
  Table<double, MB, MB + 1> AMAT;  // the matrix, with the right-hand side in column NEQ + 1
  Table<double, MB> XSOL;          // the solution
};

// Solves by Crout's method, in place and without exchanging rows. A pivot that stays too small ends
// the run, but rounding can leave a singular system with one that passes.
void LINSOL(EQSYS& system, Writer& report);

// Ends the run. KTRY is the number of attempts made at the row that failed.
[[noreturn]] void stop_singular(Writer& report, int KTRY);

}  // namespace tivor
