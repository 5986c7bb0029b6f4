// The ways to refuse a building. Each writes its message and the building data held so far, and
// ends the run.
#pragma once

#include <string>
#include <string_view>

#include "input/stages.h"

namespace tivor {

[[noreturn]] void stop_after_message(const Input& input);

template <typename... Values>
[[noreturn]] void refuse(const Input& input, LayoutFor<Values...> message,
                         const Values&... values) {
  input.report.put("10(/)");
  input.report.write(message, values...);
  stop_after_message(input);
}

// `limit` is the name of a dimension limit, such as "MFL".
[[noreturn]] void refuse_dimension(const Input& input, std::string_view limit);

// Gives "INPUT ERROR: field = value, requirement".
template <typename Number>
[[noreturn]] void refuse_value(const Input& input, const std::string& field, Number value,
                               const std::string& requirement) {
  refuse(input, R"(10X, "INPUT ERROR: ", A, " = ", A, ", ", A)", field, plain(value), requirement);
}

void require_range(const Input& input, const std::string& field, int value, int lowest,
                   int highest);

// Refuses a count above its dimension limit, or below `lowest`.
void require_count(const Input& input, const std::string& field, int value, int lowest, int limit,
                   std::string_view limit_name);

// How a message names a point: "FLOOR 2 COMPARTMENT 1" or "SHAFT 1 FLOOR 2".
std::string place_of(const Model& model, int point);

}  // namespace tivor
