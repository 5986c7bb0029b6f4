// The four forms of the result report: two widths, two unit systems. All take the same values; a
// narrow form gives those that it leaves out a field of width 0.
#pragma once

#include "model/model.h"
#include "text/layout.h"

namespace tivor {

// What depends on the width alone.
struct Page {
  Layout<Title> building_header;
  Layout<> shaft_headings;
  Layout<> gap;                 // between a point's own columns and its first connection
  Layout<> compartment_indent;  // before a further opening
  Layout<> shaft_indent;
  Layout<float> compartment_net;
  Layout<float> shaft_net;
};

// What depends on the units alone: the size of each printed unit in SI, and their names.
struct Units {
  double pressure;
  double flow;
  double area;
  double shaft_coefficient;
  double per_coefficient;  // the inverse, for a corrected coefficient is multiplied
  Layout<> legend;
};

// The columns of an opening: its far end, then pressure difference, coefficient, area and flow.
template <typename... FarEnd>
using OpeningLayout = Layout<FarEnd..., float, float, float, float>;

struct Form {
  const Page& page;
  const Units& units;
  Layout<int, int, Real, int, float> compartment;  // floor, number, pressure, profile, fixed flow
  Layout<int, Real, float> shaft_point;            // floor, pressure, fixed flow
  OpeningLayout<int, int> to_compartment;          // floor, number
  OpeningLayout<ShaftName> to_shaft;
  OpeningLayout<int> to_outside;  // pressure profile
  Layout<> notice_lead;           // before the first words of the units notice
};

extern const Form wide_si;
extern const Form wide_english;
extern const Form narrow_si;
extern const Form narrow_english;

}  // namespace tivor
