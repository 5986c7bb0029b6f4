// Openings as the input file gives them, and how they enter the lists of a point.
#pragma once

#include <vector>

#include "input/stages.h"

namespace tivor {

struct Opening {
  int J = 0;    // compartment on its floor, or pressure profile, to which it leads
  float C = 0;  // flow coefficient, no unit
  float A = 0;  // flow area, m² or ft²
};

constexpr Layout<> same_floor_heading = R"(5X, "CONNECTION ON SAME FLOOR ")";
constexpr Layout<> floor_above_heading = R"(5X, "CONNECTION TO FLOOR ABOVE ")";
constexpr Layout<> outside_heading = R"(5X, "CONNECTION TO OUTSIDE ")";

// Reads one record of `count` openings, or no record when the count is 0.
std::vector<Opening> read_openings(Reader& file, int count);

void echo_opening(Writer& report, const Opening& opening);

void require_pressure_profile(const Input& input, const Opening& opening);

// The point of compartment J on a floor. J is not checked yet, so the sum is kept from overflowing.
int point_on_floor(const Model& model, int floor, int J);

// These refuse the building when the point's list is full.
void add_connection(const Input& input, int point, int far_point, float C, float A);
void add_outside_connection(const Input& input, int point, const Opening& opening);

void set_connection(Model& model, int point, int slot, int far_point, float C, float A);
void set_outside_connection(Model& model, int point, int slot, const Opening& opening);

// The first of a point's slots 1 to `count` in JC or JO that holds `target`, or 0.
template <int Slots>
int find_slot(const Table<int, MM, Slots>& targets, int point, int count, int target) {
  for (int k = 1; k <= count; ++k) {
    if (targets(point, k) == target) return k;
  }
  return 0;
}

}  // namespace tivor
