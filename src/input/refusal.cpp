/*
 * Ends the run for a building that cannot be accepted: the data held so far are listed after the
 * message, and FatalStop is thrown. The checks return quietly when a value fits.
 */
#include "input/refusal.h"

#include "input/dump.h"
#include "text/endings.h"

namespace tivor {

void stop_after_message(const Input& input) {
  input.report.write(R"(10X, "PROGRAM STOPPED ", 10(/))");
  dump_building(input.model, input.report);
  throw FatalStop{};
}

void refuse_dimension(const Input& input, std::string_view limit) {
  refuse(input, R"(10X, "INPUT EXCEEDS DIMENSION PARAMETER  ,", A3)", limit);
}

void require_range(const Input& input, const std::string& field, int value, int lowest,
                   int highest) {
  if (lowest <= value && value <= highest) return;
  // A range of one value reads "MUST BE 3", not "MUST BE 3 TO 3".
  const std::string up_to = highest == lowest ? "" : " TO " + plain(highest);
  refuse_value(input, field, value, "MUST BE " + plain(lowest) + up_to);
}

void require_count(const Input& input, const std::string& field, int value, int lowest, int limit,
                   std::string_view limit_name) {
  // Too large a count is reported by the name of its limit, so the range check below can fail only
  // at the lower end.
  if (value > limit) refuse_dimension(input, limit_name);
  require_range(input, field, value, lowest, limit);
}

std::string place_of(const Model& model, int point) {
  const std::string floor = "FLOOR " + plain(model.IFLR(point));
  if (point > model.NCOMP) return "SHAFT " + plain(shaft_of(model, point)) + " " + floor;
  return floor + " COMPARTMENT " + plain(number_on_floor(model, point));
}

}  // namespace tivor
