// The building as a network of points joined by openings, and the state of its solution.
//
// Points 1 to NCOMP are the compartments, floor by floor. The shaft points follow, one for each
// floor of a shaft from the bottom up, shaft after shaft. The units are those that hold once the
// input is complete; until then the values are as the file gave them. The precision of every field
// is part of the result.
#pragma once

#include <array>

#include "model/limits.h"
#include "model/table.h"

namespace tivor {

using Title = std::array<char, 72>;
using ShaftName = std::array<char, 20>;

struct Model {
  // The run.
  Title TITLE{};   // first line of the input file
  int IUNIT = 0;   // units of the input and the report: 1 SI, 2 English
  int IOUT = 0;    // output option; only echoed
  int IWIDTH = 0;  // width of the report, 80 or 132 columns

  // Floors.
  int NH = 0;                  // number of floor levels
  int NFLS = 0;                // floors 1 to NFLS may hold compartments
  Table<float, MFL> H;         // height of a floor level, m
  Table<int, MFL> NOCF;        // number of compartments on a floor
  Table<float, MFL + 1> NCUM;  // number of compartments below a floor, a whole number

  // Temperatures and outside pressures.
  float TOUT = 0;                // outside temperature, K
  int NTP = 0;                   // number of temperature profiles
  Table<float, MTP, MFL> TPROF;  // temperature by profile and floor, K
  float PGZ = 0;                 // absolute pressure to which all others are relative, Pa
  int NPO = 0;                   // number of outside pressure profiles
  Table<float, MFL, MPO> PO;     // outside pressure by floor and profile, Pa

  // Points.
  int NTOT = 0;           // number of points
  int NCOMP = 0;          // number of compartments
  Table<int, MM> IFLR;    // floor of a point
  Table<int, MB> IT;      // temperature profile of a compartment
  Table<float, MM> FF;    // fixed flow into a point, L/s
  Table<double, MM> P;    // pressure of a point, Pa
  Table<float, MM> FNET;  // net inflow of a compartment at its last evaluation, L/s

  // Connections between points, by point and slot. Each is listed at both its ends.
  Table<int, MM> NCON;       // number of connections of a point
  Table<int, MM, MC> JC;     // point at the far end
  Table<float, MM, MC> CC;   // flow coefficient, no unit
  Table<float, MM, MC> AC;   // flow area, m²
  Table<float, MM, MC> CCI;  // corrected coefficient for the point's own air, L/s/√Pa
  Table<float, MM, MC> CCJ;  // corrected coefficient for the far point's air, L/s/√Pa
  Table<float, MM, MC> FC;   // flow into the point at its last evaluation, L/s
  // Stack term: weight of the air from a compartment's floor up to the far point's, Pa. A shaft
  // point has none, and its slot 1 holds the weight of the air up to the shaft point above.
  Table<float, MM, MC> PZ;

  // Connections to the outside, by point and slot.
  Table<int, MM> NNOC;          // number of outside connections of a point
  Table<int, MM, MPO> JO;       // pressure profile
  Table<float, MM, MPO> CO;     // flow coefficient, no unit
  Table<float, MM, MPO> AO;     // flow area, m²
  Table<double, MM, MPO> PEXT;  // outside pressure, Pa
  Table<float, MM, MPO> COI;    // corrected coefficient for the point's own air, L/s/√Pa
  Table<float, MM, MPO> COO;    // corrected coefficient for outside air, L/s/√Pa
  Table<float, MM, MPO> FO;     // flow into the point at its last evaluation, L/s

  // Shafts.
  int NS = 0;                  // number of shafts; below 0 means none
  Table<ShaftName, MS> SNAME;  // name of a shaft
  Table<float, MS> CS;         // flow along a shaft per √(friction loss of a storey), L/s/√Pa
  Table<int, MS> ITS;          // temperature profile of a shaft
  Table<int, MS> NFS1;         // lowest floor of a shaft
  Table<int, MS> NFS2;         // highest floor of a shaft
  Table<int, MS> ISH1;         // lowest point of a shaft
  Table<int, MS> ISH2;         // highest point of a shaft
  Table<float, MS> FS;         // net inflow of a shaft at its last march, L/s
  Table<double, MFL> PS;       // pressures of the last march up a shaft, from the bottom, Pa
};

// The model with which a run begins: zero in every field.
inline Model CLEAR() {
  return {};
}

inline bool in_english_units(const Model& model) {
  return model.IUNIT == 2;
}

// The shaft that holds a point, or 0 when none does.
inline int shaft_of(const Model& model, int point) {
  for (int s = 1; s <= model.NS; ++s) {
    if (model.ISH1(s) <= point && point <= model.ISH2(s)) return s;
  }
  return 0;
}

inline int profile_of(const Model& model, int point) {
  return point <= model.NCOMP ? model.IT(point) : model.ITS(shaft_of(model, point));
}

// Temperature of a point, K.
inline float temperature_of(const Model& model, int point) {
  return model.TPROF(profile_of(model, point), model.IFLR(point));
}

// Stack term of a connection, Pa. A shaft point has none, whatever its PZ holds.
inline float stack_term_of(const Model& model, int point, int slot) {
  return point <= model.NCOMP ? model.PZ(point, slot) : 0;
}

// The number by which the user knows a compartment: counted from 1 on its own floor.
inline int number_on_floor(const Model& model, int point) {
  return point - static_cast<int>(model.NCUM(model.IFLR(point)));
}

}  // namespace tivor
