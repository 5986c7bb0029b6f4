/*
 * Echoes the title, the temperature profiles and the outside pressures, with the unit names of the
 * input. write_summary fixes the order: the temperatures are printed as given, then turned into
 * kelvin in place, and the pressures follow. A second call would convert kelvin values again, so
 * it must run once per model. The pressures are held in pascals under both unit systems, and in
 * English units printing them also rewrites PO.
 */
#include <string_view>
#include <vector>

#include "input/stages.h"
#include "model/units.h"

namespace tivor {
namespace {

// The words for the units of the input file.
struct UnitNames {
  std::string_view degrees;
  std::string_view height;
  std::string_view pressure;
};

// The height and pressure words are padded to fill their A2 and A11 fields exactly.
constexpr UnitNames si_names{"C", "M ", " (PASCALS) "};
constexpr UnitNames english_names{"F", "FT", " (IN H2O)  "};

std::vector<int> profile_numbers(int count) {
  return list_of(count, [](int k) { return k; });
}

void write_temperatures(const Model& model, Writer& report, const UnitNames& units) {
  report.write(R"(/, /, 10X, "OUTSIDE TEMPERATURE ", F6.1, 1X, A1)", model.TOUT, units.degrees);
  report.write(R"(/, /, /, 5X, "HEIGHT", 5X, "TEMPERATURE PROFILES (DEG ", A1, ") ", /,)"
               R"(7X, A2, 3X, (19I6))",
               units.degrees, units.height, profile_numbers(model.NTP));
  report.write("/");
  for (int f = 1; f <= model.NH; ++f) {
    report.write("F11.2, 3X, 19F6.1", model.H(f),
                 list_of(model.NTP, [&](int k) { return model.TPROF(k, f); }));
  }
}

void convert_to_kelvin(Model& model) {
  model.TOUT = to_kelvin(model, model.TOUT);
  for (int k = 1; k <= model.NTP; ++k) {
    // TPROF takes the profile first and the floor second, the reverse of PO.
    for (int f = 1; f <= model.NH; ++f) model.TPROF(k, f) = to_kelvin(model, model.TPROF(k, f));
  }
}

// PO keeps the value that comes back from inches of water. It may differ in the last place, and the
// first estimate starts from it, so the round trip shows in the results.
void write_row_in_inches(Model& model, Writer& report, int f) {
  // Reads PO anew at each call and rounds to single precision: 24.88 Pa gives 0.1 inch. The row is
  // therefore printed before the loop below stores the values back.
  const auto inches = [&](int k) { return static_cast<float>(model.PO(f, k) / inch_of_water); };
  report.write("F11.2, 3X, 8F10.3", model.H(f), list_of(model.NPO, inches));
  for (int k = 1; k <= model.NPO; ++k) {
    model.PO(f, k) = static_cast<float>(inches(k) * inch_of_water);
  }
}

void write_pressures(Model& model, Writer& report, const UnitNames& units) {
  report.write(R"(/, /, /, /, 5X, "HEIGHT", 5X, "OUTSIDE PRESSURE PROFILES ", A11, /,)"
               R"(7X, A2, 3X, (8I10))",
               units.pressure, units.height, profile_numbers(model.NPO));
  report.write("/");
  for (int f = 1; f <= model.NH; ++f) {
    if (in_english_units(model)) {
      write_row_in_inches(model, report, f);
    } else {
      report.write("F11.2, 3X, 8F10.1", model.H(f),
                   list_of(model.NPO, [&](int k) { return model.PO(f, k); }));
    }
  }
}

}  // namespace

void write_summary(const Input& input) {
  const UnitNames& units = in_english_units(input.model) ? english_names : si_names;
  input.report.write(R"("1", /, /, /, 10X, A48)", input.model.TITLE);
  write_temperatures(input.model, input.report, units);
  convert_to_kelvin(input.model);
  write_pressures(input.model, input.report, units);
}

}  // namespace tivor
