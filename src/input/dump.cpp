/*
 * Lists the building as tables, a row for each point with its connections and then its outside
 * openings beneath. It goes by the counts in the model, so it also serves a building whose input
 * stopped partway. Compartments and shafts share one routine for openings and differ in their
 * layouts.
 */
#include "input/dump.h"

namespace tivor {
namespace {

// How a point's openings are listed; each takes the far point or profile, C and A.
struct OpeningLayouts {
  Layout<int, float, float> first;  // on the point's own row
  Layout<int, float, float> further;
  Layout<int, float, float> outside;
};

// The caller's row takes 4 + 3 x 12 + 14 = 54 columns, and 4 blanks more make the 58 at which the
// further openings start.
constexpr OpeningLayouts compartment_openings{
    .first = R"(4X, "POINT", I7, F11.2, F15.4)",
    .further = R"(58X, "POINT", I7, F11.2, F15.4)",
    .outside = R"(58X, "OUTSIDE  ", I3, F11.2, F15.4)",
};

// Here 13 + 11 = 24 columns come first, so 6 blanks lead to 30.
constexpr OpeningLayouts shaft_openings{
    .first = R"(6X, "POINT", I5, F16.1, F15.4)",
    .further = R"(30X, "POINT", I5, F16.1, F15.4)",
    .outside = R"(30X, "OUTSIDE", I3, F16.1, F15.4)",
};

// Ends the row that the caller began.
void dump_openings(const Model& model, Writer& report, int i, const OpeningLayouts& layouts) {
  // With no connection to complete the row, the first outside opening would otherwise run on from
  // it.
  if (model.NCON(i) == 0) report.end_record();
  for (int k = 1; k <= model.NCON(i); ++k) {
    report.write(k == 1 ? layouts.first : layouts.further, model.JC(i, k), model.CC(i, k),
                 model.AC(i, k));
  }
  for (int k = 1; k <= model.NNOC(i); ++k) {
    report.write(layouts.outside, model.JO(i, k), model.CO(i, k), model.AO(i, k));
  }
}

void dump_shaft(const Model& model, Writer& report, int s) {
  report.write("/, /, /, 10X, A20", model.SNAME(s));
  report.write(R"(10X, "SHAFT NUMBER", I4, /, 10X, "SHAFT COEFFICIENT", F10.1, /,)"
               R"(10X, "TEMPERATURE PROFILE ", I4)",
               s, model.CS(s), model.ITS(s));
  report.write(R"(/, 21X, "FIXED", 25X, "FLOW", 12X, "FLOW", /, 10X, "FLOOR", 6X, "FLOW",)"
               R"(5X, "CONNECTED TO", 6X, "COEFFICIENT", 6X, "  AREA  ", /)");
  // Point numbers start at 1. Without this return, a shaft with both ends still 0 would list a
  // point 0.
  if (model.ISH1(s) == 0) return;  // the input has not come as far as its points
  for (int i = model.ISH1(s); i <= model.ISH2(s); ++i) {
    report.put("I13, F11.1", model.IFLR(i), model.FF(i));
    dump_openings(model, report, i, shaft_openings);
  }
}

}  // namespace

void dump_building(const Model& model, Writer& report) {
  report.write(R"(10X, "BUILDING  DATA ", /, /,)"
               R"(34X, "TEMPERATURE", 4X, "FIXED", 12X, 2(11X, "FLOW"), /,)"
               R"(10X, "COMPARTMENT", 4X, "FLOOR", 6X, "PROFILE", 6X, "FLOW",)"
               R"(5X, "CONNECTION TO", 4X, "COEFFICIENT", 4X, "  AREA  ")");
  for (int i = 1; i <= model.NCOMP; ++i) {
    report.put("/, 4X, 3I12, F14.1", i, model.IFLR(i), model.IT(i), model.FF(i));
    dump_openings(model, report, i, compartment_openings);
  }
  // NS is set before the first shaft is read, so an early stop also prints headings for shafts
  // still to come.
  for (int s = 1; s <= model.NS; ++s) dump_shaft(model, report, s);
}

}  // namespace tivor
