#pragma once

#include "model/limits.h"
#include "model/table.h"
#include "text/writer.h"

namespace tivor {

// A system of linear equations, one for each compartment.
struct EQSYS {
  int NEQ = 0;                     // number of equations
  Table<double, MB, MB + 1> AMAT;  // the matrix, with the right-hand side in column NEQ + 1
  Table<double, MB> XSOL;          // the solution
};

// Solves by Crout's method, in place and without exchanging rows. A singular system ends the run.
void LINSOL(EQSYS& system, Writer& report);

}  // namespace tivor
