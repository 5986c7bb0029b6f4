/*
 * Reads openings and keeps the lists in which a point holds its connections and outside openings.
 * Adding takes the slot after the last and raises the count; setting overwrites a given slot and
 * leaves the count alone.
 */
#include "input/openings.h"

#include <algorithm>
#include <limits>

#include "input/refusal.h"
#include "text/free_format.h"

namespace tivor {

std::vector<Opening> read_openings(Reader& file, int count) {
  if (count == 0) return {};
  // The count must be checked beforehand, since a negative one would turn into an enormous size.
  std::vector<Opening> openings(count);
  FreeRecord record{file};
  for (Opening& opening : openings) record.read(opening.J, opening.C, opening.A);
  record.end();
  return openings;
}

void echo_opening(Writer& report, const Opening& opening) {
  report.write(R"(5X, "J =", I3, ", C =", F10.3, ", A =", F9.4)", opening.J, opening.C, opening.A);
}

void require_pressure_profile(const Input& input, const Opening& opening) {
  require_range(input, "OUTSIDE J", opening.J, 1, input.model.NPO);
}

int point_on_floor(const Model& model, int floor, int J) {
  // NCUM is never negative, so only the upper end of int needs a guard.
  const double point = double{model.NCUM(floor)} + J;
  return static_cast<int>(std::min<double>(point, std::numeric_limits<int>::max()));
}

void add_connection(const Input& input, int point, int far_point, float C, float A) {
  Model& model = input.model;
  // Checked before the count rises, so that the dump after a refusal stays within the table.
  if (model.NCON(point) == MC) refuse_dimension(input, "MC");
  set_connection(model, point, ++model.NCON(point), far_point, C, A);
}

void add_outside_connection(const Input& input, int point, const Opening& opening) {
  Model& model = input.model;
  if (model.NNOC(point) == MPO) refuse_dimension(input, "MPO");
  set_outside_connection(model, point, ++model.NNOC(point), opening);
}

void set_connection(Model& model, int point, int slot, int far_point, float C, float A) {
  model.JC(point, slot) = far_point;
  model.CC(point, slot) = C;
  model.AC(point, slot) = A;
}

void set_outside_connection(Model& model, int point, int slot, const Opening& opening) {
  model.JO(point, slot) = opening.J;
  model.CO(point, slot) = opening.C;
  model.AO(point, slot) = opening.A;
  // Looks up the pressure on the point's own floor, so IFLR must be set and J checked by now.
  model.PEXT(point, slot) = model.PO(model.IFLR(point), opening.J);
}

}  // namespace tivor
