// The dimension limits. A count equal to its limit is allowed.
#pragma once

namespace tivor {

// TIVORL rather than TIVOR. The build sets it, and nothing else tells the two programs apart.
constexpr bool large_program = TIVOR_LARGE;

constexpr int MM = large_program ? 560 : 150;  // points: compartments and shaft points together
constexpr int MS = 12;                         // shafts
constexpr int MC = 9;                          // connections of one point
constexpr int MPO = 4;                         // pressure profiles; outside connections of a point
constexpr int MTP = 4;                         // temperature profiles
constexpr int MFL = large_program ? 70 : 40;   // floor levels; points of a temperature profile
constexpr int MB = large_program ? 70 : 40;    // compartments

}  // namespace tivor
