/*
 * Defines the report forms as constants, each pairing one of two page layouts with one of two unit
 * sets. The column widths are spread over Page and Form, so a change to one must be matched in the
 * other. The references in a Form stay valid because the pages and units have static storage
 * duration.
 */
#include "report/forms.h"

#include "model/constants.h"

namespace tivor {
namespace {

// An indent equals a point's own columns plus the gap: 4 + 3 + 10 + 13 + 8 + 12 = 50, and 3 more
// give 53. The net flow ends in line with the flow column: 53 + 34 + 15 + 10 + 11 = 123 = 115 + 8.
constexpr Page wide{
    .building_header =
        R"("1", 20X, A72, /, 94X, "ADJUSTED", /,)"
        R"(35X, "TEMP", 7X, "FIXED", 28X, "DIFFERENTIAL", 5X, "FLOW", 8X, "FLOW", /,)"
        R"(4X, "FLOOR", 2X, "COMPARTMENT", 2X, "PRESSURE", 2X, "PROFILE", 5X, "FLOW",)"
        R"(3X, "CONNECTION    TO", 12X, "PRESSURE", 4X, "COEFFICIENT", 2X, "  AREA  ",)"
        R"(5X, "FLOW", /)",
    .shaft_headings =
        R"(72X, "ADJUSTED", /, 24X, "FIXED", 28X, "DIFFERENTIAL", 5X, "FLOW", 8X, "FLOW", /,)"
        R"(4X, "FLOOR", 2X, "PRESSURE", 5X, "FLOW", 3X, "CONNECTION    TO", 12X, "PRESSURE",)"
        R"(4X, "COEFFICIENT", 2X, "  AREA  ", 5X, "FLOW", /)",
    .gap = "3X",
    .compartment_indent = "53X",
    .shaft_indent = "31X",
    .compartment_net = R"(115X, F8.1, " NET")",
    .shaft_net = R"(93X, F8.1, " NET")",
};

// Here the indents are 30 + 2 = 32 and 21 + 2 = 23. The flow column of a compartment ends at 79,
// so NET stands before the number; after it, the word would pass column 80.
constexpr Page narrow{
    .building_header =
        R"("1", 20X, A72, /, /, 7X, "COMPART-", 11X, "FIXED", 28X, "DIFF", 4X, "FLOW", /,)"
        R"(" FLOOR   MENT   PRESSURE  FLOW  CONNECTION    TO", 9X, "PRESSURE  AREA   FLOW", /)",
    .shaft_headings =
        R"(17X, "FIXED", 28X, "DIFF", 4X, "FLOW", /,)"
        R"(" FLOOR PRESSURE   FLOW CONNECTION    TO", 9X, "PRESSURE  AREA   FLOW", /)",
    .gap = "2X",
    .compartment_indent = "32X",
    .shaft_indent = "23X",
    .compartment_net = R"(72X, "NET", F4.1)",
    .shaft_net = R"(62X, F8.1, " NET")",
};

constexpr Units si{
    .pressure = 1,
    .flow = 1,
    .area = 1,
    .shaft_coefficient = 1,
    .per_coefficient = 1,
    .legend = R"(5X, "FLOW IN  LITERS PER SECOND AT 21 DEG C AND 1 ATM", /,)"
              R"(5X, "PRESSURE IN  PASCALS", /, 5X, "AREA IN  METERS SQUARED")",
};

// Values are divided by these sizes, so 248.8 Pa prints as 1 inch, but a corrected coefficient is
// multiplied: 10 L/s/√Pa gives 334.3.
constexpr Units english{
    .pressure = inch_of_water,
    .flow = cubic_foot_per_minute,
    .area = square_foot,
    .shaft_coefficient = english_shaft_coefficient,
    .per_coefficient = coefficient_to_english,
    .legend = R"(5X, "FLOW IN  CFM AT 70 DEG F AND 1 ATM", /,)"
              R"(5X, "PRESSURE IN  INCHS H2O", /, 5X, "AREA IN  FEET SQUARED")",
};

}  // namespace

// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this source file. Far end and pressure difference fill 34 columns in each
// opening layout: 23 + 11 or 20 + 14.
constexpr Form wide_si{
    .page = wide,
    .units = si,
    .compartment = "/, 4X, I3, I10, F13.1, I8, F12.0",
    .shaft_point = "4X, I3, F10.1, F11.0",
    .to_compartment = R"("FLOOR", I3, " COMPARTMENT", I3, F11.1, F15.1, F10.4, F11.1)",
    .to_shaft = "A20, F14.1, F15.1, F10.4, F11.1",
    .to_outside = R"("OUTSIDE DIRECTION", I3, F14.1, F15.1, F10.4, F11.1)",
    .notice_lead = "/, /, 15X",
};

// Three decimals of an inch of water resolve about 0.25 Pa; one decimal would resolve only 25 Pa.
constexpr Form wide_english{
    .page = wide,
    .units = english,
    .compartment = "/, 4X, I3, I10, F13.3, I8, F12.0",
    .shaft_point = "4X, I3, F10.3, F11.0",
    .to_compartment = R"("FLOOR", I3, " COMPARTMENT", I3, F11.3, F15.0, F10.3, F11.1)",
    .to_shaft = "A20, F14.3, F15.0, F10.3, F11.1",
    .to_outside = R"("OUTSIDE DIRECTION", I3, F14.3, F15.0, F10.3, F11.1)",
    .notice_lead = "/, /, /, 5X",
};

constexpr Form narrow_si{
    .page = narrow,
    .units = si,
    .compartment = "/, 1X, I3, I8, F10.1, I0, F8.0",
    .shaft_point = "1X, I3, F9.1, F8.0",
    .to_compartment = R"("FLOOR", I3, " COMPARTMENT", I3, F9.1, F0.0, F7.4, F8.1)",
    .to_shaft = "A20, F12.1, F0.0, F7.4, F8.1",
    .to_outside = R"("OUTSIDE DIRECTION", I3, F12.1, F0.0, F7.4, F8.1)",
    .notice_lead = "/, /, 5X",
};

constexpr Form narrow_english{
    .page = narrow,
    .units = english,
    .compartment = "/, 1X, I3, I8, F10.3, I0, F8.0",
    .shaft_point = "1X, I3, F9.3, F8.0",
    .to_compartment = R"("FLOOR", I3, " COMPARTMENT", I3, F9.3, F0.0, F7.3, F8.1)",
    .to_shaft = "A20, F12.3, F0.0, F7.3, F8.1",
    .to_outside = R"("OUTSIDE DIRECTION", I3, F12.3, F0.0, F7.3, F8.1)",
    .notice_lead = "/, /, /, 5X",
};

}  // namespace tivor
