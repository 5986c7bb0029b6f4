#include "solver/linear_solver.h"

#include <cmath>

#include "text/endings.h"

namespace tivor {
namespace {

constexpr double pivot_limit = 1.0E-35F;  // a pivot must be larger than this

// Sum of term(k) for k from first to last, rounded to single precision at every term.
template <typename Term>
float rounded_sum(int first, int last, Term term) {
  float sum = 0;
  for (int k = first; k <= last; ++k) sum = static_cast<float>(sum + term(k));
  return sum;
}

// Row i times column j, over their first `count` elements.
float inner_product(const EQSYS& system, int i, int j, int count) {
  return rounded_sum(1, count, [&](int k) { return system.AMAT(i, k) * system.AMAT(k, j); });
}

void add_row(EQSYS& system, int to, int from) {
  for (int j = 1; j <= system.NEQ + 1; ++j) system.AMAT(to, j) += system.AMAT(from, j);
}

void reduce_first_row(EQSYS& system, Writer& report) {
  if (std::abs(system.AMAT(1, 1)) <= pivot_limit) {
    int row = 1;
    while (row <= system.NEQ && system.AMAT(row, 1) == 0) ++row;
    if (row > system.NEQ) stop_singular(report, 0);
    add_row(system, 1, row);
  }
  const auto pivot = static_cast<float>(system.AMAT(1, 1));
  for (int j = 2; j <= system.NEQ + 1; ++j) system.AMAT(1, j) /= pivot;
}

// Reduces row i up to its pivot, or leaves it as it was when that pivot is too small.
bool try_lower_part(EQSYS& system, int i) {
  auto& saved = system.XSOL;  // not needed for the solution yet
  for (int j = 1; j <= i; ++j) saved(j) = system.AMAT(i, j);
  for (int j = 2; j <= i; ++j) system.AMAT(i, j) -= inner_product(system, i, j, j - 1);
  const bool too_small = std::abs(system.AMAT(i, i)) <= pivot_limit;
  if (too_small) {
    for (int j = 1; j <= i; ++j) system.AMAT(i, j) = saved(j);
  }
  return !too_small;
}

void reduce_row(EQSYS& system, Writer& report, int i) {
  for (int KTRY = 1; !try_lower_part(system, i); ++KTRY) {
    if (KTRY == most_attempts) stop_singular(report, KTRY);
    add_row(system, i, i);  // doubles the pivot, and leaves the solution as it is
  }
  for (int j = i + 1; j <= system.NEQ + 1; ++j) {
    system.AMAT(i, j) =
        (system.AMAT(i, j) - inner_product(system, i, j, i - 1)) / system.AMAT(i, i);
  }
}

void substitute_back(EQSYS& system) {
  for (int i = system.NEQ; i >= 1; --i) {
    const auto known = [&](int j) { return system.AMAT(i, j) * system.XSOL(j); };
    system.XSOL(i) = system.AMAT(i, system.NEQ + 1) - rounded_sum(i + 1, system.NEQ, known);
  }
}

}  // namespace

void LINSOL(EQSYS& system, Writer& report) {
  reduce_first_row(system, report);
  for (int i = 2; i <= system.NEQ; ++i) reduce_row(system, report, i);
  substitute_back(system);
}

void stop_singular(Writer& report, int KTRY) {
  report.write(R"(/, /, /, /, /, /, 10X, "PROGRAM FAILURE ", I3, /, /, /, /, /)", KTRY);
  throw FatalStop{};
}

}  // namespace tivor
