/*
 * Scales model values to SI in place; SIUNIT does not test the unit system, so a call on SI data
 * or a second call would scale again.
 */
#include "model/units.h"

namespace tivor {
namespace {

void convert(float& value, double factor) {
  value = static_cast<float>(value * factor);
}

}  // namespace

float to_kelvin(const Model& model, float temperature) {
  // 70 °F gives (70 - 32) / 1.8 = 21.1 °C, then 294.1 K; an SI value only gains 273.
  const float celsius =
      in_english_units(model)
          ? static_cast<float>((temperature - freezing_in_fahrenheit) / fahrenheit_per_kelvin)
          : temperature;
  return static_cast<float>(freezing_in_kelvin + celsius);
}

void SIUNIT(Model& model) {
  for (int f = 1; f <= model.NH; ++f) convert(model.H(f), foot);
  for (int i = 1; i <= model.NTOT; ++i) {
    convert(model.FF(i), cubic_foot_per_minute);
    for (int k = 1; k <= model.NCON(i); ++k) convert(model.AC(i, k), square_foot);
    for (int k = 1; k <= model.NNOC(i); ++k) convert(model.AO(i, k), square_foot);
  }
  for (int s = 1; s <= model.NS; ++s) convert(model.CS(s), english_shaft_coefficient);
}

}  // namespace tivor
