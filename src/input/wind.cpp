#include "input/wind.h"

#include <algorithm>
#include <cmath>

#include "input/refusal.h"
#include "model/constants.h"
#include "text/free_format.h"

namespace tivor {
namespace {

// PGZ lies this far below the lowest outside pressure of the top floor, Pa.
constexpr double reference_margin = 100.0F;

struct Wind {
  float VW = 0;          // wind speed, km/h or mph
  float HW = 0;          // height at which that speed holds, m or ft
  float XW = 0;          // exponent of the growth of the speed with height
  Table<float, MPO> CW;  // pressure coefficient of the wall that a profile stands for
};

// Not to_kelvin, which in English units gives a third of a degree less.
float absolute_outside_temperature(const Model& model) {
  if (!in_english_units(model)) return static_cast<float>(model.TOUT + freezing_in_kelvin);
  return static_cast<float>((model.TOUT + fahrenheit_zero_in_rankine) / fahrenheit_per_kelvin);
}

// The air outside. Heights are still in the unit of the input file.
class Atmosphere {
 public:
  Atmosphere(const Model& model, const Wind& wind) : wind_{wind} {
    const bool english = in_english_units(model);
    const double speed =
        static_cast<float>(wind.VW * (english ? mile_per_hour : kilometre_per_hour));
    const float TABS = absolute_outside_temperature(model);  // K
    PVEL = static_cast<float>(speed * speed * half_standard_density / TABS);
    GRT = static_cast<float>(-(outside_gravity_over_gas_constant / TABS));
    if (english) GRT = static_cast<float>(GRT * foot);
  }

  // Absolute pressure of still air, Pa.
  double static_pressure(double height) const { return PATM * std::exp(GRT * height); }

  // What the wind adds on a wall, Pa.
  double wind_pressure(double height, double coefficient) const {
    return std::pow(height / wind_.HW, 2.0 * wind_.XW) * coefficient * PVEL;
  }

 private:
  const Wind& wind_;
  float PVEL;  // velocity pressure of the wind at HW, Pa
  float GRT;   // relative change of the static pressure with height, 1/m or 1/ft
};

Wind read_wind_record(const Input& input) {
  const int NPO = input.model.NPO;
  Wind wind;
  FreeRecord record{input.file};
  record.read(wind.VW, wind.HW, wind.XW);
  for (int k = 1; k <= NPO; ++k) record.read(wind.CW(k));
  record.end();
  input.report.write(R"(5X, "VW =", F6.1, ", HW =", F6.1, ", XW =", F4.2, ", CW =", (10F4.2))",
                     wind.VW, wind.HW, wind.XW, list_of(NPO, [&](int k) { return wind.CW(k); }));
  if (wind.HW == 0) refuse_value(input, "HW", wind.HW, "MUST NOT BE 0");
  return wind;
}

float finite_pressure(const Input& input, int floor, double pressure) {
  const auto stored = static_cast<float>(pressure);
  if (!std::isfinite(stored)) {
    refuse_value(input, "H(" + plain(floor) + ")", input.model.H(floor),
                 "MUST GIVE A FINITE PRESSURE WITH VW, HW, XW AND CW");
  }
  return stored;
}

}  // namespace

void read_wind(const Input& input) {
  Model& model = input.model;
  const Wind wind = read_wind_record(input);
  const Atmosphere air{model, wind};

  float CWMIN = wind.CW(1);  // smallest pressure coefficient
  for (int k = 2; k <= model.NPO; ++k) CWMIN = std::min(CWMIN, wind.CW(k));
  const float HTOP = model.H(model.NH);  // height of the top floor level, m or ft
  model.PGZ = finite_pressure(
      input, model.NH,
      air.wind_pressure(HTOP, CWMIN) + air.static_pressure(HTOP) - reference_margin);

  for (int f = 1; f <= model.NH; ++f) {
    const auto PSTAT = static_cast<float>(air.static_pressure(model.H(f)));  // in still air, Pa
    for (int k = 1; k <= model.NPO; ++k) {
      model.PO(f, k) =
          finite_pressure(input, f, air.wind_pressure(model.H(f), wind.CW(k)) + PSTAT - model.PGZ);
    }
  }
}

}  // namespace tivor
