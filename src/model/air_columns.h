#pragma once

#include "model/model.h"

namespace tivor {

// The air between two points on different floors.
struct AirColumn {
  int from;           // point
  int to;             // point
  double rise;        // from the one to the other, m
  float temperature;  // mean of the two ends, K
};

// Sets every stack term and every shaft step in PZ to weigh(AirColumn), Pa.
template <typename Weigh>
void weigh_air_columns(Model& model, Weigh weigh) {
  const auto column = [&](int from, int from_profile, int to, int to_profile) {
    const int from_floor = model.IFLR(from);
    const int to_floor = model.IFLR(to);
    const double sum =
        double{model.TPROF(from_profile, from_floor)} + model.TPROF(to_profile, to_floor);
    return AirColumn{from, to, double{model.H(to_floor)} - model.H(from_floor),
                     static_cast<float>(sum * 0.5)};
  };

  for (int i = 1; i <= model.NCOMP; ++i) {
    for (int k = 1; k <= model.NCON(i); ++k) {
      // A shaft opens only on its own floor, so a far point on another is a compartment.
      const int j = model.JC(i, k);
      if (model.IFLR(j) == model.IFLR(i)) continue;
      model.PZ(i, k) = weigh(column(i, model.IT(i), j, model.IT(j)));
    }
  }
  for (int s = 1; s <= model.NS; ++s) {
    for (int i = model.ISH1(s); i < model.ISH2(s); ++i) {
      model.PZ(i, 1) = weigh(column(i, model.ITS(s), i + 1, model.ITS(s)));
    }
  }
}

}  // namespace tivor
