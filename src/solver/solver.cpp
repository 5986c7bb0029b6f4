#include "solver/solver.h"

#include "solver/coefficients.h"
#include "solver/first_estimate.h"
#include "solver/relaxation.h"
#include "solver/rescaling.h"
#include "solver/stack_terms.h"

namespace tivor {
namespace {

constexpr int ITMAX = 5000;  // most iterations of one solution

// Returns the iteration in which two passes in a row adjusted nothing, or ITMAX + 1.
int iterate(Model& model, Writer& report) {
  // Shafts adjusted by the latest pass. Not 0 at first, in the second solution too: the shafts were
  // last balanced on the rescaled areas, so they must be checked again.
  int IFLAGS = 1;
  int ITER = 1;  // the iteration
  for (; ITER <= ITMAX; ++ITER) {
    const int IFLAGB = BLDGP(model, report);  // compartments adjusted by the latest pass
    if (IFLAGB == 0 && IFLAGS == 0) break;
    IFLAGS = SHAFTP(model, report);
    if (IFLAGB == 0 && IFLAGS == 0) break;
    NEWPZ(model);
  }
  return ITER;
}

// Returns whether the solution converged.
bool balance(Model& model, Writer& report) {
  const int iterations = iterate(model, report);
  const bool converged = iterations <= ITMAX;
  if (!converged) {
    report.write(R"(/, /, /, /, /, 5X, 35("1"), /, /, 5X, "FAILURE OF MAIN PROGRAM TO CONVERGE",)"
                 R"(/, /, 5X, 35("1"), /, /)");
  }
  report.write(R"(10X, I5, 5X, "ITERATIONS ")", iterations);
  return converged;
}

}  // namespace

bool solve(Model& model, Writer& report) {
  const auto AC0 = model.AC;                 // true areas of the connections, m²
  const auto AO0 = model.AO;                 // true areas of the outside connections, m²
  const bool RESCAL = rescale_areas(model);  // whether the first solution is only a start
  CORR(model, report);
  INITP(model, report);
  const bool converged = balance(model, report);
  if (!RESCAL) return converged;

  model.AC = AC0;
  model.AO = AO0;
  CORR(model, report);
  return balance(model, report);
}

}  // namespace tivor
